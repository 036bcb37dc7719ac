#pragma once

#include "forms/Form.h"

#include <array>

class ProgramLinks;
class Frame;
class Label;
class Line;
class ListBox;
class OptionButton;
class Timer;

// The skills reference: the skills and fancy moves that the database lists
// for each of the five positions, the details of the one clicked, and a link
// strip that slides in towards the position's discussion page.
//
// One program-wide instance, created and loaded on first use (Main's link
// 技能助手). Its load minimises Main and chooses the position of Main's build;
// its unload, however it is closed, gives Main back its normal state. It only
// reads the database: every read passes no default, so an empty key line
// goes, and nothing else of the file changes.
class JNzs : public Form {
    Q_OBJECT
public:
    JNzs();

    // Loads the instance when none is loaded, then shows and activates it: an
    // open window keeps its position and lists.
    static void showInstance();
    // The loaded instance, or nullptr.
    static JNzs* loadedInstance();
    // Sets ProgramLinks::ShowSkills, through which Main's link opens it.
    static void installProgramHooks(ProgramLinks& links);

    Frame* Frame_ZY;      // 职业
    OptionButton* C;      // the position whose skills are listed: C
    OptionButton* PF;     // PF
    OptionButton* SF;     // SF
    OptionButton* SG;     // SG
    OptionButton* PG;     // PG
    Frame* Frame_JN;      // 技能
    ListBox* Skill;       // the position's skills (技能)
    Frame* Frame_DZ;      // 花式动作
    ListBox* Jiqiao;      // the position's moves (花式动作)
    Frame* Frame_JS;      // 技能/花式动作 介绍
    Frame* Jieshao;       // the detail panel
    Label* Label1;        // 必备指数：
    Label* Label2;        // 类型：
    Label* Label3;        // 职业：
    Label* Label4;        // 等级：
    Label* Label5;        // 价格：
    Label* Label6;        // 触发条件：
    Label* Label7;        // 其他说明：
    Line* Line1;          // under the must-have row
    Label* Mingcheng;     // the chosen one's name (名称)
    Label* BiBeiZhiShu;   // its must-have stars (必备指数)
    Label* Leixing;       // its kind (类型)
    Label* Zhiye;         // the skill's position requirement, not Main's label of that name
    Label* Dengji;        // its level (等级)
    Label* Jiage;         // its price (价格)
    Label* Chufatiaojian; // its trigger (触发条件)
    Label* Qitashuoming;  // its other notes (其他说明)
    Label* Label8;        // the must-have legend
    Frame* Frame1;        // the link strip
    Label* Ztt;           // "技能交流": the discussion link
    Timer* Timer1;        // 35 ms: slide step

    // The option buttons in the order of SkillsPositions().
    std::array<OptionButton*, 5> PositionOptions;
    // The value labels of the detail panel below Mingcheng, in the order of DetailKeys().
    std::array<Label*, 7> DetailLabels;
    // 必备指数, 类型, 职业, 等级, 价格, 触发条件, 其他说明.
    static const std::array<QString, 7>& DetailKeys();
    // The discussion address of the position chosen last is the run's
    // (ProgramLinks::PositionLink): closing the window keeps it.

    // The position step of option 0..4 (C_Click ... PG_Click).
    void Position_Click(int position);
    void Skill_Click();
    void Jiqiao_Click();
    void Timer1_Timer();
    void Ztt_Click();

    void ShowListCounts();
    void ClearSkillDetails();
    void StartLinkTicker();

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void ShowSkillDetails(const ListBox* list);
};
