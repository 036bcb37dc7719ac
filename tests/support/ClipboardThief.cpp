/*
 * While the object lives, the clipboard's dataChanged signal writes theirs back over any non-empty
 * text that differs from it; the destructor disconnects.
 */
#include "tests/support/ClipboardThief.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QObject>

ClipboardThief::ClipboardThief(const QString& theirs)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    m_connection = QObject::connect(clipboard, &QClipboard::dataChanged, clipboard, [clipboard, theirs] {
        const QString now = clipboard->text();
        // Skipping theirs keeps its own setText, which raises dataChanged again, from looping.
        if (!now.isEmpty() && now != theirs)
            clipboard->setText(theirs);
    });
}

ClipboardThief::~ClipboardThief()
{
    QObject::disconnect(m_connection);
}
