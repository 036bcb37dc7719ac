#include "forms/Dialogs.h"

#include "forms/FrameExtents.h"

#include <QApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QWindow>
#include <algorithm>
#include <vector>

namespace {

// The classic input box's width, about 360 pixels with its margins: an
// address fits, a longer one scrolls.
constexpr int InputLineWidth = 340;

struct ButtonChoice {
    QMessageBox::StandardButton button;
    MsgResult result;
};

std::vector<ButtonChoice> buttonsOf(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::Ok:
        return {{QMessageBox::Ok, MsgResult::Ok}};
    case MsgButtons::OkCancel:
        return {{QMessageBox::Ok, MsgResult::Ok}, {QMessageBox::Cancel, MsgResult::Cancel}};
    case MsgButtons::AbortRetryIgnore:
        return {{QMessageBox::Abort, MsgResult::Abort},
                {QMessageBox::Retry, MsgResult::Retry},
                {QMessageBox::Ignore, MsgResult::Ignore}};
    case MsgButtons::YesNoCancel:
        return {{QMessageBox::Yes, MsgResult::Yes},
                {QMessageBox::No, MsgResult::No},
                {QMessageBox::Cancel, MsgResult::Cancel}};
    case MsgButtons::YesNo:
        return {{QMessageBox::Yes, MsgResult::Yes}, {QMessageBox::No, MsgResult::No}};
    case MsgButtons::RetryCancel:
        return {{QMessageBox::Retry, MsgResult::Retry}, {QMessageBox::Cancel, MsgResult::Cancel}};
    }
    return {{QMessageBox::Ok, MsgResult::Ok}};
}

QMessageBox::Icon iconOf(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::Critical:
        return QMessageBox::Critical;
    case MsgIcon::Question:
        return QMessageBox::Question;
    case MsgIcon::Exclamation:
        return QMessageBox::Warning;
    case MsgIcon::Information:
        return QMessageBox::Information;
    case MsgIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// Texts join their lines with CR LF, as the files do; Qt would show the CR.
QString shownText(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// A message box at least as wide as its title needs in the window manager's
// title bar, which would otherwise cut it ("提…"). Qt sizes a box by its text
// and leaves its title 50 pixels of room beside it; a title bar also holds
// the window manager's buttons, and one that centres its title (openbox's
// does) needs their room on both sides. What the bar holds is the window
// manager's own, so the room is estimated from what it tells: the title in
// a bold face of the box's font (title bars set their titles bold, in about
// the window font's size), and three buttons on either side of it, each as
// wide as the bar is high (the bar's height is the frame's top less its
// border; without an answer, a line of that font and its padding).
class MessageBox final : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    bool event(QEvent* event) override
    {
        const bool handled = QMessageBox::event(event);
        // Qt sizes the box when it shows and when its layout changes.
        if (event->type() == QEvent::Show || event->type() == QEvent::LayoutRequest)
            widenForTitle(event->type() == QEvent::Show);
        return handled;
    }

private:
    int titleBarHeight()
    {
        if (!m_titleBar) {
            const std::optional<QMargins> frame = FrameExtents::beforeShow(windowHandle());
            m_titleBar = frame ? frame->top() - frame->left() : QFontMetrics(font()).height() + TitlePadding;
        }
        return *m_titleBar;
    }

    // On its show the box was just placed over its owner for its width:
    // it grows to both sides, so that it stays over it.
    void widenForTitle(bool showing)
    {
        if (windowTitle().isEmpty())
            return;
        QFont titleFont = font();
        titleFont.setBold(true);
        const int needed = QFontMetrics(titleFont).horizontalAdvance(windowTitle()) +
                           2 * ButtonsBesideTitle * titleBarHeight();
        if (width() >= needed)
            return;
        const int height =
            layout() && layout()->hasHeightForWidth()
                ? std::max(layout()->totalHeightForWidth(needed), layout()->totalMinimumSize().height())
                : this->height();
        const int grown = needed - width();
        setFixedSize(needed, height);
        if (showing) {
            const bool placedByCaller = testAttribute(Qt::WA_Moved);
            move(x() - grown / 2, y());
            setAttribute(Qt::WA_Moved, placedByCaller);
        }
    }

    static constexpr int ButtonsBesideTitle = 3;
    static constexpr int TitlePadding = 6;
    std::optional<int> m_titleBar;
};

class RealDialogs final : public Dialogs {
public:
    MsgResult message(const QString& text, const MsgStyle& style, const QString& title) override
    {
        MessageBox box(iconOf(style.icon), title, shownText(text), QMessageBox::NoButton,
                       QApplication::activeWindow());
        box.setTextFormat(Qt::PlainText);
        const auto choices = buttonsOf(style.buttons);
        for (const auto& choice : choices)
            box.addButton(choice.button);
        const size_t def = static_cast<size_t>(style.defaultButton - 1);
        if (def < choices.size())
            box.setDefaultButton(choices[def].button);
        for (const auto& choice : choices)
            if (choice.result == MsgResult::Cancel)
                box.setEscapeButton(choice.button);
        box.exec();
        const auto clicked = box.standardButton(box.clickedButton());
        for (const auto& choice : choices)
            if (choice.button == clicked)
                return choice.result;
        for (const auto& choice : choices)
            if (choice.result == MsgResult::Cancel)
                return MsgResult::Cancel;
        return choices.front().result;
    }

    std::optional<QString> input(const QString& prompt, const QString& title,
                                 const QString& defaultText) override
    {
        QInputDialog box(QApplication::activeWindow());
        box.setWindowTitle(title);
        box.setLabelText(shownText(prompt));
        // A prompt is plain text; QLabel would take one that looks like HTML as rich text.
        for (QLabel* label : box.findChildren<QLabel*>())
            label->setTextFormat(Qt::PlainText);
        box.setTextValue(defaultText);
        // The box takes its size from its layout: the line sets the width.
        if (auto* line = box.findChild<QLineEdit*>())
            line->setMinimumWidth(InputLineWidth);
        if (box.exec() != QDialog::Accepted)
            return std::nullopt;
        return box.textValue();
    }

    std::optional<QString> saveFile(const QString& title, const QString& suggestedPath,
                                    QWidget* owner) override
    {
        // Shown, not run modal: a modal box would hold every window of the
        // program, and its owner could not even be closed, until answered.
        const QFileInfo suggested(suggestedPath);
        QPointer<QFileDialog> box = new QFileDialog(owner, title, suggested.absolutePath());
        box->setAcceptMode(QFileDialog::AcceptSave);
        box->setFileMode(QFileDialog::AnyFile);
        box->selectFile(suggested.fileName());
        QEventLoop loop;
        QObject::connect(box, &QDialog::finished, &loop, &QEventLoop::quit);
        QObject::connect(box, &QObject::destroyed, &loop, &QEventLoop::quit);
        box->show();
        box->raise();
        box->activateWindow();
        loop.exec();
        if (!box)
            return std::nullopt;
        const bool accepted = box->result() == QDialog::Accepted && !box->selectedFiles().isEmpty();
        const QString chosen = accepted ? box->selectedFiles().constFirst() : QString();
        delete box.data();
        if (!accepted)
            return std::nullopt;
        return chosen;
    }

    void beep() override { QApplication::beep(); }
};

Dialogs* installed = nullptr;

} // namespace

std::optional<QString> Dialogs::saveFile(const QString&, const QString&, QWidget*)
{
    return std::nullopt;
}

Dialogs& Dialogs::current()
{
    static RealDialogs real;
    return installed ? *installed : real;
}

void Dialogs::install(Dialogs* replacement)
{
    installed = replacement;
}
