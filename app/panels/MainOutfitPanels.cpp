/*
 * Implements MainOutfitPanels, the view of Main that the outfit steps work through: each call
 * names a list, result label, panel or ability by enum and is turned into Main's control by table
 * lookup. kLists maps each OutfitList to a Main member pointer, kResultLabels each
 * OutfitResultLabel, and SettingPanels and AbilityValueLabels are indexed by the enum's value.
 * Hiding or disabling a control first moves the focus off it through KeepFocusFrom.
 */
#include "app/panels/MainOutfitPanels.h"

#include "app/Main.h"
#include "forms/Colors.h"
#include "forms/Dialogs.h"

#include <array>
#include <cstddef>

namespace {

// The twenty lists of the outfit wizard and their controls: the steps, the
// handlers' connections and the filling of the option lists all find a
// list's control here. Each row names its list, and the build checks that
// the rows keep the order of the enum, which the lookup relies on.
struct ListControl {
    OutfitList list;
    // A pointer to a Main member, applied to a given Main with .* at lookup.
    DropDownList* Main::*control;
};

constexpr std::array<ListControl, kOutfitListCount> kLists{{
    {OutfitList::Youxie1, &Main::Youxie1},
    {OutfitList::Youxie2, &Main::Youxie2},
    {OutfitList::Wuxie, &Main::Wuxie},
    {OutfitList::Shangyi1, &Main::Shangyi1},
    {OutfitList::Shangyi2, &Main::Shangyi2},
    {OutfitList::Xiayi1, &Main::Xiayi1},
    {OutfitList::Xiayi2, &Main::Xiayi2},
    {OutfitList::Xiezi1, &Main::Xiezi1},
    {OutfitList::Xiezi2, &Main::Xiezi2},
    {OutfitList::Jiaqiangbao1, &Main::Jiaqiangbao1},
    {OutfitList::Jiaqiangbao2, &Main::Jiaqiangbao2},
    {OutfitList::Xinshouzhuang, &Main::Xinshouzhuang},
    {OutfitList::Faxing, &Main::Faxing},
    {OutfitList::Toubeibu, &Main::Toubeibu},
    {OutfitList::Shoujianbu, &Main::Shoujianbu},
    {OutfitList::Tuijiaobu, &Main::Tuijiaobu},
    {OutfitList::DuiyouA1, &Main::DuiyouA1},
    {OutfitList::DuiyouA2, &Main::DuiyouA2},
    {OutfitList::DuiyouB1, &Main::DuiyouB1},
    {OutfitList::DuiyouB2, &Main::DuiyouB2},
}};

// Checked at compile time: row i must hold the enum value i, because OutfitListControl indexes
// kLists by the enum value and never reads the row's list field; OutfitList::Wuxie, for example,
// must sit in row 2.
constexpr bool inEnumOrder()
{
    for (std::size_t i = 0; i < kLists.size(); ++i) {
        if (static_cast<std::size_t>(kLists[i].list) != i)
            return false;
    }
    return true;
}
static_assert(inEnumOrder());

// Indexed by OutfitResultLabel's value like kLists, but with no compile-time order check, so these
// five stay in the enum's order by hand.
constexpr std::array<Label * Main::*, kOutfitResultLabelCount> kResultLabels{
    &Main::Youxie, &Main::Shangyi, &Main::Xiayi, &Main::Xiezi, &Main::Jiaqiangbao,
};

template <typename Enum> std::size_t indexOf(Enum value)
{
    return static_cast<std::size_t>(value);
}

Label* resultOf(const Main& main, OutfitResultLabel label)
{
    // at throws std::out_of_range for an enum value past the table instead of reading beyond it.
    return main.*kResultLabels.at(indexOf(label));
}

} // namespace

DropDownList* OutfitListControl(const Main& main, OutfitList list)
{
    return main.*kLists.at(indexOf(list)).control;
}

QString MainOutfitPanels::listText(OutfitList list) const
{
    return OutfitListControl(main_, list)->text();
}

// A list or panel that goes out of reach gives up the focus to the window,
// not to the next control: after the last step no list has it.
void MainOutfitPanels::setListVisible(OutfitList list, bool visible)
{
    if (!visible)
        main_.KeepFocusFrom(OutfitListControl(main_, list));
    OutfitListControl(main_, list)->setVisible(visible);
}

void MainOutfitPanels::setListEnabled(OutfitList list, bool enabled)
{
    if (!enabled)
        main_.KeepFocusFrom(OutfitListControl(main_, list));
    OutfitListControl(main_, list)->setEnabled(enabled);
}

void MainOutfitPanels::focusList(OutfitList list)
{
    OutfitListControl(main_, list)->setFocus();
}

void MainOutfitPanels::appendListItems(OutfitList list, const QStringList& items)
{
    OutfitListControl(main_, list)->addItems(items);
}

void MainOutfitPanels::assignListText(OutfitList list, const QString& text)
{
    OutfitListControl(main_, list)->setText(text);
}

void MainOutfitPanels::setResultCaption(OutfitResultLabel label, const QString& caption)
{
    resultOf(main_, label)->setCaption(caption);
}

void MainOutfitPanels::setResultVisible(OutfitResultLabel label, bool visible)
{
    resultOf(main_, label)->setVisible(visible);
}

void MainOutfitPanels::setPanelVisible(OutfitPanel panel, bool visible)
{
    if (!visible)
        main_.KeepFocusFrom(main_.SettingPanels.at(indexOf(panel)));
    main_.SettingPanels.at(indexOf(panel))->setVisible(visible);
}

OutfitValueLabel MainOutfitPanels::valueLabel(OutfitAbility ability) const
{
    const Label* label = main_.AbilityValueLabels.at(indexOf(ability));
    // The colour travels as a BGR integer; setValueLabel turns it back, so a value read and
    // written unchanged keeps its colour.
    return {label->caption(), label->tag(), static_cast<int>(Colors::toBgr(label->foreColor()))};
}

void MainOutfitPanels::setValueLabel(OutfitAbility ability, const OutfitValueLabel& value)
{
    Label* label = main_.AbilityValueLabels.at(indexOf(ability));
    label->setCaption(value.caption);
    label->setTag(value.tag);
    label->setForeColor(Colors::fromBgr(static_cast<quint32>(value.foreColor)));
}

void MainOutfitPanels::startBlink()
{
    main_.Timer4->setEnabled(true);
    main_.Timer5->setEnabled(true);
}

void MainOutfitPanels::showMessage(const QString& text, const MsgStyle& style, const QString& title)
{
    Dialogs::current().message(text, style, title);
}

void MainOutfitPanels::writeTip(const QString& text)
{
    main_.Tip->setCaption(text);
    // Every new tip restarts the ticker, as the base-settings steps do after their own tips.
    main_.RestartTicker();
}

OutfitHornMemos& MainOutfitPanels::hornMemos()
{
    // A reference into Main: the memos outlive this adapter, which runStep builds anew for each
    // step.
    return main_.HornMemos;
}
