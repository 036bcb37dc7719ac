/*
 * Maps the outfit steps' abstract surface onto the controls of Main. Two constexpr tables of
 * accessor functions, indexed by enum value, find a list's drop-down or a result label. Each
 * override looks up its control at call time and forwards one call to it. Hiding or disabling a
 * list or panel first moves the focus off it through Main::KeepFocusFrom. Ability value labels are
 * exchanged as caption, tag and an integer BGR colour, so reading one and writing it back keeps
 * the label as it was.
 */
#include "app/main/MainOutfitPanels.h"

#include "app/main/Main.h"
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
    // Checked only against the row's position, by inEnumOrder; the lookup itself never reads it.
    OutfitList list;
    // A captionless lambda converted to a plain function pointer, so the table can be constexpr
    // while the frame members it reads are filled in only once Main has built its parts.
    DropDownList* (*control)(const Main&);
};

// Row i must hold the list whose enum value is i, because OutfitListControl indexes this array
// directly by that value.
constexpr std::array<ListControl, OutfitListCount> ListControls{{
    {OutfitList::Youxie1, [](const Main& m) { return m.Frame2_2->Youxie1; }},
    {OutfitList::Youxie2, [](const Main& m) { return m.Frame2_2->Youxie2; }},
    {OutfitList::Wuxie, [](const Main& m) { return m.Frame2_2->Wuxie; }},
    {OutfitList::Shangyi1, [](const Main& m) { return m.Frame2_2->Shangyi1; }},
    {OutfitList::Shangyi2, [](const Main& m) { return m.Frame2_2->Shangyi2; }},
    {OutfitList::Xiayi1, [](const Main& m) { return m.Frame2_2->Xiayi1; }},
    {OutfitList::Xiayi2, [](const Main& m) { return m.Frame2_2->Xiayi2; }},
    {OutfitList::Xiezi1, [](const Main& m) { return m.Frame2_2->Xiezi1; }},
    {OutfitList::Xiezi2, [](const Main& m) { return m.Frame2_2->Xiezi2; }},
    {OutfitList::Jiaqiangbao1, [](const Main& m) { return m.Frame2_3->Jiaqiangbao1; }},
    {OutfitList::Jiaqiangbao2, [](const Main& m) { return m.Frame2_3->Jiaqiangbao2; }},
    {OutfitList::Xinshouzhuang, [](const Main& m) { return m.Frame2_3->Xinshouzhuang; }},
    {OutfitList::Faxing, [](const Main& m) { return m.Frame2_3->Faxing; }},
    {OutfitList::Toubeibu, [](const Main& m) { return m.Frame2_3->Toubeibu; }},
    {OutfitList::Shoujianbu, [](const Main& m) { return m.Frame2_3->Shoujianbu; }},
    {OutfitList::Tuijiaobu, [](const Main& m) { return m.Frame2_4->Tuijiaobu; }},
    {OutfitList::DuiyouA1, [](const Main& m) { return m.Frame2_4->DuiyouA1; }},
    {OutfitList::DuiyouA2, [](const Main& m) { return m.Frame2_4->DuiyouA2; }},
    {OutfitList::DuiyouB1, [](const Main& m) { return m.Frame2_4->DuiyouB1; }},
    {OutfitList::DuiyouB2, [](const Main& m) { return m.Frame2_4->DuiyouB2; }},
}};

// Fails on the first row whose list differs from its index. Swapping the Youxie2 and Wuxie rows,
// for example, puts value 2 at index 1 and stops the build.
constexpr bool inEnumOrder()
{
    for (std::size_t i = 0; i < ListControls.size(); ++i) {
        if (static_cast<std::size_t>(ListControls[i].list) != i)
            return false;
    }
    return true;
}
static_assert(inEnumOrder());

using ResultOf = Label* (*)(const Main&);
// Indexed by OutfitResultLabel value through indexOf, with no build check of its order like the
// lists' one.
constexpr std::array<ResultOf, OutfitResultLabelCount> ResultLabels{
    [](const Main& m) { return m.Frame2_2->Youxie; },      [](const Main& m) { return m.Frame2_2->Shangyi; },
    [](const Main& m) { return m.Frame2_2->Xiayi; },       [](const Main& m) { return m.Frame2_2->Xiezi; },
    [](const Main& m) { return m.Frame2_3->Jiaqiangbao; },
};

