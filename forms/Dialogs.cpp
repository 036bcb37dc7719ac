#include "forms/Dialogs.h"

#include <QApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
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

class RealDialogs final : public Dialogs {
public:
    MsgResult message(const QString& text, const MsgStyle& style, const QString& title) override
    {
        QMessageBox box(iconOf(style.icon), title, shownText(text), QMessageBox::NoButton,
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
