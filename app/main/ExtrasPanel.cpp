/*
 * Builds panel ㈢ (Frame2_3) from its own layout rows. It starts hidden, with every option list
 * empty and disabled. Reset later puts the booster row and the lists back into that state before a
 * build starts again.
 */
#include "app/main/ExtrasPanel.h"

#include "forms/DropDownList.h"
#include "forms/Label.h"
#include "forms/LayoutTable.h"

namespace {

// The row labels line up at Left 100.
// clang-format off
const LayoutTable PartLayout = {
    {"Label6", "Frame2_3", 100, 360, 540, 180},
    {"Jiaqiangbao", "Frame2_3", 705, 340, 1230, 300},
    {"Jiaqiangbao2", "Frame2_3", 700, 300, 1230, 300},
    {"Jiaqiangbao1", "Frame2_3", 700, 300, 1230, 300},
    {"Label4", "Frame2_3", 100, 735, 540, 180},
    {"Xinshouzhuang", "Frame2_3", 700, 675, 1230, 300},
    {"Label5", "Frame2_3", 100, 1095, 540, 180},
    {"Faxing", "Frame2_3", 700, 1050, 1230, 300},
    {"Label3", "Frame2_3", 100, 1470, 540, 180},
    {"Toubeibu", "Frame2_3", 700, 1425, 1230, 300},
    {"Label1", "Frame2_3", 100, 1845, 540, 180},
    {"Shoujianbu", "Frame2_3", 700, 1800, 1230, 300},
};
// clang-format on

} // namespace

// MainLayout joins these rows with every other part's table; each row is in twips, relative to
// Frame2_3.
const LayoutTable& ExtrasPanel::layout()
{
    return PartLayout;
}

// Every list starts empty and disabled; the row labels are auto size as in
// panel ㈡.
ExtrasPanel::ExtrasPanel(QWidget* window) : MainPart(window, "Frame2_3", QStringLiteral("角色能力设定㈢"))
{
    setVisible(false);
    useLayout(layout());
    Label6 = add<Label>("Label6");
    Label6->setCaption(QStringLiteral("加强包"));
    Jiaqiangbao = add<Label>("Jiaqiangbao");
    styleResult(Jiaqiangbao);
    Jiaqiangbao2 = add<DropDownList>("Jiaqiangbao2");
    // Jiaqiangbao1 and Jiaqiangbao2 have the same rectangle (700, 300, 1230, 300), and the
    // finished-row label Jiaqiangbao lies almost on top of them, so only one of the three should
    // show at a time.
    Jiaqiangbao2->setVisible(false);
    Jiaqiangbao1 = add<DropDownList>("Jiaqiangbao1");
    Label4 = add<Label>("Label4");
    Label4->setCaption(QStringLiteral("新手装"));
    Xinshouzhuang = add<DropDownList>("Xinshouzhuang");
    Label5 = add<Label>("Label5");
    Label5->setCaption(QStringLiteral("发  型"));
    Faxing = add<DropDownList>("Faxing");
    Label3 = add<Label>("Label3");
    Label3->setCaption(QStringLiteral("装饰一"));
    Toubeibu = add<DropDownList>("Toubeibu");
    Label1 = add<Label>("Label1");
    Label1->setCaption(QStringLiteral("装饰二"));
    Shoujianbu = add<DropDownList>("Shoujianbu");
    for (Label* row : {Label6, Label4, Label5, Label3, Label1})
        row->setAutoSize(true);
    for (DropDownList* list : {Jiaqiangbao1, Jiaqiangbao2, Xinshouzhuang, Faxing, Toubeibu, Shoujianbu})
        list->setEnabled(false);
}

void ExtrasPanel::Reset()
{
    // Reset shows the first booster list again and hides the second list and the finished row,
    // which share its place.
    Jiaqiangbao1->setVisible(true);
    Jiaqiangbao2->setVisible(false);
    Jiaqiangbao->setVisible(false);
    for (DropDownList* list : {Jiaqiangbao1, Jiaqiangbao2, Xinshouzhuang, Faxing, Toubeibu, Shoujianbu}) {
        list->setEnabled(false);
        // FillOutfitLists only appends, so clearing here keeps a new build from stacking its
        // options onto the last build's.
        list->clear();
    }
}
