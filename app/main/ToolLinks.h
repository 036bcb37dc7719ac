#pragma once

#include "app/main/MainPart.h"

class LayoutTable;

// Frame3, 实用功能: the tool menu, two columns of three links that open the
// tool windows.
class ToolLinks : public MainPart {
    Q_OBJECT
public:
    explicit ToolLinks(QWidget* window);

    static const LayoutTable& layout();

    Label* L_SJzs; // 升级助手: the levelling calculator
    Label* L_XQzs; // 选区助手: the latency test
    Label* L_JNzs; // 技能助手: the skills window
    Label* L_IE;   // 网页浏览: the browser
    Label* L_ZDzs; // 组队助手: the team assistant
    Label* L_GG;   // 霁原公告: the notices

    // Pointer over the frame's interior: its links back to regular.
    void Frame3_MouseMove();
    void L_SJzs_Click();
    void L_XQzs_Click();
    void L_JNzs_Click();
    void L_IE_Click();
    void L_ZDzs_Click();
    void L_GG_Click();
};
