#pragma once

#include "app/core/TeamDeal.h"
#include "forms/Form.h"

#include <array>

class ProgramLinks;
class CommandButton;
class Frame;
class Label;
class TextBox;

// The team assistant: six players, each typed into a numbered place, dealt at
// random into two teams of three. The result names the places by their
// numbers. Names and result lines are kept in section wzt of the settings
// file between runs. While it is open Main is minimised.
//
// One program-wide instance, created and loaded on first use
// (ProgramLinks::ShowZDzs, Main's link "组队助手").
class ZDzs : public Form {
    Q_OBJECT
public:
    ZDzs();

    // The program-wide instance shown modeless, created and loaded when there is none.
    static void showInstance();
    // The instance while it is loaded, else nullptr.
    static ZDzs* loadedInstance();
    // Sets ProgramLinks::ShowZDzs.
    static void installProgramHooks(ProgramLinks& links);

    Frame* Frame2;           // "设置队员名称": the six names
    Label* Label1;           // "队员1"
    Label* Label2;           // "队员2"
    Label* Label3;           // "队员3"
    Label* Label4;           // "队员4"
    Label* Label5;           // "队员5"
    Label* Label6;           // "队员6"
    TextBox* Text1;          // player 1's name (NameBoxes[0])
    TextBox* Text2;          // player 2's name
    TextBox* Text3;          // player 3's name
    TextBox* Text4;          // player 4's name
    TextBox* Text5;          // player 5's name
    TextBox* Text6;          // player 6's name
    Frame* Frame3;           // "组队结果显示": the teams dealt
    Label* Label7;           // "队伍一（主）"
    Label* duiwu1;           // team one (队伍一): its players' places
    Label* Label8;           // "队伍二（客）"
    Label* duiwu2;           // team two (队伍二): its players' places
    Frame* Frame1;           // the button row
    CommandButton* Command3; // join the chat group
    CommandButton* Command1; // 重  设
    CommandButton* Command2; // 组  队
    Label* Ztt;              // the community's name and slogan at the bottom

    // Place n is NameBoxes[n - 1].
    std::array<TextBox*, TeamDeal::PlaceCount> NameBoxes;

    // Where the deal takes its numbers: the program's one generator (seeded
    // once, as Main's random pick), which a test may replace with fixed numbers.
    TeamDeal::Draw DealDraw;

    void Command2_Click(); // deal
    void Command1_Click(); // reset

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void Command3_Click();
    void Ztt_Click();

    void setInputState(bool input);
};
