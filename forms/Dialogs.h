#pragma once

#include "kit/KitExport.h"

#include "common/MsgStyle.h"

#include <QString>
#include <optional>

class QWidget;

// Every message box, input box and beep of both programs goes through the one
// Dialogs service, so a test can replace it with a recorder of scripted answers
// and nothing ever blocks on a modal window. What a box looks like and answers
// (MsgStyle, MsgResult) are plain values of common/MsgStyle.h.

class KVT_KIT_EXPORT Dialogs {
public:
    virtual ~Dialogs() = default;

    // A message box; returns the button the user chose. Closing the box (Escape,
    // close box) answers Cancel where there is one, else No or Abort, else the
    // only button. The text is plain text; CR LF breaks its lines.
    virtual MsgResult message(const QString& text, const MsgStyle& style, const QString& title) = 0;
    // One-line input box, as wide as the classic one (360 pixels, so that a
    // web address can be read; a longer text scrolls); std::nullopt when the
    // user cancels.
    virtual std::optional<QString> input(const QString& prompt, const QString& title,
                                         const QString& defaultText) = 0;
    // A save-file box that starts at suggestedPath (its folder and its file
    // name); the chosen path, or std::nullopt when the user cancels. The box
    // belongs to its owner window and blocks nothing else: the rest of the
    // program stays in use, and the owner may end the box (as a cancel) by
    // rejecting its child dialogs, as a window does when it closes.
    // Without a service that answers it (a stand-in of a test or a tool),
    // every save is cancelled, so nothing is ever written unasked.
    virtual std::optional<QString> saveFile(const QString& title, const QString& suggestedPath,
                                            QWidget* owner);
    virtual void beep() = 0;

    // The service in force. Until something is installed, the real boxes are used.
    static Dialogs& current();
    // Installs a replacement (not owned); nullptr restores the real boxes.
    static void install(Dialogs* replacement);
};
