#include "app/panels/MainOutfitPanels.h"

#include "app/Main.h"
#include "forms/Colors.h"
#include "forms/Dialogs.h"

#include <array>
#include <cstddef>

namespace {

// The controls in the order of the enums of OutfitControls.h.
constexpr std::array<DropDownList * Main::*, kOutfitListCount> kLists{
    &Main::Youxie1,      &Main::Youxie2,       &Main::Wuxie,    &Main::Shangyi1, &Main::Shangyi2,
    &Main::Xiayi1,       &Main::Xiayi2,        &Main::Xiezi1,   &Main::Xiezi2,   &Main::Jiaqiangbao1,
    &Main::Jiaqiangbao2, &Main::Xinshouzhuang, &Main::Faxing,   &Main::Toubeibu, &Main::Shoujianbu,
    &Main::Tuijiaobu,    &Main::DuiyouA1,      &Main::DuiyouA2, &Main::DuiyouB1, &Main::DuiyouB2,
};

constexpr std::array<Label * Main::*, kOutfitResultLabelCount> kResultLabels{
    &Main::Youxie, &Main::Shangyi, &Main::Xiayi, &Main::Xiezi, &Main::Jiaqiangbao,
};

template <typename Enum> std::size_t indexOf(Enum value)
{
    return static_cast<std::size_t>(value);
}

DropDownList* listOf(const Main& main, OutfitList list)
{
    return main.*kLists.at(indexOf(list));
}

Label* resultOf(const Main& main, OutfitResultLabel label)
{
    return main.*kResultLabels.at(indexOf(label));
}

} // namespace

QString MainOutfitPanels::listText(OutfitList list) const
{
    return listOf(main_, list)->text();
}

// A list or panel that goes out of reach gives up the focus to the window,
// not to the next control: after the last step no list has it.
void MainOutfitPanels::setListVisible(OutfitList list, bool visible)
{
    if (!visible)
        main_.KeepFocusFrom(listOf(main_, list));
    listOf(main_, list)->setVisible(visible);
}

void MainOutfitPanels::setListEnabled(OutfitList list, bool enabled)
{
    if (!enabled)
        main_.KeepFocusFrom(listOf(main_, list));
    listOf(main_, list)->setEnabled(enabled);
}

void MainOutfitPanels::focusList(OutfitList list)
{
    listOf(main_, list)->setFocus();
}

void MainOutfitPanels::appendListItems(OutfitList list, const QStringList& items)
{
    listOf(main_, list)->addItems(items);
}

void MainOutfitPanels::assignListText(OutfitList list, const QString& text)
{
    listOf(main_, list)->setText(text);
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
    main_.RestartTicker();
}

OutfitHornMemos& MainOutfitPanels::hornMemos()
{
    return main_.HornMemos;
}
