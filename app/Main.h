#pragma once

#include "forms/DropDownList.h"
#include "forms/Form.h"
#include "forms/Frame.h"
#include "forms/Label.h"
#include "forms/Timer.h"

#include "app/core/OutfitHornRule.h"

#include <QPointer>
#include <array>
#include <optional>

class ProgramLinks;
class XsTx;

// The main window of KVT2012: one class with one program-wide instance
// (installProgramHooks), whose controls are public members, each with
// objectName set to the member's name, which the layout table and the tests
// find it by. Their rectangles come from the
// table in MainLayout.cpp.
//
// The class is one, its sources are several: Main.cpp builds the window and
// wires every handler in connectHandlers(); each group of handlers lives in
// the source file of the area that owns it:
//   MainLoad.cpp      Form_Load
//   MainLinks.cpp     the look of the link labels and the frames that reset it
//   MainBlink.cpp     the blink of changed values (Timer4, Timer5)
//   MainFade.cpp      fade-in, the refused close with its fade-out, UnloadAllForms
// A new area adds its handler declarations here, its connects to
// connectHandlers() and its definitions in a source file of its own.
class Main : public Form {
    Q_OBJECT
public:
    Main();

    // Points ProgramLinks::ShowMain, ProgramLinks::MainWindow and
    // ProgramLinks::MainBuildPosition at the program-wide instance: ShowMain
    // creates and loads it when there is none loaded and shows it;
    // MainWindow returns it while it is loaded.
    static void installProgramHooks(ProgramLinks& links);

    // ---- Frames -----------------------------------------------------------
    Frame* Frame1;   // 角色基本信息: team and character
    Frame* Frame2;   // 角色能力设定㈠
    Frame* Frame2_2; // 角色能力设定㈡
    Frame* Frame2_3; // 角色能力设定㈢
    Frame* Frame2_4; // 角色能力设定㈣
    Frame* Frame3;   // 实用功能: the tool menu
    Frame* Frame4;   // 角色能力值信息
    Frame* Frame5;   // 软件信息
    Frame* Frame6;   // the ticker strip (no border)

    // ---- Frame6 -----------------------------------------------------------
    Label* Tip; // the message line

    // ---- Frame5 -----------------------------------------------------------
    Label* L_About;
    Label* L_SET;

    // ---- Frame3: the tool menu --------------------------------------------
    Label* L_SJzs;
    Label* L_XQzs;
    Label* L_JNzs;
    Label* L_IE;
    Label* L_ZDzs;
    Label* L_GG;

    // ---- Frame4 -----------------------------------------------------------
    // Ability-name labels (links), in ability order, the sum last.
    Label* Label_PD;
    Label* Label_TT;
    Label* Label_DK;
    Label* Label_CQ;
    Label* Label_YQ;
    Label* Label_LB;
    Label* Label_GM;
    Label* Label_QD;
    Label* Label_ZT;
    Label* Label_SF;
    Label* Label_GL;
    Label* Label_JT;
    Label* label_ZH;
    // Value labels.
    Label* Paodong;
    Label* Tantiao;
    Label* Duikang;
    Label* Chuanqiu;
    Label* Yunqiu;
    Label* Lanban;
    Label* Gaimao;
    Label* Qiangduan;
    Label* Zhongtou;
    Label* Sanfen;
    Label* Guanlan;
    Label* Jintou;
    Label* Zonghe;
    // Class reference marks.
    Label* PD;
    Label* TT;
    Label* DK;
    Label* CQ;
    Label* YQ;
    Label* LB;
    Label* GM;
    Label* QD;
    Label* ZT;
    Label* SF;
    Label* GL;
    Label* JT;
    Label* ZH;
    Label* Label_NLDB; // 能力对比
    Label* Label_FZNL; // 分享能力

    // ---- Frame1 -----------------------------------------------------------
    DropDownList* Qiudui;
    Label* Qiudui2;
    Label* Label2;
    DropDownList* Xingming;
    Label* Label14;
    Label* Xingbie;
    Label* Label17;
    Label* Zhiye;
    Label* Label15;
    Label* Shengao;
    Label* Label_XXZL; // 详细资料
    Label* Label_SBKK; // 随便看看

    // ---- Frame2, panel ㈠ --------------------------------------------------
    Label* Label18;
    DropDownList* ZYe;
    Label* Label22;
    DropDownList* Dji;
    Label* Label19;
    DropDownList* Sgao;
    Label* Label23;
    DropDownList* Xlian;
    Label* Label26;
    DropDownList* Vip;

