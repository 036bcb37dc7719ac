#include "app/main/ClothingPanel.h"

#include "forms/DropDownList.h"
#include "forms/Label.h"
#include "forms/LayoutTable.h"

namespace {

// The outfit result labels are taller than designed (240), downwards, inside
// their 2-pixel borders, for a line of the window font.
// clang-format off
const LayoutTable PartLayout = {
    {"Label7", "Frame2_2", 50, 360, 540, 180},
    {"Youxie", "Frame2_2", 650, 340, 1350, 300},
    {"Youxie2", "Frame2_2", 650, 300, 1350, 300},
    {"Youxie1", "Frame2_2", 650, 300, 1350, 300},
    {"Label9", "Frame2_2", 50, 735, 540, 180},
    {"Wuxie", "Frame2_2", 650, 675, 1350, 300},
    {"Label8", "Frame2_2", 50, 1095, 540, 180},
    {"Shangyi", "Frame2_2", 650, 1080, 1350, 300},
    {"Shangyi2", "Frame2_2", 650, 1050, 1350, 300},
    {"Shangyi1", "Frame2_2", 650, 1050, 1350, 300},
    {"Label10", "Frame2_2", 50, 1470, 540, 180},
    {"Xiayi", "Frame2_2", 650, 1440, 1350, 300},
    {"Xiayi2", "Frame2_2", 650, 1425, 1350, 300},
    {"Xiayi1", "Frame2_2", 650, 1425, 1350, 300},
    {"Label11", "Frame2_2", 50, 1845, 540, 180},
    {"Xiezi", "Frame2_2", 650, 1820, 1350, 300},
    {"Xiezi2", "Frame2_2", 650, 1800, 1350, 300},
    {"Xiezi1", "Frame2_2", 650, 1800, 1350, 300},
};
// clang-format on

} // namespace

const LayoutTable& ClothingPanel::layout()
{
    return PartLayout;
}

// Every list starts empty and disabled, Xiezi2 alone enabled. The row labels
// are auto size although the table gives them a fixed 540 twips: that is
// exactly "队友A1" in the old window font, and the installed font's Latin
// letters are wider, so a fixed label would wrap "A1" onto a second line out
// of sight. They keep their Left and Top and stay clear of the lists beside
// them.
ClothingPanel::ClothingPanel(QWidget* window) : MainPart(window, "Frame2_2", QStringLiteral("角色能力设定㈡"))
{
    setVisible(false);
    // In each clothing row the result label lies lowest and the first list on
    // top, so the row shows its first list while all three are visible.
    useLayout(layout());
    Label7 = add<Label>("Label7");
    Label7->setCaption(QStringLiteral("有鞋装"));
    Youxie = add<Label>("Youxie");
    Youxie2 = add<DropDownList>("Youxie2");
    Youxie1 = add<DropDownList>("Youxie1");
    Label9 = add<Label>("Label9");
    Label9->setCaption(QStringLiteral("无鞋装"));
    Wuxie = add<DropDownList>("Wuxie");
    Label8 = add<Label>("Label8");
    Label8->setCaption(QStringLiteral("上  衣"));
    Shangyi = add<Label>("Shangyi");
    Shangyi2 = add<DropDownList>("Shangyi2");
    Shangyi1 = add<DropDownList>("Shangyi1");
    Label10 = add<Label>("Label10");
    Label10->setCaption(QStringLiteral("下  衣"));
    Xiayi = add<Label>("Xiayi");
    Xiayi2 = add<DropDownList>("Xiayi2");
    Xiayi1 = add<DropDownList>("Xiayi1");
    Label11 = add<Label>("Label11");
    Label11->setCaption(QStringLiteral("鞋  子"));
    Xiezi = add<Label>("Xiezi");
    Xiezi2 = add<DropDownList>("Xiezi2");
    Xiezi1 = add<DropDownList>("Xiezi1");
    for (Label* result : {Youxie, Shangyi, Xiayi, Xiezi})
        styleResult(result);
    for (Label* row : {Label7, Label9, Label8, Label10, Label11})
        row->setAutoSize(true);
    for (DropDownList* list : {Youxie1, Youxie2, Wuxie, Shangyi1, Shangyi2, Xiayi1, Xiayi2, Xiezi1})
        list->setEnabled(false);
}

void ClothingPanel::Reset()
{
    for (DropDownList* list : {Youxie1, Wuxie, Shangyi1, Xiayi1, Xiezi1})
        list->setEnabled(false);
    // The second lists keep their enabled state; the result labels keep their captions.
    for (DropDownList* list : {Youxie1, Shangyi1, Xiayi1, Xiezi1})
        list->setVisible(true);
    for (DropDownList* list : {Youxie2, Shangyi2, Xiayi2, Xiezi2})
        list->setVisible(false);
    for (Label* result : {Youxie, Shangyi, Xiayi, Xiezi})
        result->setVisible(false);
    for (DropDownList* list : {Youxie1, Youxie2, Wuxie, Shangyi1, Shangyi2, Xiayi1, Xiayi2, Xiezi1, Xiezi2})
        list->clear();
}
