#pragma once

#include "app/Program.h"
#include "app/tools/WebProgram.h"
#include "app/tools/browser/WebWindows.h"
#include "common/Addresses.h"
#include "forms/Form.h"
#include "forms/FormRegistry.h"
#include "tests/support/DialogRecorder.h"
#include "tests/support/FakeEnvironment.h"
#include "tests/support/OffscreenWarnings.h"
#include "tests/support/WebServer.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QWebEngineView>
#include <memory>

// What every test of the web windows needs: a program folder, the recorded
// dialogs, a local server that the forum and game roots point at, the web
// windows of this process behind Program::OpenInBrowser and
// Program::ShowNotices, as KVTweb has them behind KVT2012's requests, and
// the end of every web window after each test. The web engine loads pages on
// its own: the tests wait for its signals (a title, an address), with a
// generous limit, never for time.
namespace BrowserTest {

// Generous: the first page of a process starts the engine.
constexpr int PageWait = 60000;

struct Fixture {
    std::unique_ptr<FakeEnvironment> env;
    std::unique_ptr<DialogRecorder> dialogs;
    std::unique_ptr<WebServer> server;
    std::unique_ptr<WebWindows> windows;
    int aboutShown = 0;

    void start()
    {
        env = std::make_unique<FakeEnvironment>();
        dialogs = std::make_unique<DialogRecorder>();
        server = std::make_unique<WebServer>();
        Addresses::SetForumRoot(server->root());
        Addresses::SetGameRoot(server->root());
        windows = std::make_unique<WebWindows>();
        WebProgram::connectProgramHooks(*windows);
        aboutShown = 0;
        Program::ShowAbout = [this] { ++aboutShown; };
    }

    void end()
    {
        FormRegistry::unloadAll();
        endWebWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Program::ShowAbout = [] {};
        Program::OpenInBrowser = [](const QString&) {};
        Program::ShowNotices = [] {};
        windows.reset();
        Addresses::SetForumRoot(QString::fromLatin1(Addresses::ForumHomeAddress));
        Addresses::SetGameRoot(QString::fromLatin1(Addresses::GameHomeAddress));
        server.reset();
        dialogs.reset();
        env.reset();
    }

    // The end of the program's web windows, as KVTweb's end has it: every
    // web view and the profile go.
    void endWebWindows() { windows->endProgram(); }

    QString settingsFile() const { return env->folder().filePath(QStringLiteral("KVTconfig.ini")); }
};

// The loaded browser windows in load order (the shared one is the first
// opened by a link; popups follow).
inline QList<Form*> browserWindows()
{
    QList<Form*> windows;
    for (Form* form : FormRegistry::loaded())
        if (form->objectName() == QLatin1String("IE"))
            windows << form;
    return windows;
}

inline QWebEngineView* viewOf(QWidget* window)
{
    return window ? window->findChild<QWebEngineView*>(QStringLiteral("IE1")) : nullptr;
}

inline QAction* entryOf(QWidget* window, const char* name)
{
    return window->findChild<QAction*>(QLatin1String(name));
}

inline int webViewCount()
{
    int count = 0;
    for (QWidget* widget : QApplication::allWidgets())
        if (qobject_cast<QWebEngineView*>(widget))
            ++count;
    return count;
}

} // namespace BrowserTest

// The engine needs shared OpenGL contexts set before the application object,
// and no sandbox (the tests run as root in CI).
#define KVT_BROWSER_TEST_MAIN(TestClass)                                                                     \
    int main(int argc, char* argv[])                                                                         \
    {                                                                                                        \
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");                                                         \
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);                                          \
        QApplication app(argc, argv);                                                                        \
        OffscreenWarnings::silence();                                                                        \
        TestClass test;                                                                                      \
        return QTest::qExec(&test, argc, argv);                                                              \
    }