    // ---- Frame2_2, panel ㈡ ------------------------------------------------
    Label* Label7;
    DropDownList* Youxie1;
    DropDownList* Youxie2;
    Label* Youxie;
    Label* Label9;
    DropDownList* Wuxie;
    Label* Label8;
    DropDownList* Shangyi1;
    DropDownList* Shangyi2;
    Label* Shangyi;
    Label* Label10;
    DropDownList* Xiayi1;
    DropDownList* Xiayi2;
    Label* Xiayi;
    Label* Label11;
    DropDownList* Xiezi1;
    DropDownList* Xiezi2;
    Label* Xiezi;

    // ---- Frame2_3, panel ㈢ ------------------------------------------------
    Label* Label6;
    DropDownList* Jiaqiangbao1;
    DropDownList* Jiaqiangbao2;
    Label* Jiaqiangbao;
    Label* Label4;
    DropDownList* Xinshouzhuang;
    Label* Label5;
    DropDownList* Faxing;
    Label* Label3;
    DropDownList* Toubeibu;
    Label* Label1;
    DropDownList* Shoujianbu;

    // ---- Frame2_4, panel ㈣ ------------------------------------------------
    Label* Label13;
    DropDownList* Tuijiaobu;
    Label* Label20;
    DropDownList* DuiyouA1;
    Label* Label16;
    DropDownList* DuiyouA2;
    Label* Label21;
    DropDownList* DuiyouB1;
    Label* Label24;
    DropDownList* DuiyouB2;

    // ---- Timers -----------------------------------------------------------
    Timer* Timer1; // 20 ms: ticker step
    Timer* Timer2; // 10 ms, on from the start: fade-in step
    Timer* Timer3; // 1 ms: fade-out step on closing
    Timer* Timer4; // 200 ms: blink step
    Timer* Timer5; // 1300 ms: end of the blink

    // ---- The same controls in the orders the procedures walk them ---------
    // The twelve abilities in ability order (跑动 ... 近投).
    std::array<Label*, 12> AbilityValueLabels; // Paodong ... Jintou
    std::array<Label*, 12> AbilityMarkLabels;  // PD ... JT
    // The thirteen rows of Frame4: the twelve abilities, then the sum.
    std::array<Label*, 13> RowNameLabels;  // Label_PD ... Label_JT, label_ZH
    std::array<Label*, 13> RowValueLabels; // Paodong ... Jintou, Zonghe
    // The four setting panels in the order of the double-click cycle ㈠ ㈡ ㈢ ㈣.
    std::array<Frame*, 4> SettingPanels;

    // ---- Form variables ---------------------------------------------------
    // Set once, at the end of the fade-out on closing; until then every close
    // request is refused.
    bool FadeOutDone = false;

    // The loaded record's hidden values, written by LoadCharacterRecord only.
    QString RecordRecommendedPosition; // 推荐职业
    QString RecordLink;                // 链接; the details link fills in its default
    QString RecordSpecial;             // 特殊
    QString RecordTotal;               // the sum of the stored values, as number text

    // On from ShowAbilities to the next HideAbilities: the values of a build
    // are on show (the comparison window imports only then).
    bool AbilitiesShown = false;

    // Horn memos of the one-horn rule; ResetSettingPanels puts back the reset
    // state (OutfitHornMemos{}), whose values match no option text.
    OutfitHornMemos HornMemos;

    // ---- Handlers: link look (MainLinks.cpp) ------------------------------
    void Frame1_MouseMove();
    void Frame3_MouseMove();
    void Frame4_MouseMove();
    void Frame5_MouseMove();
    // A name label or its value label under the pointer: both bold (row 0..12).
    void AbilityRow_MouseMove(int row);
    void L_About_Click();
    void L_JNzs_Click();
    // The tool menu's levelling calculator and team assistant.
    void L_SJzs_Click();
    void L_ZDzs_Click();
    // ---- The comparison window's link and its import (MainComparison.cpp) --
    void Label_NLDB_Click();
    // What ProgramLinks::ShownBuild gives while this window is the program's Main.
    std::optional<QStringList> ShownBuild() const;

    // ---- Handlers: blink (MainBlink.cpp) ----------------------------------
    void Timer4_Timer();
    void Timer5_Timer();

    // ---- Handlers: fading and shutdown (MainFade.cpp) ---------------------
    void Timer2_Timer();
    void Timer3_Timer();
    void UnloadAllForms();

    // ---- Procedures shared across areas -------------------------------------
    // Record loading (MainRecord.cpp).
    void LoadCharacterRecord();
    // The section of the character Xingming shows: its text, or, for a name
    // with bytes GBK cannot decode (shown as U+FFFD), the name as the file
    // holds it, which its list item carries, so that its own record loads.
    QString CharacterSection() const;
    void ShowAbilities();
    void HideAbilities();
    void PadAbilityCaptions();
    // The setting panels frame (MainPanels.cpp).
    void ResetSettingPanels();
    // The message line (MainMessageLine.cpp): every writer of Tip calls it.
    void RestartTicker();
    // The option lists of panels two to four (app/panels/MainBaseSettings.cpp).
    void FillOutfitLists();

