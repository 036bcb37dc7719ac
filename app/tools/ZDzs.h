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

    Frame* Frame2;
    Label* Label1;
    Label* Label2;
    Label* Label3;
    Label* Label4;
    Label* Label5;
    Label* Label6;
    TextBox* Text1;
    TextBox* Text2;
    TextBox* Text3;
    TextBox* Text4;
    TextBox* Text5;
    TextBox* Text6;
    Frame* Frame3;
    Label* Label7;
    Label* duiwu1;
    Label* Label8;
    Label* duiwu2;
    Frame* Frame1;
    CommandButton* Command3; // join the chat group
    CommandButton* Command1; // 重  设
    CommandButton* Command2; // 组  队
    Label* Ztt;

    // Place n is NameBoxes[n - 1].
    std::array<TextBox*, TeamDeal::PlaceCount> NameBoxes;

    // Where the deal takes its numbers: the program's one generator (seeded
    // once, as Main's random pick), which a test may replace with fixed numbers.
    TeamDeal::Draw DealDraw;

    static const QString Section;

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
