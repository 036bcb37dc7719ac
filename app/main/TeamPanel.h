#pragma once

#include "app/main/MainPart.h"

class LayoutTable;

// Frame2_4, 角色能力设定㈣: the third decoration and the four teammates.
class TeamPanel : public MainPart {
    Q_OBJECT
public:
    explicit TeamPanel(QWidget* window);

    static const LayoutTable& layout();

    Label* Label13;
    DropDownList* Tuijiaobu; // 装饰三: the leg decoration
    Label* Label20;
    DropDownList* DuiyouA1; // 队友A1: teammate A, first
    Label* Label16;
    DropDownList* DuiyouA2; // 队友A2
    Label* Label21;
    DropDownList* DuiyouB1; // 队友B1: teammate B, first
    Label* Label24;
    DropDownList* DuiyouB2; // 队友B2

    // The panel's share of the reset before a build starts again.
    void Reset();
};
