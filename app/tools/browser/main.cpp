#include "app/tools/browser/ProgramLink.h"
#include "app/tools/browser/WebWindows.h"
#include "app/tools/weblines/WebLines.h"
#include "common/LockWaitEvents.h"
#include "common/ProgramIcon.h"
#include "common/QtChineseTexts.h"
#include "common/WindowSystem.h"
#include "forms/DesktopUrlOpener.h"
#include "forms/FormRegistry.h"
#include "forms/FormStyle.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QLoggingCategory>
#include <QStringList>
#include <cstdio>

// KVTweb, the program of KVT2012's web windows, started by KVT2012 on the
// first use of a web window and serving its requests until KVT2012 asks for
// its end or ends itself (app/tools/browser/ProgramLink.h). Its one
// argument names the lines KVT2012 speaks (app/tools/weblines/WebLines.h); its files are
// KVT2012's, in the same program folder.
int main(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (!WebLines::callerSpeaksThisInterface(arguments)) {
        // A KVT2012 of another build: it tells its player that KVTweb cannot run.
        std::fprintf(stderr, "KVTweb: the caller does not speak %s\n", WebLines::Interface);
        return 2;
    }
    const ProgramLink::Descriptors descriptors = ProgramLink::takeStandardStreams();
    PreferX11UnderWayland();
    // The engine reports its set-up at every start, and that its sandbox is
    // off when the user turned it off: nothing for a player's terminal.
    // (QT_LOGGING_RULES still turns them on.)
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false\ndefault.info=false"));
    // Nor the lines its own processes log, fatal ones excepted: they tell of
    // its inner working (a GPU command buffer it failed to make and made
    // again, a cache folder), a bare web view prints them too, and a player
    // can do nothing about them. Flags of the user's own that set a log
    // level are left as they are.
    QByteArray engineFlags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!engineFlags.contains("--log-level") && !engineFlags.contains("--enable-logging"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", engineFlags.append(" --log-level=3").trimmed());
    // The engine's processes run from our program beside this one, which
    // gives the pages' renderers the font configuration before their sandbox
    // (process/main.cpp). A program the user named stays.
    const QString engineProcess =
        QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath() + QStringLiteral("/KVTwebProcess");
    if (!qEnvironmentVariableIsSet("QTWEBENGINEPROCESS_PATH") && QFileInfo(engineProcess).isExecutable())
        qputenv("QTWEBENGINEPROCESS_PATH", QFile::encodeName(engineProcess));
    // The web engine needs shared OpenGL contexts set before the application object.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    InstallQtChineseTexts();
    InstallLockWaitEvents();
    InstallDesktopUrlOpener();
    FormStyle::install(app);
    QApplication::setWindowIcon(QIcon(ProgramIconPath()));
    // The program lives as long as KVT2012, with or without a window.
    QApplication::setQuitOnLastWindowClosed(false);

    WebWindows windows;
    ProgramLink link(windows, descriptors);
    // Every event loop ends, a message box's that a page left open too; the
    // windows go after them, outside any handler.
    QObject::connect(&link, &ProgramLink::endRequested, &app, [] { QCoreApplication::exit(0); });
    const int code = QApplication::exec();
    FormRegistry::unloadAll();
    windows.endProgram();
    return code;
}
