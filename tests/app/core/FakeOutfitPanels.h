/*
 * Implements the outfit panel surface over a plain FakePanelState, so the outfit steps run against
 * arrays instead of widgets. Each setter both updates `s` and appends a readable line to `calls`,
 * while message boxes go to `boxes` and nothing is shown. A test changes a list through pick,
 * which checks reachability and then runs RunOutfitStep, keeping its result in `last`.
 * assignListText runs the step for the assigned list inside the current step, between "assign" and
 * "assign done" lines in `calls`, so nesting shows in the log. stateChanges compares two copies of
 * `s` to list what a step changed, regardless of order.
 */
#pragma once

// Panels ㈡ to ㈣ as plain values, for driving the outfit steps without a
// window; the message boxes a step shows are recorded and answered with OK.

#include "app/core/OutfitPanelSurface.h"
#include "app/core/OutfitStep.h"
#include "app/core/OutfitWalk.h"

#include <QStringList>
#include <array>
#include <optional>

// The arguments of one showMessage call, in order; showMessage returns nothing, so every box
// counts as answered with OK.
struct RecordedBox {
    QString text;
    MsgStyle style;
    QString title;
};

// With `items` empty, pick accepts any text; with items, only one of them. A new list starts shown
// but disabled.
struct FakeList {
    QString text;
    QStringList items;
    bool visible = true;
    bool enabled = false;
};

// Result labels start hidden with an empty caption.
struct FakeResult {
    QString caption;
    bool visible = false;
};

// The state a build is in, as far as the outfit steps see and change it.
struct FakePanelState {
    // Each array is indexed by its enum cast to std::size_t; at() throws std::out_of_range for a
    // value past the count.
    std::array<FakeList, OutfitListCount> lists;
    std::array<FakeResult, OutfitResultLabelCount> results;
    std::array<bool, OutfitPanelCount> panels{};
    OutfitValueLabels labels;
    OutfitHornMemos memos;
    // Empty means no list has the focus; stateChanges then reports "focus none".
    std::optional<OutfitList> focus;
    QString tip;
    // Counts every writeTip call, including one that writes the same text again, so a rewrite
    // still shows up in stateChanges.
    int tickerRestarts = 0;
    int blinkStarts = 0;
    int refusals = 0;
};

// Relies on the enum's order: every list up to Xiezi2 lies on panel ㈡, up to Shoujianbu on ㈢, and
// the rest on ㈣. A list inserted elsewhere in the enum moves to another panel here.
inline OutfitPanel panelOf(OutfitList list)
{
    if (list <= OutfitList::Xiezi2)
        return OutfitPanel::Frame2_2;
    if (list <= OutfitList::Shoujianbu)
        return OutfitPanel::Frame2_3;
    return OutfitPanel::Frame2_4;
}

class FakeOutfitPanels final : public OutfitPanelSurface {
public:
    // As the panel reset and the VIP step leave the panels: panel ㈡ on show,
    // the first lists shown, the second lists and result labels hidden, every
    // list disabled but Youxie1, which has the focus; every value "50".
    FakeOutfitPanels()
    {
        // The panels array starts all false from `{}`; only the second entry is set, the one whose
        // list order maps to panel ㈡.
        s.panels = {false, true, false, false};
        for (const auto second : {OutfitList::Youxie2, OutfitList::Shangyi2, OutfitList::Xiayi2,
                                  OutfitList::Xiezi2, OutfitList::Jiaqiangbao2})
            list(second).visible = false;
        // Jiaqiangbao2 is the only list given items, so it is the only list where pick can refuse
        // a text for not being listed.
        list(OutfitList::Jiaqiangbao2).items = {QStringLiteral("传球+2"), QStringLiteral("运球+2"),
                                                QStringLiteral("篮板+2"), QStringLiteral("盖帽+2"),
                                                QStringLiteral("抢断+2")};
        list(OutfitList::Youxie1).enabled = true;
        s.focus = OutfitList::Youxie1;
        for (auto& label : s.labels)
            label.caption = QStringLiteral("50");
        s.tip = QStringLiteral("设定角色的衣物能力。[ 双击“角色能力设定”可切换查看㈠㈡㈢㈣ ]");
    }

