#pragma once

#include "app/main/MainPart.h"

class LayoutTable;

// Frame2, 角色能力设定㈠: the five base settings of a build, one list each,
// taken in turn (Main's ZYe_Click ... Vip_Click).
class BasePanel : public MainPart {
    Q_OBJECT
public:
    explicit BasePanel(QWidget* window);

    static const LayoutTable& layout();

    Label* Label18;
    DropDownList* ZYe; // 职业: the position
    Label* Label22;
    DropDownList* Dji; // 等级: the level
    Label* Label19;
    DropDownList* Sgao; // 身高: the height
    Label* Label23;
    DropDownList* Xlian; // 训练: the training
    Label* Label26;
    DropDownList* Vip; // VIP

    // The panel's share of the reset before a build starts again: every list
    // but the position disabled and emptied.
    void Reset();
};
