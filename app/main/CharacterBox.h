#pragma once

#include "app/main/MainPart.h"

class LayoutTable;

// Frame1, 角色基本信息: the choice of team and character, and the basic
// facts of the loaded record.
class CharacterBox : public MainPart {
    Q_OBJECT
public:
    explicit CharacterBox(QWidget* window);

    static const LayoutTable& layout();

    DropDownList* Qiudui; // the team list, the last entry all characters
    Label* Qiudui2;       // the chosen team, in Qiudui's place; a click leads back to the list
    Label* Label2;
    DropDownList* Xingming; // the character list
    Label* Label14;
    Label* Xingbie; // the record's gender
    Label* Label17;
    Label* Zhiye; // the record's class
    Label* Label15;
    Label* Shengao;    // the record's height
    Label* Label_XXZL; // 详细资料
    Label* Label_SBKK; // 随便看看: the random pick

    // Pointer over the frame's interior: its three links back to resting.
    void Frame1_MouseMove();
    // The section of the character Xingming shows: its text, or, for a name
    // with bytes GBK cannot decode (shown as U+FFFD), the name as the file
    // holds it, which its list item carries, so that its own record loads.
    QString CharacterSection() const;
};