    // These accessors hand out references into `s`, so tests can set up any state directly without
    // a `calls` entry.
    FakeList& list(OutfitList l) { return s.lists.at(static_cast<std::size_t>(l)); }
    FakeResult& result(OutfitResultLabel r) { return s.results.at(static_cast<std::size_t>(r)); }
    bool& panel(OutfitPanel p) { return s.panels.at(static_cast<std::size_t>(p)); }
    OutfitValueLabel& label(OutfitAbility a) { return s.labels.at(static_cast<std::size_t>(a)); }
    QString caption(OutfitAbility a) { return label(a).caption; }

    // Whether the user could pick in the list now: on show, enabled, and on
    // the panel on show.
    bool reachable(OutfitList l) { return list(l).visible && list(l).enabled && panel(panelOf(l)); }

    // A user's pick: the list must be reachable and, when it has items, hold
    // the text. Returns false (and runs nothing) otherwise.
    bool pick(OutfitList l, const QString& text)
    {
        // A refused pick leaves `last` untouched, so a test must check the returned bool rather
        // than `last`.
        if (!reachable(l))
            return false;
        if (!list(l).items.isEmpty() && !list(l).items.contains(text))
            return false;
        list(l).text = text;
        // Only the outermost step's result is kept; steps started through assignListText discard
        // theirs.
        last = RunOutfitStep(l, *this);
        return true;
    }

    QString listText(OutfitList l) const override { return s.lists.at(static_cast<std::size_t>(l)).text; }
    void setListVisible(OutfitList l, bool visible) override
    {
        // Tests compare these strings exactly, so the "<name> shown/hidden" format is part of the
        // expectations.
        calls << QStringLiteral("%1 %2").arg(QLatin1String(OutfitListName(l)),
                                             QLatin1String(visible ? "shown" : "hidden"));
        list(l).visible = visible;
    }
    void setListEnabled(OutfitList l, bool enabled) override
    {
        calls << QStringLiteral("%1 %2").arg(QLatin1String(OutfitListName(l)),
                                             QLatin1String(enabled ? "enabled" : "disabled"));
        list(l).enabled = enabled;
    }
    void focusList(OutfitList l) override
    {
        calls << QStringLiteral("focus %1").arg(QLatin1String(OutfitListName(l)));
        s.focus = l;
    }
    void appendListItems(OutfitList l, const QStringList& items) override
    {
        calls << QStringLiteral("%1 append %2").arg(QLatin1String(OutfitListName(l)), items.join(u','));
        list(l).items += items;
    }
    void assignListText(OutfitList l, const QString& text) override
    {
        calls << QStringLiteral("%1 assign %2").arg(QLatin1String(OutfitListName(l)), text);
        list(l).text = text;
        // The text is already stored before the step runs, so the nested step reads the new value
        // through listText.
        RunOutfitStep(l, *this);
        calls << QStringLiteral("%1 assign done").arg(QLatin1String(OutfitListName(l)));
    }
    void setResultCaption(OutfitResultLabel r, const QString& caption) override
    {
        calls << QStringLiteral("%1 = %2").arg(QLatin1String(OutfitResultLabelName(r)), caption);
        result(r).caption = caption;
    }
    void setResultVisible(OutfitResultLabel r, bool visible) override
    {
        calls << QStringLiteral("%1 %2").arg(QLatin1String(OutfitResultLabelName(r)),
                                             QLatin1String(visible ? "shown" : "hidden"));
        result(r).visible = visible;
    }
    void setPanelVisible(OutfitPanel p, bool visible) override
    {
        calls << QStringLiteral("%1 %2").arg(QLatin1String(OutfitPanelName(p)),
                                             QLatin1String(visible ? "shown" : "hidden"));
        panel(p) = visible;
    }
    OutfitValueLabel valueLabel(OutfitAbility a) const override
    {
        // Returns a copy; a step must call setValueLabel for any change to count.
        return s.labels.at(static_cast<std::size_t>(a));
    }
    void setValueLabel(OutfitAbility a, const OutfitValueLabel& value) override
    {
        calls << QStringLiteral("%1 = %2").arg(QLatin1String(OutfitAbilityRowOf(a).valueLabel),
                                               value.caption);
        label(a) = value;
    }
    void startBlink() override
    {
        calls << QStringLiteral("blink");
        s.blinkStarts++;
    }
    void writeTip(const QString& text) override
    {
        calls << QStringLiteral("tip %1").arg(text);
        s.tip = text;
        // Every tip write counts as one restart of the ticker, even when the text is unchanged.
        s.tickerRestarts++;
    }
    void showMessage(const QString& text, const MsgStyle& style, const QString& title) override
    {
        // Boxes are kept apart from `calls`, so call logs hold panel changes only.
        boxes.append({text, style, title});
    }
    OutfitHornMemos& hornMemos() override { return s.memos; }

