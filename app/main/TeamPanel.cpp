/*
 * Builds panel ㈣ of the outfit wizard, hidden at first: five caption labels, each beside a
 * drop-down list for the third decoration and the four teammates, placed by PartLayout by control
 * name. Reset returns the lists to the state the constructor leaves them in.
 */
#include "app/main/TeamPanel.h"

#include "forms/DropDownList.h"
#include "forms/Label.h"
#include "forms/LayoutTable.h"

namespace {

// On the grid of panel ㈢ (row labels at 105 here).
// clang-format off
const LayoutTable PartLayout = {
    {"Label13", "Frame2_4", 105, 360, 540, 180},
    {"Tuijiaobu", "Frame2_4", 700, 300, 1230, 300},
    {"Label20", "Frame2_4", 105, 735, 540, 180},
    {"DuiyouA1", "Frame2_4", 700, 675, 1230, 300},
    {"Label16", "Frame2_4", 105, 1095, 540, 180},
    {"DuiyouA2", "Frame2_4", 700, 1050, 1230, 300},
    {"Label21", "Frame2_4", 105, 1470, 540, 180},
    {"DuiyouB1", "Frame2_4", 700, 1425, 1230, 300},
    {"Label24", "Frame2_4", 105, 1845, 540, 180},
    {"DuiyouB2", "Frame2_4", 700, 1800, 1230, 300},
};
// clang-format on

} // namespace

const LayoutTable& TeamPanel::layout()
{
    return PartLayout;
}

// Every list starts empty and disabled; the row labels are auto size as in
// panel ㈡.
TeamPanel::TeamPanel(QWidget* window) : MainPart(window, "Frame2_4", QStringLiteral("角色能力设定㈣"))
{
    // Starts hidden; the wizard's steps show it when they reach this panel.
    setVisible(false);
    // The layout comes first, so each add below finds its row in PartLayout by the name it passes.
    useLayout(layout());
    Label13 = add<Label>("Label13");
    Label13->setCaption(QStringLiteral("装饰三"));
    Tuijiaobu = add<DropDownList>("Tuijiaobu");
    Label20 = add<Label>("Label20");
    Label20->setCaption(QStringLiteral("队友A1"));
    DuiyouA1 = add<DropDownList>("DuiyouA1");
    Label16 = add<Label>("Label16");
    Label16->setCaption(QStringLiteral("队友A2"));
    DuiyouA2 = add<DropDownList>("DuiyouA2");
    Label21 = add<Label>("Label21");
    Label21->setCaption(QStringLiteral("队友B1"));
    DuiyouB1 = add<DropDownList>("DuiyouB1");
    Label24 = add<Label>("Label24");
    Label24->setCaption(QStringLiteral("队友B2"));
    DuiyouB2 = add<DropDownList>("DuiyouB2");
    for (Label* row : {Label13, Label20, Label16, Label21, Label24})
        row->setAutoSize(true);
    for (DropDownList* list : {Tuijiaobu, DuiyouA1, DuiyouA2, DuiyouB1, DuiyouB2})
        list->setEnabled(false);
}

// Clearing matters as well as disabling: FillOutfitLists only appends, so without it a new build
// would list each option a second time.
void TeamPanel::Reset()
{
    for (DropDownList* list : {Tuijiaobu, DuiyouA1, DuiyouA2, DuiyouB1, DuiyouB2}) {
        list->setEnabled(false);
        list->clear();
    }
}
