#include "app/tools/browser/BrowserPage.h"

#include "app/tools/browser/BrowserSession.h"
#include "app/tools/browser/BrowserWindow.h"
#include "forms/Dialogs.h"

#include <QWebEngineCertificateError>

BrowserPage::BrowserPage(QWebEngineProfile* profile, QObject* parent) : QWebEnginePage(profile, parent)
{
    connect(this, &QWebEnginePage::certificateError, this,
            [](QWebEngineCertificateError error) { error.rejectCertificate(); });
}

void BrowserPage::javaScriptAlert(const QUrl&, const QString& msg)
{
    Dialogs::current().message(msg, MsgStyle{}, title());
}

bool BrowserPage::javaScriptConfirm(const QUrl&, const QString& msg)
{
    MsgStyle style;
    style.buttons = MsgButtons::OkCancel;
    return Dialogs::current().message(msg, style, title()) == MsgResult::Ok;
}

bool BrowserPage::javaScriptPrompt(const QUrl&, const QString& msg, const QString& defaultValue,
                                   QString* result)
{
    const std::optional<QString> answer = Dialogs::current().input(msg, title(), defaultValue);
    if (!answer)
        return false;
    *result = *answer;
    return true;
}

void BrowserPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int, const QString&)
{}

BrowserView::BrowserView(QWidget* parent) : QWebEngineView(parent)
{
    setPage(new BrowserPage(Browser::profile(), this));
    setContextMenuPolicy(Qt::NoContextMenu);
}

QWebEngineView* BrowserView::createWindow(QWebEnginePage::WebWindowType)
{
    return Browser::openPopupWindow()->IE1;
}
