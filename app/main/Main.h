#pragma once

#include "forms/DropDownList.h"
#include "forms/Form.h"
#include "forms/Frame.h"
#include "forms/Label.h"
#include "forms/Timer.h"

#include "app/core/OutfitHornRule.h"
#include "app/main/AbilityBoard.h"
#include "app/main/BasePanel.h"
#include "app/main/CharacterBox.h"
#include "app/main/ClothingPanel.h"
#include "app/main/ExtrasPanel.h"
#include "app/main/MessageStrip.h"
#include "app/main/SoftwareLinks.h"
#include "app/main/TeamPanel.h"
#include "app/main/ToolLinks.h"
#include "common/IniFile.h"

#include <QPointer>
#include <array>
#include <optional>

class ProgramLinks;
class XsTx;

// The main window of KVT2012, with one program-wide instance
// (installProgramHooks). It is composed of parts, one per frame it shows,
// each a class of its own in this folder that owns the controls inside it
// (public members, each with objectName set to the member's name, which the
// layout table and the tests find it by), the lines under them, its rows of
// the layout table and the handlers that read only its own controls. A part
// keeps its frame's name: Main's member Frame2 is the panel ㈠, and its list
// of positions is Frame2->ZYe.
//
// Main builds the parts, places everything with the joined layout table
// (MainLayout.cpp) and wires what crosses parts in connectHandlers(); each
// group of those handlers lives in a source file of its own:
//   MainLoad.cpp       Form_Load
//   MainSelection.cpp  team, character, random pick, portrait
//   MainRecord.cpp     the stored record into the window
//   MainPanels.cpp     the reset and the double-click cycle of the panels
//   MainBaseSteps.cpp  the five steps of panel ㈠
//   MainOutfit.cpp     the outfit steps of panels ㈡ to ㈣
//   MainMessages.cpp   the message line's clicks and the explanations
//   MainShare.cpp      the share text
//   MainComparison.cpp what the comparison window imports
//   MainBlink.cpp      the blink of changed values (Timer4, Timer5)
//   MainFade.cpp       fade-in, the refused close with its fade-out, UnloadAllForms
class Main : public Form {
    Q_OBJECT
public:
    Main();

    // Points ProgramLinks::ShowMain, ProgramLinks::MainWindow and
    // ProgramLinks::MainBuildPosition at the program-wide instance: ShowMain
    // creates and loads it when there is none loaded and shows it;
    // MainWindow returns it while it is loaded.
    static void installProgramHooks(ProgramLinks& links);

    // ---- The parts, one per frame -----------------------------------------
    CharacterBox* Frame1;    // 角色基本信息: team and character
    BasePanel* Frame2;       // 角色能力设定㈠
    ClothingPanel* Frame2_2; // 角色能力设定㈡
    ExtrasPanel* Frame2_3;   // 角色能力设定㈢
    TeamPanel* Frame2_4;     // 角色能力设定㈣
    ToolLinks* Frame3;       // 实用功能: the tool menu
    AbilityBoard* Frame4;    // 角色能力值信息
    SoftwareLinks* Frame5;   // 软件信息
    MessageStrip* Frame6;    // the message line (no border)

    // ---- Timers -----------------------------------------------------------
    // The ticker's Timer1 is the message line's (Frame6->Timer1).
    Timer* Timer2; // 10 ms, on from the start: fade-in step
    Timer* Timer3; // 1 ms: fade-out step on closing
    Timer* Timer4; // 200 ms: blink step
    Timer* Timer5; // 1300 ms: end of the blink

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

    // The database as the running handler reads it: the read session a
    // handler has opened for everything it sets off (DatabaseReads, while
    // that lives), or else the file itself.
    IniFile Database() const;
    IniFile DatabaseReads;

    // On from ShowAbilities to the next HideAbilities: the values of a build
    // are on show (the comparison window imports only then).
    bool AbilitiesShown = false;

    // Horn memos of the one-horn rule; ResetSettingPanels puts back the reset
    // state (OutfitHornMemos{}), whose values match no option text.
    OutfitHornMemos HornMemos;

    // ---- Cross-part handlers and procedures ---------------------------------
    // The comparison window's import (MainComparison.cpp): what
    // ProgramLinks::ShownBuild gives while this window is the program's Main.
    std::optional<QStringList> ShownBuild() const;

    // Blink (MainBlink.cpp). Whoever marks a label of the window sets its Tag
    // to "1" and then enables Timer4 and Timer5.
    void Timer4_Timer();
    void Timer5_Timer();

    // Fading and shutdown (MainFade.cpp).
    void Timer2_Timer();
    void Timer3_Timer();
    void UnloadAllForms();

    // Record loading (MainRecord.cpp).
    void LoadCharacterRecord();
    void ShowAbilities();
    void HideAbilities();
    // The option lists of panels two to four (MainBaseSteps.cpp).
    void FillOutfitLists();

    // ---- Character selection and record loading (MainSelection.cpp) ---------
    void Qiudui_Click();
    void Xingming_Click();
    void Qiudui2_Click();
    void Label_SBKK_Click(); // the random pick
    void Label_XXZL_Click(); // 详细资料: the record's link, or the board's page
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
    void ResetSettingPanels();
    // The double-click cycle ㈠ ㈡ ㈢ ㈣ ㈠.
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
    // ---- Message line and share texts (MainMessages.cpp, MainShare.cpp) -----
    // Bold; left button: class list; right button: copy of the message.
    void Tip_MouseDown(Qt::MouseButton button);
    // Label_PD_Click .. Label_JT_Click, label_ZH_Click (row 0..12): the
    // ability's explanation into Tip.
    void AbilityName_Click(int row);
    void Label_FZNL_Click();
    // ---- Base settings panel (MainBaseSteps.cpp) ----------------------------
    // The five steps of panel ㈠, each the Click of its list. Sgao_Click also
    // runs nested inside Dji_Click, which assigns the height for a special or
    // fixed-height record.
    void ZYe_Click();
    void Dji_Click();
    void Sgao_Click();
    void Xlian_Click();
    void Vip_Click();
    // ---- Outfit and teammate panels (MainOutfit.cpp) ------------------------
    // The wizard's step of one of the twenty lists; it runs on a pick of the
    // list or when code assigns one of its items (the step of Youxie2
    // assigns Wuxie's). Faxing, Toubeibu and the four teammate steps keep the
    // one-horn rule with HornMemos.
    void OutfitList_Click(OutfitList list);

protected:
    void Form_Load() override;               // MainLoad.cpp
    void Form_Unload(bool& cancel) override; // MainFade.cpp

private:
    void connectHandlers();
    void connectSelectionHandlers(); // MainSelection.cpp
    void connectMessageHandlers();   // MainMessages.cpp
    void connectBaseStepHandlers();  // MainBaseSteps.cpp
    void connectOutfitHandlers();    // MainOutfit.cpp
};
