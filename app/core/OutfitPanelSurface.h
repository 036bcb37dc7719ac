#pragma once

#include "app/core/OutfitAbility.h"
#include "app/core/OutfitBonus.h"
#include "app/core/OutfitControls.h"
#include "app/core/OutfitHornRule.h"

#include <QString>
#include <QStringList>

// What the outfit steps read and change of the main window, one call per
// property. The main window implements it over its controls (each enum maps
// to the control of the same name, OutfitListName and friends); tests
// implement it over plain values.
class OutfitPanelSurface {
public:
    virtual ~OutfitPanelSurface() = default;

    // The list's Text.
    virtual QString listText(OutfitList list) const = 0;
    virtual void setListVisible(OutfitList list, bool visible) = 0;
    virtual void setListEnabled(OutfitList list, bool enabled) = 0;
    // SetFocus on the list.
    virtual void focusList(OutfitList list) = 0;
    // Appends items at the end without emptying the list first; raises no Click.
    virtual void appendListItems(OutfitList list, const QStringList& items) = 0;
    // Assigns an item's text to the drop-down list: selects it and runs the
    // list's Click handler at once, inside this call, even when the item was
    // already selected.
    virtual void assignListText(OutfitList list, const QString& text) = 0;

    virtual void setResultCaption(OutfitResultLabel label, const QString& caption) = 0;
    virtual void setResultVisible(OutfitResultLabel label, bool visible) = 0;

    // Frame2 to Frame2_4.
    virtual void setPanelVisible(OutfitPanel panel, bool visible) = 0;

    // Caption, Tag and ForeColor of the ability's value label (Paodong ... Jintou,
    // OutfitAbilityRowOf(ability).valueLabel). Never Zonghe, ZH or the marks.
    virtual OutfitValueLabel valueLabel(OutfitAbility ability) const = 0;
    virtual void setValueLabel(OutfitAbility ability, const OutfitValueLabel& label) = 0;

    // The blink start: Timer4.Enabled = true, then Timer5.Enabled = true.
    virtual void startBlink() = 0;
    // Tip's caption set to text, then RestartTicker.
    virtual void writeTip(const QString& text) = 0;

    // A message box, answered before the step goes on. The window shows it
    // through its Dialogs service; the steps themselves never open a window.
    virtual void showMessage(const QString& text, const MsgStyle& style, const QString& title) = 0;

    // The window's HairstyleHorn, TeammateAHorn and TeammateBHorn. Its
    // ResetSettingPanels assigns OutfitHornMemos{}.
    virtual OutfitHornMemos& hornMemos() = 0;
};
