#pragma once

#include <QByteArray>
#include <QString>

class BrowserTools;

// Loads KVTweb.so (app/tools/BrowserTools.h) on first use, by its absolute
// path beside the executable, never through the library search path. The
// library stays loaded until the program ends.
namespace BrowserLibrary {

// The absolute path of the library beside the running executable.
QString path();
// The library's tools, loading it on the first call; nullptr when it cannot
// be loaded (then every web link does nothing).
BrowserTools* tools();
// The tools when the library is loaded already, else nullptr (never loads).
BrowserTools* loadedTools();
// Whether the web engine would refuse to start: it runs its pages in a
// sandbox, which refuses a process of root and then ends the whole program.
// Root gets the engine only when he has turned the sandbox off himself
// (QTWEBENGINE_DISABLE_SANDBOX, or --no-sandbox among the engine's flags).
// The engine takes its variable as set whatever its value.
bool EngineRefusesToStart(bool runningAsRoot, bool sandboxVariableSet, const QByteArray& engineFlags);
// Points Program::OpenInBrowser and Program::ShowNotices at the library,
// loaded on the first call of either.
void installProgramHooks();
// Deletes the web windows and the profile when the library was loaded;
// called after the event loop has ended, before the application object goes.
void endProgram();

} // namespace BrowserLibrary