    // Each area declares its own handlers in its block below and wires them in
    // its connect function, defined in the area's own source file.
    // ---- Character selection and record loading (MainSelection.cpp) ---------
    void Qiudui_Click();
    void Xingming_Click();
    void Qiudui2_Click();
    void Label_SBKK_Click(); // the random pick
    // Raised by every change of the window's size or state.
    void Form_Resize();
    // The portrait window beside Main: places it and shows the portrait of
    // the character named by Xingming. Once the user has closed the window it
    // is loaded again out of sight, as the classic toolkit reloads a window
    // that is referred to after its unload.
    void LoadPortrait();
    // The portrait window shown by Form_Load; null after it is gone.
    QPointer<XsTx> PortraitWindow;
    // A new portrait window beside Main, loaded (and shown when asked); it
    // goes when Main goes.
    XsTx* openPortraitWindow(bool show);
    // ---- Setting panels frame (MainPanels.cpp) ------------------------------
    // The double-click cycle ㈠ ㈡ ㈢ ㈣ ㈠ (wired in connectSelectionHandlers).
    void Frame2_DblClick();
    void Frame2_2_DblClick();
    void Frame2_3_DblClick();
    void Frame2_4_DblClick();
    void SettingPanel_DblClick(int panel); // 0..3, the index in SettingPanels
    // Before a control is hidden or disabled: when it holds the focus (or a
    // control inside it does), the window takes the focus itself, so that Qt
    // does not hand it on to the next control of the window (Xingming, ZYe),
    // where the next arrow key would pick. No list has the focus until a step
    // gives it to one.
    void KeepFocusFrom(QWidget* control);
    // The list whose panel the double-click cycle hid while it had the focus;
    // it has the focus again when the cycle shows that panel again.
    QPointer<QWidget> CycledAwayFocus;
    // ---- Message line and share texts (MainMessageLine.cpp, MainShare.cpp) --
    // One ticker step: the strip 15 twips further left, wrapping.
    void Timer1_Timer();
    // Pointer over the strip's own interior (not over Tip): the ticker pauses.
    void Frame6_MouseMove();
    // Pointer over the window's own background (not over a control): it resumes.
    void Form_MouseMove();
    // Bold; left button: class list; right button: copy of the message.
    void Tip_MouseDown(Qt::MouseButton button);
    void Tip_MouseMove();
    // Label_PD_Click .. Label_JT_Click, label_ZH_Click (row 0..12): the
    // ability's explanation into Tip.
    void AbilityName_Click(int row);
    void Label_FZNL_Click();
    void L_SET_Click();
    // ---- Base settings panel (app/panels/MainBaseSettings.cpp) --------------
    // The five steps of panel ㈠, each the Click of its list. Sgao_Click also
    // runs nested inside Dji_Click, which assigns the height for a special or
    // fixed-height record.
    void ZYe_Click();
    void Dji_Click();
    void Sgao_Click();
    void Xlian_Click();
    void Vip_Click();
    // ---- Outfit and teammate panels (app/panels/MainOutfit.cpp) -------------
    // The wizard's step of one of the twenty lists; it runs on a pick of the
    // list or when code assigns one of its items (the step of Youxie2
    // assigns Wuxie's). Faxing, Toubeibu and the four teammate steps keep the
    // one-horn rule with HornMemos.
    void OutfitList_Click(OutfitList list);
    // ---- Tool links (app/tools/MainTools.cpp) -------------------------------
    void L_IE_Click();       // 网页浏览
    void L_XQzs_Click();     // 选区助手
    void L_GG_Click();       // 霁原公告
    void Label_XXZL_Click(); // 详细资料

protected:
    void Form_Load() override;               // MainLoad.cpp
    void Form_Unload(bool& cancel) override; // MainFade.cpp

private:
    void buildFrames();
    void buildFrame6();
    void buildFrame5();
    void buildFrame3();
    void buildFrame4();
    void buildFrame1();
    void buildPanel1();
    void buildPanel2();
    void buildPanel3();
    void buildPanel4();
    void buildLines();
    void buildTimers();
    void connectHandlers();
    void connectSelectionHandlers();    // MainSelection.cpp
    void connectMessageLineHandlers();  // MainMessageLine.cpp
    void connectBaseSettingsHandlers(); // app/panels/MainBaseSettings.cpp
    void connectOutfitHandlers();       // app/panels/MainOutfit.cpp
    void connectToolHandlers();         // app/tools/MainTools.cpp
    void attachLinkLooks();             // MainLinks.cpp

    Frame* frame(const char* name, const QString& caption);
    Label* label(const char* name, const QString& caption = QString());
    DropDownList* dropDown(const char* name);
    QWidget* containerOf(const char* name);
};
