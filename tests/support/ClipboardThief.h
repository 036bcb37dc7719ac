#pragma once

#include <QMetaObject>
#include <QString>

// Another program that takes the clipboard back as soon as a text of ours
// arrives, while this object lives: a copy then finds someone else's text
// on the clipboard, as when a clipboard manager or a remote desktop holds it.
//
//     {
//         const ClipboardThief thief;
//         Pointer::click(main->Tip, Qt::RightButton);  // the copy fails
//     }
class ClipboardThief {
public:
    explicit ClipboardThief(const QString& theirs = QStringLiteral("别的程序的内容"));
    ~ClipboardThief();
    ClipboardThief(const ClipboardThief&) = delete;
    ClipboardThief& operator=(const ClipboardThief&) = delete;

private:
    QMetaObject::Connection m_connection;
};
