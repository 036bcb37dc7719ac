#pragma once

#include "common/MessageStyle.h"

#include <QString>
#include <optional>

// Every message box, input box and beep of both programs goes through the one
// Dialogs service, so a test can replace it with a recorder of scripted answers
// and nothing ever blocks on a modal window. What a box looks like and answers
// (MsgStyle, MsgResult) are plain values of common/MessageStyle.h.

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // A message box; returns the button the user chose. Closing the box (Escape,
    // close box) answers Cancel where there is one, else No or Abort, else the
    // only button. The text is plain text; CR LF breaks its lines.
    virtual MsgResult message(const QString& text, const MsgStyle& style, const QString& title) = 0;
    // One-line input box; std::nullopt when the user cancels.
    virtual std::optional<QString> input(const QString& prompt, const QString& title,
                                         const QString& defaultText) = 0;
    virtual void beep() = 0;

    // The service in force. Until something is installed, the real boxes are used.
    static Dialogs& current();
    // Installs a replacement (not owned); nullptr restores the real boxes.
    static void install(Dialogs* replacement);
};
