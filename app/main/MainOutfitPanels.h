#pragma once

#include "app/core/OutfitPanelSurface.h"

class DropDownList;
class Main;

// The control of Main that shows one of the twenty lists.
DropDownList* OutfitListControl(const Main& main, OutfitList list);

// The outfit steps' view of the main window: each list, result label, panel
// and value label of OutfitPanelSurface is the control of Main with the same
// name. It holds nothing of its own, so a handler makes one for its step;
// the nested step that an assignment raises makes its own.
class MainOutfitPanels final : public OutfitPanelSurface {
public:
    explicit MainOutfitPanels(Main& main) : m_main(main) {}

    QString listText(OutfitList list) const override;
    void setListVisible(OutfitList list, bool visible) override;
    void setListEnabled(OutfitList list, bool enabled) override;
    void focusList(OutfitList list) override;
    void appendListItems(OutfitList list, const QStringList& items) override;
    void assignListText(OutfitList list, const QString& text) override;

    void setResultCaption(OutfitResultLabel label, const QString& caption) override;
    void setResultVisible(OutfitResultLabel label, bool visible) override;

    void setPanelVisible(OutfitPanel panel, bool visible) override;

    OutfitValueLabel valueLabel(OutfitAbility ability) const override;
    void setValueLabel(OutfitAbility ability, const OutfitValueLabel& label) override;

    void startBlink() override;
    void writeTip(const QString& text) override;

    void showMessage(const QString& text, const MsgStyle& style, const QString& title) override;

    OutfitHornMemos& hornMemos() override;

private:
    Main& m_main;
};
