#include "app/main/TeamPanel.h"

#include "forms/DropDownList.h"
#include "forms/Label.h"
#include "forms/LayoutTable.h"

namespace {

// On the grid of panel ㈢ (row labels at 105 here).
// clang-format off
const LayoutTable kPlaces = {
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
    return kPlaces;
}

// Every list starts empty and disabled; the row labels are auto size as in
// panel ㈡.
TeamPanel::TeamPanel(QWidget* window) : MainPart(window, "Frame2_4", QStringLiteral("角色能力设定㈣"))
{
    setVisible(false);
    Label13 = label("Label13", QStringLiteral("装饰三"));
    Tuijiaobu = dropDown("Tuijiaobu");
    Label20 = label("Label20", QStringLiteral("队友A1"));
    DuiyouA1 = dropDown("DuiyouA1");
    Label16 = label("Label16", QStringLiteral("队友A2"));
    DuiyouA2 = dropDown("DuiyouA2");
    Label21 = label("Label21", QStringLiteral("队友B1"));
    DuiyouB1 = dropDown("DuiyouB1");
    Label24 = label("Label24", QStringLiteral("队友B2"));
    DuiyouB2 = dropDown("DuiyouB2");
    for (Label* row : {Label13, Label20, Label16, Label21, Label24})
        row->setAutoSize(true);
    for (DropDownList* list : {Tuijiaobu, DuiyouA1, DuiyouA2, DuiyouB1, DuiyouB2})
        list->setEnabled(false);
}

void TeamPanel::Reset()
{
    for (DropDownList* list : {Tuijiaobu, DuiyouA1, DuiyouA2, DuiyouB1, DuiyouB2}) {
        list->setEnabled(false);
        list->clear();
    }
}
