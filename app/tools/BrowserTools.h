#pragma once

#include <QString>
#include <functional>

class Form;

// The plain interface between KVT2012 and KVTweb.so, the library of its web
// windows (the browser windows, the bookmark editor, the notice window), which
// alone links the web engine. The engine costs a start-up of its own and much
// memory: the program loads the library from the program folder on the first
// use of a web window only (app/tools/BrowserLibrary.h), so a start that opens
// none never pays for it.
//
// The library's windows are Forms like the program's own: the library links
// no form kit, settings or address code of its own but uses the program's,
// which exports them (one list of loaded windows, one Dialogs service, one
// environment). Nothing else of the program is called from the library, and
// the program calls the library through this header only.
class BrowserTools {
public:
    virtual ~BrowserTools() = default;

    // Program::OpenInBrowser: the shared browser window, created and loaded
    // when there is none, shown modeless with no owner, then navigated to the
    // address when the address may be opened (common/WebAddress.h).
    virtual void openInBrowser(const QString& address) = 0;

    // Program::ShowNotices: the notice window, created and loaded when there
    // is none (its load minimises the main window), shown modeless and
    // activated.
    virtual void showNotices() = 0;

    // Deletes every web window and web view still there, then the web
    // profile, while the application object still exists. A later use makes
    // a new profile on the same folder.
    virtual void endProgram() = 0;

    // Set by the program before the first window: the browser's menu entry
    // "＠ 关于" shows the About window through it.
    std::function<void()> showAbout;
    // Set by the program before the first window: the main window while it
    // is loaded, else nullptr; the notice window minimises and restores it.
    std::function<Form*()> mainWindow;
};

// The library's one exported function, looked up by BrowserToolsEntryName:
// the tools, one instance for the program's life.
using BrowserToolsEntry = BrowserTools* (*)();
inline constexpr char BrowserToolsEntryName[] = "kvtBrowserTools";
// The library's file in the program folder.
inline constexpr char BrowserLibraryFile[] = "KVTweb.so";
