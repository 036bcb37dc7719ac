#pragma once

#include "app/main/MainPart.h"

class LayoutTable;

// Frame5, 软件信息: the about box and the recommendation of the program.
class SoftwareLinks : public MainPart {
    Q_OBJECT
public:
    explicit SoftwareLinks(QWidget* window);

    static const LayoutTable& layout();

    Label* L_About; // 关于软件
    Label* L_SET;   // 分享软件: the recommendation to the clipboard

    // Pointer over the frame's interior: its links back to regular.
    void Frame5_MouseMove();
    void L_About_Click();
    void L_SET_Click();
};