    FakePanelState s;
    QStringList calls;
    QList<RecordedBox> boxes;
    OutfitStepResult last = OutfitStepResult::Ignored;
};

// The changes between two states, one fact per line, sorted, so a test can
// hold everything a step changed against what it should change.
inline QStringList stateChanges(const FakePanelState& before, const FakePanelState& after)
{
    // Only fields that differ produce a line, and each line states the new value, not the old one.
    QStringList facts;
    for (int i = 0; i < OutfitListCount; ++i) {
        const auto name = QString::fromLatin1(OutfitListName(static_cast<OutfitList>(i)));
        const auto& a = before.lists.at(static_cast<std::size_t>(i));
        const auto& b = after.lists.at(static_cast<std::size_t>(i));
        if (a.text != b.text)
            facts << name + QStringLiteral(" text ") + b.text;
        if (a.items != b.items)
            facts << name + QStringLiteral(" items ") + b.items.join(u',');
        if (a.visible != b.visible)
            facts << name + (b.visible ? QStringLiteral(" shown") : QStringLiteral(" hidden"));
        if (a.enabled != b.enabled)
            facts << name + (b.enabled ? QStringLiteral(" enabled") : QStringLiteral(" disabled"));
    }
    for (int i = 0; i < OutfitResultLabelCount; ++i) {
        const auto name = QString::fromLatin1(OutfitResultLabelName(static_cast<OutfitResultLabel>(i)));
        const auto& a = before.results.at(static_cast<std::size_t>(i));
        const auto& b = after.results.at(static_cast<std::size_t>(i));
        if (a.caption != b.caption)
            facts << name + QStringLiteral(" = ") + b.caption;
        if (a.visible != b.visible)
            facts << name + (b.visible ? QStringLiteral(" shown") : QStringLiteral(" hidden"));
    }
    for (int i = 0; i < OutfitPanelCount; ++i) {
        const auto name = QString::fromLatin1(OutfitPanelName(static_cast<OutfitPanel>(i)));
        if (before.panels.at(static_cast<std::size_t>(i)) != after.panels.at(static_cast<std::size_t>(i)))
            facts << name + (after.panels.at(static_cast<std::size_t>(i)) ? QStringLiteral(" shown")
                                                                          : QStringLiteral(" hidden"));
    }
    for (int i = 0; i < OutfitAbilityCount; ++i) {
        const auto& a = before.labels.at(static_cast<std::size_t>(i));
        const auto& b = after.labels.at(static_cast<std::size_t>(i));
        // Uses OutfitValueLabel's operator==; one line carries caption, tag and colour even when
        // only one of them changed, e.g. "X = 60 tag t colour 255".
        if (!(a == b))
            facts << QStringLiteral("%1 = %2 tag %3 colour %4")
                         .arg(QLatin1String(OutfitAbilityRowOf(static_cast<OutfitAbility>(i)).valueLabel),
                              b.caption, b.tag)
                         .arg(b.foreColor);
    }
    if (before.memos.HairstyleHorn != after.memos.HairstyleHorn)
        facts << QStringLiteral("HairstyleHorn = ") + after.memos.HairstyleHorn;
    if (before.memos.TeammateAHorn != after.memos.TeammateAHorn)
        facts << QStringLiteral("TeammateAHorn = ") + after.memos.TeammateAHorn;
    if (before.memos.TeammateBHorn != after.memos.TeammateBHorn)
        facts << QStringLiteral("TeammateBHorn = ") + after.memos.TeammateBHorn;
    if (before.focus != after.focus)
        facts << (after.focus ? QStringLiteral("focus ") + QString::fromLatin1(OutfitListName(*after.focus))
                              : QStringLiteral("focus none"));
    // The count is the difference in restarts, so two writes of the same text give "tip <text> x2"
    // while the tip itself is unchanged.
    if (before.tip != after.tip || before.tickerRestarts != after.tickerRestarts)
        facts << QStringLiteral("tip ") + after.tip +
                     QStringLiteral(" x%1").arg(after.tickerRestarts - before.tickerRestarts);
    if (before.blinkStarts != after.blinkStarts)
        facts << QStringLiteral("blink x%1").arg(after.blinkStarts - before.blinkStarts);
    // Sorting drops the order of changes; tests check order through `calls` instead.
    facts.sort();
    return facts;
}
