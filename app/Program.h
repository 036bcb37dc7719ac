#pragma once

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
// Main's link shows About, About minimises Main). They meet through these
// hooks, which the program's start wires up, so each window's code depends on
// this header only and a test can put a recorder in any hook.
namespace Program {

// Loads Main when it is not loaded yet and shows it modeless.
extern std::function<void()> ShowMain;
// Loads the About window when needed, gives it its documentation captions
// ("说明文档：", "确 定", "关于 - KVT2012") and shows it modeless: what Main's
// link "关于软件" and the browser's menu entry do. (The splash shows it as the
// update notes itself.)
extern std::function<void()> ShowAbout;
// The main window while it is loaded, else nullptr.
extern std::function<Form*()> MainWindow;
// Opens a web address in the shared browser window: takes that window
// (creating and loading it when there is none), shows it modeless with no
// owner, then navigates it. Every web link of the program's windows goes
// through here.
extern std::function<void(const QString& address)> OpenInBrowser;
// Shows the skills reference modeless: loads it first when it is not loaded
// (which minimises Main and preselects Main's position), else only activates it.
extern std::function<void()> ShowSkills;
// Shows the notice window modeless: loads a new one when none is loaded
// (which minimises Main), else only activates it.
extern std::function<void()> ShowNotices;

// The build's position as Main shows it: the loaded record's class (Main's
// label Zhiye: "C", "F", "G", "可选择", or empty) and the position chosen in
// its list ZYe (empty while none is). Both are empty while Main is not loaded.
struct BuildPosition {
    QString recordClass;
    QString position;
};
extern std::function<BuildPosition()> MainBuildPosition;
// Shows the levelling calculator, creating and loading it when it is not
// loaded: what Main's link "升级助手" does.
extern std::function<void()> ShowSJzs;
// Shows the team assistant, creating and loading it when it is not loaded:
// what Main's link "组队助手" does.
extern std::function<void()> ShowZDzs;
// Main's link "能力对比": loads the program-wide comparison window when it is
// not loaded (placed beside Main, its grid from the settings file) and shows
// it; while it is loaded, only shows it and brings it to the front.
extern std::function<void()> ShowComparison;
// The build Main shows, as an import copies it: the texts of its lists
// Xingming, ZYe, Sgao, Dji, Xlian and Vip, then the captions of its twelve
// value labels and of Zonghe, exactly as shown. Nothing while no build's
// values are on show (AbilitiesShown off, or no Main).
extern std::function<std::optional<QStringList>()> ShownBuild;

} // namespace Program
