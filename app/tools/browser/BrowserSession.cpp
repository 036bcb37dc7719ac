#include "app/tools/browser/BrowserSession.h"

#include "app/tools/browser/BrowserPage.h"
#include "app/tools/browser/Downloads.h"
#include "app/tools/browser/Edit.h"
#include "app/tools/browser/IE.h"
#include "app/tools/browser/WebOnlyRequests.h"
#include "common/WebAddress.h"
#include "platform/Environment.h"

#include <QCoreApplication>
#include <QList>
#include <QLocale>
#include <QPointer>
#include <QWebEngineDownloadRequest>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace {

using Browser::Edit;
using Browser::IE;

struct Session {
    QPointer<QWebEngineProfile> profile;
    QPointer<IE> shared;
    QPointer<Edit> editor;
    QList<QPointer<QObject>> webWindows;
    // The profile's: a new profile numbers its downloads afresh.
    QPointer<Browser::Downloads> downloads;
    std::function<void()> showAbout;
    Addresses::WebRoots roots;
    std::function<void()> minimiseMain;
    std::function<void()> restoreMain;
};

Session& session()
{
    static Session state;
    return state;
}

IE* windowOfPage(QWebEnginePage* page)
{
    const QWebEngineView* view = page ? QWebEngineView::forPage(page) : nullptr;
    return view ? qobject_cast<IE*>(view->window()) : nullptr;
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
        s.profile->setUrlRequestInterceptor(new WebOnlyRequests(s.profile));
        // Popups only in answer to the user's click or key: the engine itself
        // refuses a page's other window.open, before it makes anything for it
        // (BrowserPage::mayOpenWindow is the rule for what still comes).
        s.profile->settings()->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
        s.downloads = new Downloads(s.profile);
        QObject::connect(s.profile, &QWebEngineProfile::downloadRequested, s.profile,
                         &Browser::offerDownload);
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
    popup->OpenedByPage = true;
    popup->load();
    popup->show();
    return popup;
}

void routeNewWindowsToShared(QWebEnginePage* page)
{
    QObject::connect(page, &QWebEnginePage::newWindowRequested, page,
                     [](QWebEngineNewWindowRequest& request) {
                         if (!BrowserPage::mayOpenWindow(request))
                             return;
                         // Not opened in a window of its own: the shared window navigates
                         // there, keeping the pages it showed before.
                         openInBrowser(WebAddressText(request.requestedUrl()));
                     });
}

Downloads* downloads()
{
    profile();
    return session().downloads;
}

void offerDownload(QWebEngineDownloadRequest* request)
{
    if (downloads()->isKnown(request->id(), request->url())) {
        downloads()->takeAgain(request);
        return;
    }
    IE* window = windowOfPage(request->page());
    if (!window) {
        window = sharedWindow();
        window->show();
        window->raise();
    }
    window->OfferDownload(request);
}

void acceptDownload(QWebEngineDownloadRequest* request, const QString& path)
{
    downloads()->accept(request, path);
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

const Addresses::WebRoots& roots()
{
    return session().roots;
}

void setRoots(Addresses::WebRoots roots)
{
    session().roots = std::move(roots);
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
    // The downloads still running end with the profile, which cancels them:
    // the engine removes their unfinished files before the program ends, and
    // nothing is told.
    delete s.profile.data();
}

} // namespace Browser
