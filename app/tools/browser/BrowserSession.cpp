#include "app/tools/browser/BrowserSession.h"

#include "app/tools/browser/BookmarkEditor.h"
#include "app/tools/browser/BrowserWindow.h"
#include "platform/Environment.h"

#include <QCoreApplication>
#include <QList>
#include <QLocale>
#include <QPointer>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineProfile>
#include <QWebEngineView>

namespace {

struct Session {
    QPointer<QWebEngineProfile> profile;
    QPointer<IE> shared;
    QPointer<Edit> editor;
    QList<QPointer<QObject>> webWindows;
    std::function<void()> showAbout;
    std::function<void()> minimiseMain;
    std::function<void()> restoreMain;
};

Session& session()
{
    static Session state;
    return state;
}

} // namespace

namespace Browser {

QWebEngineProfile* profile()
{
    Session& s = session();
    if (!s.profile) {
        const QString folder = Environment::current().programFolder() + QStringLiteral("/KVTbrowser");
        // The program speaks Chinese whatever the system's language: the
        // engine takes its own pages' language (errors, dialogs) from the
        // default locale when it starts, which is now.
        QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
        // No parent: the profile outlives every window and goes in endProgram(),
        // after the last page, as the engine wants.
        s.profile = new QWebEngineProfile(QStringLiteral("KVTbrowser"));
        s.profile->setPersistentStoragePath(folder);
        s.profile->setCachePath(folder + QStringLiteral("/cache"));
        s.profile->setHttpCacheType(QWebEngineProfile::DiskHttpCache);
        s.profile->setPersistentCookiesPolicy(QWebEngineProfile::ForcePersistentCookies);
        s.profile->setHttpAcceptLanguage(QStringLiteral("zh-CN,zh"));
        // Every web view goes before the application object, also when the
        // program ends without closing its windows. The engine's own clean-up
        // is a post routine too, added with its first profile: the routines
        // run last added first, so this one runs before it.
        static const bool cleanUpAdded = [] {
            qAddPostRoutine([] { endProgram(); });
            return true;
        }();
        Q_UNUSED(cleanUpAdded);
    }
    return s.profile;
}

IE* existingSharedWindow()
{
    IE* shared = session().shared.data();
    return shared && shared->isLoaded() ? shared : nullptr;
}

IE* sharedWindow()
{
    if (IE* shared = existingSharedWindow())
        return shared;
    auto* shared = new IE;
    session().shared = shared;
    shared->load();
    return shared;
}

void forgetSharedWindow(const IE* window)
{
    if (session().shared.data() == window)
        session().shared = nullptr;
}

void openInBrowser(const QString& address)
{
    IE* shared = sharedWindow();
    shared->show();
    shared->raise();
    shared->Navigate(address);
}

IE* openPopupWindow()
{
    auto* popup = new IE;
    popup->load();
    popup->show();
    return popup;
}

void routeNewWindowsToShared(QWebEnginePage* page)
{
    QObject::connect(page, &QWebEnginePage::newWindowRequested, page,
                     [](QWebEngineNewWindowRequest& request) {
                         // Not opened in a window of its own: the shared window navigates
                         // there, keeping the pages it showed before.
                         openInBrowser(request.requestedUrl().toString());
                     });
}

void showBookmarkEditor()
{
    Session& s = session();
    if (!s.editor || !s.editor->isLoaded()) {
        s.editor = new Edit;
        s.editor->load();
    }
    s.editor->show();
    s.editor->raise();
}

void closeBookmarkEditor()
{
    if (Edit* editor = session().editor.data())
        editor->unload();
}

void setShowAbout(std::function<void()> show)
{
    session().showAbout = std::move(show);
}

void showAbout()
{
    if (session().showAbout)
        session().showAbout();
}

void setMainWindowHooks(std::function<void()> minimise, std::function<void()> restore)
{
    session().minimiseMain = std::move(minimise);
    session().restoreMain = std::move(restore);
}

void minimiseMainWindow()
{
    if (session().minimiseMain)
        session().minimiseMain();
}

void restoreMainWindow()
{
    if (session().restoreMain)
        session().restoreMain();
}

QString settingsFile()
{
    return Environment::current().programFolder() + QStringLiteral("/KVTconfig.ini");
}

void addWebWindow(QObject* window)
{
    session().webWindows.append(QPointer<QObject>(window));
}

void endProgram()
{
    Session& s = session();
    // Windows still loaded are unloaded first (their closes save), then every
    // window with web views goes at once, not at a later turn of the event
    // loop that may never come, and the profile only after its last page.
    if (Edit* editor = s.editor.data())
        delete editor;
    const QList<QPointer<QObject>> windows = s.webWindows;
    s.webWindows.clear();
    for (const QPointer<QObject>& window : windows) {
        if (auto* form = qobject_cast<Form*>(window.data()))
            form->unload();
    }
    for (const QPointer<QObject>& window : windows)
        delete window.data();
    s.shared = nullptr;
    delete s.profile.data();
}

} // namespace Browser
