#pragma once

#include "app/main/MainPart.h"

class LayoutTable;

// Frame2_2, 角色能力设定㈡: the clothing. Each clothing row holds a first
// list, a second list and a result label in one place; the outfit steps
// (Main::OutfitList_Click) show one of them at a time.
class ClothingPanel : public MainPart {
    Q_OBJECT
public:
    explicit ClothingPanel(QWidget* window);

    static const LayoutTable& layout();

    Label* Label7;
    DropDownList* Youxie1; // 有鞋装: a suit with shoes, first choice
    DropDownList* Youxie2; // its second attribute
    Label* Youxie;         // the finished row
    Label* Label9;
    DropDownList* Wuxie; // 无鞋装: a suit without shoes
    Label* Label8;
    DropDownList* Shangyi1; // 上衣: the top
    DropDownList* Shangyi2;
    Label* Shangyi;
    Label* Label10;
    DropDownList* Xiayi1; // 下衣: the trousers
    DropDownList* Xiayi2;
    Label* Xiayi;
    Label* Label11;
    DropDownList* Xiezi1; // 鞋子: the shoes
    DropDownList* Xiezi2;
    Label* Xiezi;

    // The panel's share of the reset before a build starts again: first
    // lists disabled and shown, second lists and results hidden, all emptied.
    void Reset();
};
