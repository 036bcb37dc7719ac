/*
 * Builds the base-settings panel: five rows, each a label and a drop-down list, placed by one
 * static layout table, with every list disabled on construction. Reset disables and empties every
 * list except ZYe.
 */
#include "app/main/BasePanel.h"

#include "forms/DropDownList.h"
#include "forms/Label.h"
#include "forms/LayoutTable.h"

namespace {

// clang-format off
const LayoutTable PartLayout = {
    {"Label18", "Frame2", 180, 360, 450, 180},
    {"ZYe", "Frame2", 750, 300, 1110, 300},
    {"Label22", "Frame2", 180, 735, 450, 180},
    {"Dji", "Frame2", 750, 675, 1110, 300},
    {"Label19", "Frame2", 180, 1095, 450, 180},
    {"Sgao", "Frame2", 750, 1050, 1110, 300},
    {"Label23", "Frame2", 180, 1470, 450, 180},
    {"Xlian", "Frame2", 750, 1425, 1110, 300},
    {"Label26", "Frame2", 180, 1845, 450, 180},
    {"Vip", "Frame2", 750, 1800, 1110, 300},
};
// clang-format on

const QString HeightTip = QStringLiteral("比如170-173表示偏矮，174-176表示中等，177-180表示偏高。");

} // namespace

// Returns the static table that the constructor passes to useLayout.
const LayoutTable& BasePanel::layout()
{
    return PartLayout;
}

// Every list starts empty and disabled; the first character gives ZYe its
// working state.
BasePanel::BasePanel(QWidget* window) : MainPart(window, "Frame2", QStringLiteral("角色能力设定㈠"))
{
    useLayout(layout());
    Label18 = add<Label>("Label18");
    Label18->setCaption(QStringLiteral("职 业"));
    ZYe = add<DropDownList>("ZYe");
    Label22 = add<Label>("Label22");
    Label22->setCaption(QStringLiteral("等 级"));
    Dji = add<DropDownList>("Dji");
    Label19 = add<Label>("Label19");
    Label19->setCaption(QStringLiteral("身 高"));
    // The same tip sits on Label19 and Sgao, so hovering either one shows the height examples.
    Label19->setToolTip(HeightTip);
    Sgao = add<DropDownList>("Sgao");
    Sgao->setToolTip(HeightTip);
    Label23 = add<Label>("Label23");
    Label23->setCaption(QStringLiteral("训 练"));
    Xlian = add<DropDownList>("Xlian");
    Label26 = add<Label>("Label26");
    Label26->setCaption(QStringLiteral("V I P"));
    Vip = add<DropDownList>("Vip");
    for (Label* row : {Label18, Label22, Label19, Label23, Label26})
        row->setAutoSize(true);
    for (DropDownList* list : {ZYe, Dji, Sgao, Xlian, Vip})
        list->setEnabled(false);
}

void BasePanel::Reset()
{
    // ZYe is left out, so the position list keeps its items and enabled state while the four later
    // lists go back to empty and disabled.
    for (DropDownList* list : {Dji, Sgao, Xlian, Vip}) {
        list->setEnabled(false);
        list->clear();
    }
}
