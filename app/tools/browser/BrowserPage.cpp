/*
 * Gives the library's web pages a browser's rules for web content. The constructor refuses
 * certificate errors, permissions and the other requests as they come, and resets the dialog count
 * on each load. Every alert, confirm and prompt passes through askUser, which counts them and
 * shows a PageDialog over the page's IE window. Navigations and new windows share one scheme test.
 * BrowserView installs a BrowserPage, opens allowed window requests in a new popup, and queues a
 * popup's unload on window.close.
 */
#include "app/tools/browser/BrowserPage.h"

#include "app/tools/browser/BrowserSession.h"
#include "app/tools/browser/IE.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QWebEngineCertificateError>
#include <QWebEngineFileSystemAccessRequest>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineQuotaRequest>
#include <QWebEngineRegisterProtocolHandlerRequest>

namespace {

// From this many boxes of one page in a row on, the box offers to stop them.
constexpr int DialogsBeforeStopOffer = 2;

// Only http and https count, so ftp:, file: or data: give false.
bool isWebScheme(const QUrl& url)
{
    const QString scheme = url.scheme();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

// An empty document reaches nothing outside the page.
bool isEmptyDocument(const QUrl& url)
{
    return url.isEmpty() || url == QUrl(QStringLiteral("about:blank")) ||
           url == QUrl(QStringLiteral("about:srcdoc"));
}

} // namespace

BrowserPage::BrowserPage(QWebEngineProfile* profile, QObject* parent) : QWebEnginePage(profile, parent)
{
    // Every certificate error is rejected without asking, so a page with a bad certificate does
    // not load.
    connect(this, &QWebEnginePage::certificateError, this,
            [](QWebEngineCertificateError error) { error.rejectCertificate(); });
    // A request that nobody answers leaves the page waiting for ever.
    connect(this, &QWebEnginePage::featurePermissionRequested, this,
            [this](const QUrl& origin, QWebEnginePage::Feature feature) {
                setFeaturePermission(origin, feature, QWebEnginePage::PermissionDeniedByUser);
            });
    connect(this, &QWebEnginePage::fileSystemAccessRequested, this,
            [](QWebEngineFileSystemAccessRequest request) { request.reject(); });
    connect(this, &QWebEnginePage::quotaRequested, this,
            [](QWebEngineQuotaRequest request) { request.reject(); });
    connect(this, &QWebEnginePage::registerProtocolHandlerRequested, this,
            [](QWebEngineRegisterProtocolHandlerRequest request) { request.reject(); });
    // A new page: its dialogs are counted, and may be stopped, afresh.
    connect(this, &QWebEnginePage::loadStarted, this, [this] {
        m_dialogsInRow = 0;
        m_dialogsStopped = false;
    });
}

// The user's gesture comes first: https pages and about:blank then pass, while a file: address
// fails even after a click.
bool BrowserPage::mayOpenWindow(const QWebEngineNewWindowRequest& request)
{
    return request.isUserInitiated() &&
           (isWebScheme(request.requestedUrl()) || isEmptyDocument(request.requestedUrl()));
}

bool BrowserPage::askUser(PageDialog::Kind kind, const QUrl& securityOrigin, const QString& msg,
                          const QString& defaultValue, QString* answer)
{
    // Once stopped, every call answers false without a box: a confirm reads as no, a prompt as
    // cancelled, and answer is left as it was.
    if (m_dialogsStopped)
        return false;
    // With no view, or a window that is not a loaded IE, there is no box, and the call returns
    // false before counting.
    const QWebEngineView* view = QWebEngineView::forPage(this);
    auto* window = view ? qobject_cast<Browser::IE*>(view->window()) : nullptr;
    if (!window || !window->isLoaded())
        return false;
    ++m_dialogsInRow;
    // With DialogsBeforeStopOffer at 2, the count reaches 1 and then 2 with no stop option, and 3
    // and later offer it.
    const bool offerStop = m_dialogsInRow > DialogsBeforeStopOffer;
    bool accepted = false;
    window->RunOverWindow([&] {
        auto* box = new PageDialog(window, kind, securityOrigin, msg, defaultValue, offerStop);
        // The box may be deleted while ask() runs, for example by its window's close, and the
        // guard stops any use of it after that.
        QPointer<PageDialog> alive(box);
        accepted = box->ask();
        if (!alive)
            return;
        if (accepted && answer)
            *answer = box->Answer->text();
        // Only an answered box stops the page's dialogs: one that its
        // window's close rejected has nobody left to ask.
        if (offerStop && box->StopDialogs->isChecked() && window->isLoaded())
            m_dialogsStopped = true;
        // Deleted as soon as it has been read, so no box outlives its one question.
        delete box;
    });
    return accepted;
}

void BrowserPage::javaScriptAlert(const QUrl& securityOrigin, const QString& msg)
{
    askUser(PageDialog::Kind::Alert, securityOrigin, msg, QString(), nullptr);
}

bool BrowserPage::javaScriptConfirm(const QUrl& securityOrigin, const QString& msg)
{
    return askUser(PageDialog::Kind::Confirm, securityOrigin, msg, QString(), nullptr);
}

bool BrowserPage::javaScriptPrompt(const QUrl& securityOrigin, const QString& msg,
                                   const QString& defaultValue, QString* result)
{
    return askUser(PageDialog::Kind::Prompt, securityOrigin, msg, defaultValue, result);
}

// Console messages are dropped, since the override does nothing.
void BrowserPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int, const QString&)
{}

// Main frames and subframes of every navigation type pass the same test: about:blank loads, while
// a qrc: or file: link does not.
bool BrowserPage::acceptNavigationRequest(const QUrl& url, NavigationType, bool)
{
    return isWebScheme(url) || isEmptyDocument(url);
}

BrowserView::BrowserView(QWidget* parent) : QWebEngineView(parent)
{
    // The page lives under the view and uses the shared profile, which Browser::profile() makes on
    // first use.
    auto* page = new BrowserPage(Browser::profile(), this);
    setPage(page);
    setContextMenuPolicy(Qt::NoContextMenu);
    connect(page, &QWebEnginePage::newWindowRequested, this, [](QWebEngineNewWindowRequest& request) {
        // Refused: the page's window.open gets no window.
        if (!BrowserPage::mayOpenWindow(request))
            return;
        // The new content goes into the popup's own IE1 page rather than a fresh page.
        request.openIn(Browser::openPopupWindow()->IE1->page());
    });
    connect(page, &QWebEnginePage::windowCloseRequested, this, [this] {
        auto* window = qobject_cast<Browser::IE*>(this->window());
        // Only a popup closes itself, and window.close from any other window's page is ignored.
        if (!window || !window->OpenedByPage)
            return;
        // After the engine's call: the close deletes this page.
        QMetaObject::invokeMethod(
            window, [window] { window->unload(); }, Qt::QueuedConnection);
    });
}
