#pragma once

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
// Points Program::OpenInBrowser and Program::ShowNotices at the library,
// loaded on the first call of either.
void installProgramHooks();
// Deletes the web windows and the profile when the library was loaded;
// called after the event loop has ended, before the application object goes.
void endProgram();

} // namespace BrowserLibrary