// The enumerator's numeric value, used as an index into the tables and Main's arrays.
template <typename Enum> std::size_t indexOf(Enum value)
{
    return static_cast<std::size_t>(value);
}

Label* resultOf(const Main& main, OutfitResultLabel label)
{
    // at() throws std::out_of_range for a value past the table instead of reading beyond it.
    return ResultLabels.at(indexOf(label))(main);
}

} // namespace

DropDownList* OutfitListControl(const Main& main, OutfitList list)
{
    return ListControls.at(indexOf(list)).control(main);
}

QString MainOutfitPanels::listText(OutfitList list) const
{
    return OutfitListControl(m_main, list)->text();
}

// A list or panel that goes out of reach gives up the focus to the window,
// not to the next control: after the last step no list has it.
void MainOutfitPanels::setListVisible(OutfitList list, bool visible)
{
    // The focus leaves the control before it is hidden, so Qt does not pass it on to the next
    // control in the tab order.
    if (!visible)
        m_main.KeepFocusFrom(OutfitListControl(m_main, list));
    OutfitListControl(m_main, list)->setVisible(visible);
}

void MainOutfitPanels::setListEnabled(OutfitList list, bool enabled)
{
    if (!enabled)
        m_main.KeepFocusFrom(OutfitListControl(m_main, list));
    OutfitListControl(m_main, list)->setEnabled(enabled);
}

void MainOutfitPanels::focusList(OutfitList list)
{
    OutfitListControl(m_main, list)->setFocus();
}

void MainOutfitPanels::appendListItems(OutfitList list, const QStringList& items)
{
    OutfitListControl(m_main, list)->addItems(items);
}

void MainOutfitPanels::assignListText(OutfitList list, const QString& text)
{
    OutfitListControl(m_main, list)->setText(text);
}

void MainOutfitPanels::setResultCaption(OutfitResultLabel label, const QString& caption)
{
    resultOf(m_main, label)->setCaption(caption);
}

void MainOutfitPanels::setResultVisible(OutfitResultLabel label, bool visible)
{
    resultOf(m_main, label)->setVisible(visible);
}

void MainOutfitPanels::setPanelVisible(OutfitPanel panel, bool visible)
{
    // The panel's enum value indexes Main's SettingPanels, the same frames that the double-click
    // cycle steps through.
    if (!visible)
        m_main.KeepFocusFrom(m_main.SettingPanels.at(indexOf(panel)));
    m_main.SettingPanels.at(indexOf(panel))->setVisible(visible);
}

OutfitValueLabel MainOutfitPanels::valueLabel(OutfitAbility ability) const
{
    const Label* label = m_main.Frame4->AbilityValueLabels.at(indexOf(ability));
    // The colour travels as Colors::toBgr's integer, and setValueLabel turns it back with
    // Colors::fromBgr.
    return {label->caption(), label->tag(), static_cast<int>(Colors::toBgr(label->foreColor()))};
}

void MainOutfitPanels::setValueLabel(OutfitAbility ability, const OutfitValueLabel& value)
{
    Label* label = m_main.Frame4->AbilityValueLabels.at(indexOf(ability));
    label->setCaption(value.caption);
    label->setTag(value.tag);
    label->setForeColor(Colors::fromBgr(static_cast<quint32>(value.foreColor)));
}

void MainOutfitPanels::startBlink()
{
    // These are the same two timers that ShowAbilities enables.
    m_main.Timer4->setEnabled(true);
    m_main.Timer5->setEnabled(true);
}

void MainOutfitPanels::showMessage(const QString& text, const MsgStyle& style, const QString& title)
{
    Dialogs::current().message(text, style, title);
}

void MainOutfitPanels::writeTip(const QString& text)
{
    m_main.Frame6->Tip->setCaption(text);
    // Restarting sends the strip back to the right edge, as wide as the new caption.
    m_main.Frame6->RestartTicker();
}

OutfitHornMemos& MainOutfitPanels::hornMemos()
{
    // The memos live in Main, not in this short-lived object, so they carry over between steps
    // until ResetSettingPanels clears them.
    return m_main.HornMemos;
}
