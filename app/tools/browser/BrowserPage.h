#pragma once

#include "app/tools/browser/PageDialog.h"

#include <QWebEnginePage>
#include <QWebEngineView>

namespace Browser {
class IE;
}

// A page of the library's web views, on the rules any browser keeps for a
// web page:
// - its alerts, confirms and prompts are PageDialogs over its own browser
//   window only; from a few in a row on, the user may stop them for this
//   page (until the next page loads), after which a confirm is answered no
//   and a prompt cancelled without a box;
// - a request for a permission (location, notifications, camera,
//   microphone, the screen, the pointer) is answered no at once;
// - it reaches only web content: a navigation of the page or of a frame to
//   anything but http and https (qrc:, file:, data: ...) is refused, and so
//   is every request of the page for such content (WebOnlyRequests);
// - a new window only in answer to the user's click or key, and only for a
//   web address;
// - its console messages are dropped, and certificate errors are refused.
class BrowserPage : public QWebEnginePage {
    Q_OBJECT
public:
    BrowserPage(QWebEngineProfile* profile, QObject* parent);

    // The rule of a page's new-window request: a web address (or an empty
    // window the page fills itself) asked for by the user's gesture.
    static bool mayOpenWindow(const QWebEngineNewWindowRequest& request);

protected:
    void javaScriptAlert(const QUrl& securityOrigin, const QString& msg) override;
    bool javaScriptConfirm(const QUrl& securityOrigin, const QString& msg) override;
    bool javaScriptPrompt(const QUrl& securityOrigin, const QString& msg, const QString& defaultValue,
                          QString* result) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int lineNumber,
                                  const QString& sourceID) override;
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;

private:
    // Shows the box over the page's browser window; false when the user said
    // no, or when there is no box to show (dialogs stopped, no window).
    bool askUser(PageDialog::Kind kind, const QUrl& securityOrigin, const QString& msg,
                 const QString& defaultValue, QString* answer);

    int m_dialogsInRow = 0;
    bool m_dialogsStopped = false;
};

// The browser control of a browser window: no context menu on any page, and
// each new-window request of its pages that BrowserPage allows opens a new
// browser window (a popup); window.close() of a popup's page closes it as
// the user's close does.
class BrowserView : public QWebEngineView {
    Q_OBJECT
public:
    explicit BrowserView(QWidget* parent);
};
