#pragma once

#include <QString>
#include <functional>

// The seam between KVT2012's windows and its web windows (the browser
// windows, the bookmark editor, the notice window). The web engine costs a
// start-up of its own and much memory, and it needs its set-up before the
// application object exists: the web windows therefore run in a program of
// their own, KVTweb, which KVT2012 starts on the first use of a web window
// (app/tools/WebProgram.h), so a start that opens none never pays for it.
// Inside KVTweb, and in the web windows' tests, the same seam leads to the
// windows themselves (app/tools/browser/WebWindows.h).
class BrowserTools {
public:
    virtual ~BrowserTools() = default;

    // ProgramLinks::OpenInBrowser: the shared browser window, created and loaded
    // when there is none, shown modeless with no owner, then navigated to the
    // address when the address may be opened (common/WebAddress.h).
    virtual void openInBrowser(const QString& address) = 0;

    // ProgramLinks::ShowNotices: the notice window, created and loaded when there
    // is none (its load minimises the main window), shown modeless and
    // activated.
    virtual void showNotices() = 0;

    // The end of the program: every web window still loaded is unloaded (its
    // own unload runs, so the browser writes lurl), then the web views and
    // the web profile go.
    virtual void endProgram() = 0;

    // What the web windows ask of the program's own windows, set by the
    // program before the first request: the browser's menu entry "＠ 关于"
    // shows the About window; the notice window minimises the main window
    // when it loads and gives it back its normal state through its close label.
    std::function<void()> showAbout;
    std::function<void()> minimiseMainWindow;
    std::function<void()> restoreMainWindow;
};
