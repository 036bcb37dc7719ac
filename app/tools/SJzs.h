#pragma once

#include "forms/Form.h"

class ProgramLinks;
class DropDownList;
class Frame;
class ImageBox;
class Label;
class Line;
class TextBox;

// The levelling calculator: from a character's total experience, typed in or
// taken from a list of levels, it draws the experience bar and writes how much
// of the way to level 50 is left and how many days it takes at a daily rate.
// The texts of its two boxes are its whole state; they are kept in section
// wzu of the settings file between runs. While it is open Main is minimised.
//
// One program-wide instance, created and loaded on first use
// (ProgramLinks::ShowSJzs, Main's link "升级助手").
class SJzs : public Form {
    Q_OBJECT
public:
    SJzs();

    // The program-wide instance shown modeless, created and loaded when there is none.
    static void showInstance();
    // The instance while it is loaded, else nullptr.
    static SJzs* loadedInstance();
    // Sets ProgramLinks::ShowSJzs.
    static void installProgramHooks(ProgramLinks& links);

    ImageBox* Image1; // the experience chart (LevelChart)
    Label* Label1;    // "Lv.1", the bar's left end
    Label* Label5;    // the result line
    Label* Label2;    // "Lv.50", the bar's right end
    Line* Line1;      // the bar's frame: top, bottom and the two end marks
    Line* Line2;
    Line* Line3;
    Line* Line4;
    Line* JYT;              // the experience bar
    Line* Line5;            // separator above the input row
    Frame* Frame1;          // the input row
    Label* Label6;          // "选择/设置经验："
    DropDownList* Combo_LV; // the level reached (LV), or manual entry of the experience
    TextBox* Text_Srjy;     // total experience
    Label* Label7;          // "设置升级速度："
    TextBox* Text_Sjsd;     // experience per day
    Label* Label8;          // "经验/天"
    Label* Ztt;             // the strip at the bottom: screenshot hint and the forum

    // The bar's length in twips as the bar keeps it (single precision); the
    // line itself is drawn to the nearest twip.
    float barLength() const { return m_barLength; }

    // Rewrites the result line Label5 from the two boxes.
    void UpdateLevelInfo();

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void Combo_LV_Click();
    void Text_Srjy_Change();
    void Text_Sjsd_Change();
    void Text_Srjy_KeyPress(int& keyAscii);
    void Text_Sjsd_KeyPress(int& keyAscii);
    void Ztt_Click();

    void setBarLength(float twips);

    float m_barLength = 0;
};
