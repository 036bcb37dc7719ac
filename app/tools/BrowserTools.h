#pragma once

#include <QString>
#include <functional>

class Form;

// The plain interface between KVT2012 and KVTweb.so, the library of its web
// windows (the browser windows, the bookmark editor), which alone links the
// web engine. The engine costs a start-up of its own and much memory: the
// program loads the library from the program folder on the first use of a
// web window only (app/tools/BrowserLibrary.h), so a start that opens none
// never pays for it.
//
// The library's windows are Forms like the program's own: the program
// exports its symbols, so the library's form kit, settings and address code
// are the program's (one list of loaded windows, one Dialogs service, one
// environment). Nothing but this header crosses the boundary by name.
class BrowserTools {
public:
    virtual ~BrowserTools() = default;

    // Program::OpenInBrowser: the shared browser window, created and loaded
    // when there is none, shown modeless with no owner, then navigated to the
    // address when the address may be opened (common/WebAddress.h).
    virtual void openInBrowser(const QString& address) = 0;

    // Deletes every web window and web view still there, then the web
    // profile, while the application object still exists. A later use makes
    // a new profile on the same folder.
    virtual void endProgram() = 0;

    // Set by the program before the first window: the browser's menu entry
    // "＠ 关于" shows the About window through it.
    std::function<void()> showAbout;
};

// The library's one exported function, looked up by BrowserToolsEntryName.
// It takes the program's own FormRegistry::add and returns nullptr when the
// library's copy is another one: the host then does not export its symbols,
// and the library's windows would be missing from the program's list of
// loaded windows (never unloaded, never saving at the end).
using BrowserToolsEntry = BrowserTools* (*)(void (*programRegistryAdd)(Form*));
inline constexpr char BrowserToolsEntryName[] = "kvtBrowserTools";
// The library's file in the program folder.
inline constexpr char BrowserLibraryFile[] = "KVTweb.so";
