/*
 * Puts text on the clipboard, checks that it arrived and reports either outcome in a message box.
 */
#include "app/ClipboardCopy.h"

#include "app/core/MessageTexts.h"
#include "forms/Dialogs.h"

#include <QClipboard>
#include <QGuiApplication>

bool CopyToClipboard(const QString& text, const QString& confirmation)
{
    bool copied = false;
    if (QClipboard* clipboard = QGuiApplication::clipboard()) {
        clipboard->clear();
        clipboard->setText(text);
        // With no clipboard object, or when read-back text differs, for instance because another
        // program took the clipboard, the copy counts as failed.
        copied = clipboard->text() == text;
    }
    if (copied)
        Dialogs::current().message(confirmation, {MsgButtons::Ok, MsgIcon::Information, 1}, MainBoxTitle());
    else
        Dialogs::current().message(ClipboardCopyFailedMessage(), {MsgButtons::Ok, MsgIcon::Exclamation, 1},
                                   MainBoxTitle());
    return copied;
}

QString ClipboardCopyFailedMessage()
{
    return QStringLiteral("复制失败！剪贴板正被其他程序占用，请稍后再试。");
}
