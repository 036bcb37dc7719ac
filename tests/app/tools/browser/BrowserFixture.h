#pragma once

#include "app/ProgramLinks.h"
#include "app/tools/WebProgram.h"
#include "app/tools/browser/BrowserSession.h"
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
// windows of this process behind the fixture's links (OpenInBrowser and
// ShowNotices), as KVTweb has them behind KVT2012's requests, and
// the end of every web window after each test. The web engine loads pages on
// its own: the tests wait for its signals (a title, an address), with a
// generous limit, never for time.
namespace BrowserTest {

// Generous: the first page of a process starts the engine.
constexpr int PageWait = 60000;

struct Fixture {
    std::unique_ptr<ProgramLinks> links;
    std::unique_ptr<FakeEnvironment> env;
    std::unique_ptr<DialogRecorder> dialogs;
    std::unique_ptr<WebServer> server;
    std::unique_ptr<WebWindows> windows;
    int aboutShown = 0;

    void start()
    {
        links = std::make_unique<ProgramLinks>();
        env = std::make_unique<FakeEnvironment>();
        dialogs = std::make_unique<DialogRecorder>();
        server = std::make_unique<WebServer>();
        links->Roots = {server->root(), server->root()};
        Browser::setRoots(links->Roots);
        windows = std::make_unique<WebWindows>();
        WebProgram::connectProgramHooks(*links, *windows);
        aboutShown = 0;
        links->ShowAbout = [this] { ++aboutShown; };
    }

    void end()
    {
        FormRegistry::unloadAll();
        endWebWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        windows.reset();
        // The session outlives the fixture: its roots go back to the built ones.
        Browser::setRoots({});
        server.reset();
        dialogs.reset();
        env.reset();
        links.reset();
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

// Waits until the page has run a script of its own: what the page did before
// has reached the program by then (its requests come in order).
inline bool pageAnswers(QWebEngineView* view)
{
    bool done = false;
    view->page()->runJavaScript(QStringLiteral("1"), [&done](const QVariant&) { done = true; });
    return QTest::qWaitFor([&done] { return done; }, PageWait);
}

// A page whose whole surface is one link: a click anywhere is a click on it.
// More body HTML may follow (scripts).
inline QByteArray linkPage(const QString& title, const QString& href, const QString& target,
                           const QString& moreBody = QString())
{
    return WebServer::titled(title, QStringLiteral("<a id=\"link\" href=\"%1\" target=\"%2\" "
                                                   "style=\"position:fixed;left:0;top:0;width:100%;"
                                                   "height:100%\">链接</a>")
                                            .arg(href, target) +
                                        moreBody);
}

// The user's click in the middle of the page (a gesture, as no script is).
inline bool clickPage(QWebEngineView* view)
{
    if (!pageAnswers(view))
        return false;
    QTest::mouseClick(view->focusProxy(), Qt::LeftButton, {}, view->rect().center());
    return true;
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
