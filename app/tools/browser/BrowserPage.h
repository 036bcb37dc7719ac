#pragma once

#include <QWebEnginePage>
#include <QWebEngineView>

class IE;

// A page of the library's web views: the engine's own dialogs go through the
// program's message boxes with the page's title, its console messages are
// dropped, and certificate errors are refused.
class BrowserPage : public QWebEnginePage {
    Q_OBJECT
public:
    BrowserPage(QWebEngineProfile* profile, QObject* parent);

protected:
    void javaScriptAlert(const QUrl& securityOrigin, const QString& msg) override;
    bool javaScriptConfirm(const QUrl& securityOrigin, const QString& msg) override;
    bool javaScriptPrompt(const QUrl& securityOrigin, const QString& msg, const QString& defaultValue,
                          QString* result) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int lineNumber,
                                  const QString& sourceID) override;
};

// The browser control of a browser window: no context menu on any page, and
// every new-window request of its pages (links with a target, window.open,
// of any window type) opens a new browser window.
class BrowserView : public QWebEngineView {
    Q_OBJECT
public:
    explicit BrowserView(QWidget* parent);

protected:
    QWebEngineView* createWindow(QWebEnginePage::WebWindowType type) override;
};
