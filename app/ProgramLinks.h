#pragma once

#include "common/Addresses.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class Form;

// Program-wide state of KVT2012.

// The program's version as major and minor number joined by a point ("2.5"),
// from the project's version in the build.
extern const QString VersionText;

// The windows of KVT2012 open one another across areas (the splash shows Main,
// Main's link shows About, About minimises Main). They meet through the hooks
// of one ProgramLinks object, so each window's code depends on this header
// only and a test can put a recorder in any hook.
//
// The program's start makes the object that lives as long as the run (main()
// owns it) and each window class fills its hooks (installProgramHooks); a
// test makes its own, which ends with it. The windows reach the one made
// last that still lives (ProgramLinks::current()); while none lives, every
// hook does nothing and gives nothing.
class ProgramLinks {
public:
    ProgramLinks();
    ~ProgramLinks();
    ProgramLinks(const ProgramLinks&) = delete;
    ProgramLinks& operator=(const ProgramLinks&) = delete;

    // The links in force: the latest that lives, else a set that does nothing.
    static ProgramLinks& current();

    // Loads Main when it is not loaded yet and shows it modeless.
    std::function<void()> ShowMain = [] {};
    // Loads the About window when needed, gives it its documentation captions
    // ("说明文档：", "确 定", "关于 - KVT2012") and shows it modeless: what
    // Main's link "关于软件" and the browser's menu entry do. (The splash shows
    // it as the update notes itself.)
    std::function<void()> ShowAbout = [] {};
    // The main window while it is loaded, else nullptr.
    std::function<Form*()> MainWindow = []() -> Form* { return nullptr; };
    // Opens a web address in the shared browser window: takes that window
    // (creating and loading it when there is none), shows it modeless with no
    // owner, then navigates it. Every web link of the program's windows goes
    // through here.
    std::function<void(const QString& address)> OpenInBrowser = [](const QString&) {};
    // Shows the skills reference modeless: loads it first when it is not
    // loaded (which minimises Main and preselects Main's position), else only
    // activates it.
    std::function<void()> ShowSkills = [] {};
    // Shows the notice window modeless: loads a new one when none is loaded
    // (which minimises Main), else only activates it.
    std::function<void()> ShowNotices = [] {};

    // The build's position as Main shows it: the loaded record's class (Main's
    // label Zhiye: "C", "F", "G", "可选择", or empty) and the position chosen
    // in its list ZYe (empty while none is). Both are empty while Main is not
    // loaded.
    struct BuildPosition {
        QString recordClass;
        QString position;
    };
    std::function<BuildPosition()> MainBuildPosition = [] { return BuildPosition{}; };
    // Shows the levelling calculator, creating and loading it when it is not
    // loaded: what Main's link "升级助手" does.
    std::function<void()> ShowSJzs = [] {};
    // Shows the team assistant, creating and loading it when it is not
    // loaded: what Main's link "组队助手" does.
    std::function<void()> ShowZDzs = [] {};
    // Main's link "能力对比": loads the program-wide comparison window when it
    // is not loaded (placed beside Main, its grid from the settings file) and
    // shows it; while it is loaded, only shows it and brings it to the front.
    std::function<void()> ShowComparison = [] {};
    // The build Main shows, as an import copies it: the texts of its lists
    // Xingming, ZYe, Sgao, Dji, Xlian and Vip, then the captions of its
    // twelve value labels and of Zonghe, exactly as shown. Nothing while no
    // build's values are on show (AbilitiesShown off, or no Main).
    std::function<std::optional<QStringList>()> ShownBuild = [] { return std::optional<QStringList>(); };
    // The right edge of the screen Main stands on, in twips, where the
    // comparison window places itself beside Main. Empty: read from the
    // screen; a test puts a fixed width in it.
    std::function<int()> ScreenRight;

    // The discussion address of the position the skills reference chose
    // last. It belongs to the run, not to one opening of that window: closing
    // the window keeps it, and a window opened again without a position
    // chosen links to the last one.
    QString PositionLink;

    // The roots of the forum's and the game's pages that the program's links
    // open, as built; KVTweb is handed them at its start.
    Addresses::WebRoots Roots;

private:
    struct Idle {};
    explicit ProgramLinks(Idle) {}

    ProgramLinks* m_before = nullptr;
};
