/*
 * Builds the box for a web page's alert, confirm or prompt: an icon, the page's plain text, an
 * answer field for prompts, an optional check box, and OK plus Cancel for all but alerts. The
 * constructor only builds and lays out the widgets. ask() then shows the box and runs a local
 * event loop until the box finishes or is deleted, and the caller reads Answer and StopDialogs
 * afterwards.
 */
#include "app/tools/browser/PageDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// As wide as the program's input box, so an address in the text can be read.
constexpr int BoxWidth = 360;

} // namespace

PageDialog::PageDialog(QWidget* window, Kind kind, const QUrl& securityOrigin, const QString& text,
                       const QString& defaultValue, bool offerStop)
    : QDialog(window)
{
    setObjectName(QStringLiteral("PageDialog"));
    // The title is built from the origin's host and port only, so the page's text has no way into
    // it.
    setWindowTitle(titleFor(securityOrigin));
    setMinimumWidth(BoxWidth);

    auto* icon = new QLabel(this);
    const QStyle::StandardPixmap picture =
        kind == Kind::Alert ? QStyle::SP_MessageBoxInformation : QStyle::SP_MessageBoxQuestion;
    const int side = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(style()->standardIcon(picture, nullptr, this).pixmap(side, side));
    icon->setAlignment(Qt::AlignTop);

    Message = new QLabel(this);
    Message->setObjectName(QStringLiteral("Message"));
    // The page's text is shown as it is: never as rich text, never as links.
    Message->setTextFormat(Qt::PlainText);
    Message->setWordWrap(true);
    Message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Message->setText(text);

    Answer = new QLineEdit(this);
    Answer->setObjectName(QStringLiteral("Answer"));
    Answer->setText(defaultValue);
    // The field is always made and laid out, only hidden for alerts and confirms, so Answer is
    // never null.
    Answer->setVisible(kind == Kind::Prompt);

    StopDialogs = new QCheckBox(QStringLiteral("禁止此网页再显示对话框"), this);
    StopDialogs->setObjectName(QStringLiteral("StopDialogs"));
    StopDialogs->setVisible(offerStop);

    Buttons = new QDialogButtonBox(this);
    Buttons->setObjectName(QStringLiteral("Buttons"));
    Buttons->addButton(QDialogButtonBox::Ok)->setText(QStringLiteral("确定"));
    if (kind != Kind::Alert)
        Buttons->addButton(QDialogButtonBox::Cancel)->setText(QStringLiteral("取消"));
    connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* lines = new QVBoxLayout;
    lines->addWidget(Message);
    lines->addWidget(Answer);
    auto* top = new QHBoxLayout;
    top->addWidget(icon);
    top->addLayout(lines, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(StopDialogs);
    layout->addWidget(Buttons);

    // A prompt starts with its default text selected, so typing replaces it; the other kinds put
    // the focus on OK so the keyboard answers OK.
    if (kind == Kind::Prompt) {
        Answer->selectAll();
        Answer->setFocus();
    } else {
        Buttons->button(QDialogButtonBox::Ok)->setFocus();
    }
}

QString PageDialog::titleFor(const QUrl& securityOrigin)
{
    const QString title = QStringLiteral("来自网页的消息");
    const QString host = securityOrigin.host();
    if (host.isEmpty())
        return title;
    // QUrl::port() is -1 when the origin has none, giving the host alone. With port 8080 a host
    // becomes host:8080, and a host holding colons is bracketed first, as [host]:8080, so its
    // colons are not read as the port's.
    const QString site = securityOrigin.port() < 0
                             ? host
                             : (host.contains(u':') ? QStringLiteral("[%1]").arg(host) : host) +
                                   QStringLiteral(":%1").arg(securityOrigin.port());
    return title + QStringLiteral(" - ") + site;
}

bool PageDialog::ask()
{
    // The box may be deleted while the loop runs; the guard turns null then, so result() is never
    // called on a deleted object.
    QPointer<PageDialog> self(this);
    QEventLoop loop;
    connect(this, &QDialog::finished, &loop, &QEventLoop::quit);
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    show();
    raise();
    activateWindow();
    loop.exec();
    return self && result() == QDialog::Accepted;
}
