#pragma once

#include <QDialog>
#include <QUrl>

class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;

// The box of a page's alert, confirm or prompt. Its title names the web
// site the text comes from, never the page's own title, so no page can dress
// its text as one of the program's boxes. From a few boxes of one page in a
// row on, it offers to stop that page's boxes (StopDialogs).
//
// It belongs to its browser window and blocks nothing by itself: the window
// keeps its own page and menus from input while the box is up (IE::
// RunOverWindow), and a close of the window rejects it.
class PageDialog : public QDialog {
    Q_OBJECT
public:
    enum class Kind { Alert, Confirm, Prompt };

    PageDialog(QWidget* window, Kind kind, const QUrl& securityOrigin, const QString& text,
               const QString& defaultValue, bool offerStop);

    QLabel* Message;
    QLineEdit* Answer;      // shown for a prompt only
    QCheckBox* StopDialogs; // shown when offered only
    QDialogButtonBox* Buttons;

    // Shows the box and waits, in a loop of its own, until it is answered,
    // rejected or deleted. True when it was accepted.
    bool ask();

    // "来自网页的消息 - host[:port]", or without the site when the origin has
    // no host.
    static QString titleFor(const QUrl& securityOrigin);
};
