/*
 * Loads the browser library once, on demand, and hands out its tools. tools() decides whether the
 * web engine may start, loads the library from beside the executable, resolves its entry function
 * and gives the tools the program's callbacks; the result, tools or nullptr, is kept in loaded().
 * The program's browser hooks call tools() only when used, and endProgram reaches the tools only
 * if they were loaded.
 */
#include "app/tools/BrowserLibrary.h"

#include "app/Program.h"
#include "app/tools/BrowserTools.h"

#include <QCoreApplication>
#include <QLibrary>

#include <unistd.h>

namespace {

struct Loaded {
    // Set on the first attempt whatever its outcome, so a failed load is not retried and later
    // calls get nullptr.
    bool tried = false;
    BrowserTools* tools = nullptr;
};

Loaded& loaded()
{
    static Loaded state;
    return state;
}

} // namespace

namespace BrowserLibrary {

bool EngineRefusesToStart(bool runningAsRoot, bool sandboxVariableSet, const QByteArray& engineFlags)
{
    if (!runningAsRoot)
        return false;
    const bool sandboxOff =
        sandboxVariableSet || engineFlags.split(' ').contains(QByteArrayLiteral("--no-sandbox"));
    return !sandboxOff;
}

QString path()
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(BrowserLibraryFile);
}

BrowserTools* tools()
{
    Loaded& state = loaded();
    if (state.tried)
        return state.tools;
    state.tried = true;
    if (EngineRefusesToStart(::geteuid() == 0, qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"),
                             qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"))) {
        qWarning("The built-in browser does not open for root: the web engine's sandbox refuses it.");
        return nullptr;
    }
    // Deliberately leaked: the library's code runs until the process ends
    // (its clean-up at the end of the application object included).
    auto* library = new QLibrary(path());
    const auto entry = reinterpret_cast<BrowserToolsEntry>(library->resolve(BrowserToolsEntryName));
    if (!entry) {
        qWarning("%s", qPrintable(library->errorString()));
        return nullptr;
    }
    state.tools = entry();
    if (state.tools) {
        state.tools->showAbout = [] { Program::ShowAbout(); };
        state.tools->mainWindow = [] { return Program::MainWindow(); };
    }
    return state.tools;
}

BrowserTools* loadedTools()
{
    return loaded().tools;
}

void installProgramHooks()
{
    Program::OpenInBrowser = [](const QString& address) {
        if (BrowserTools* browser = tools())
            browser->openInBrowser(address);
    };
    Program::ShowNotices = [] {
        if (BrowserTools* browser = tools())
            browser->showNotices();
    };
}

void endProgram()
{
    if (BrowserTools* browser = loadedTools())
        browser->endProgram();
}

} // namespace BrowserLibrary
