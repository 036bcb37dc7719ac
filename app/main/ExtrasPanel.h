#pragma once

#include "app/main/MainPart.h"

class LayoutTable;

// Frame2_3, 角色能力设定㈢: the booster pack, the starter suit, the hair and
// the first two decorations.
class ExtrasPanel : public MainPart {
    Q_OBJECT
public:
    explicit ExtrasPanel(QWidget* window);

    static const LayoutTable& layout();

    Label* Label6;
    DropDownList* Jiaqiangbao1; // 加强包: the booster pack, first choice
    DropDownList* Jiaqiangbao2; // its second attribute
    Label* Jiaqiangbao;         // the finished row
    Label* Label4;
    DropDownList* Xinshouzhuang; // 新手装: the starter suit
    Label* Label5;
    DropDownList* Faxing; // 发型: the hair
    Label* Label3;
    DropDownList* Toubeibu; // 装饰一: the head decoration
    Label* Label1;
    DropDownList* Shoujianbu; // 装饰二: the shoulder decoration

    // The panel's share of the reset before a build starts again.
    void Reset();
};
