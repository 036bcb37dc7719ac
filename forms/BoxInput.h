#pragma once

#include "kit/KitExport.h"

#include "forms/KeyTracker.h"

#include <QClipboard>
#include <QObject>

#include <functional>

class QEvent;
class QFocusEvent;
class QInputMethodEvent;
class QKeyEvent;
class QLineEdit;
class QMenu;

// The key signals of a single-line box, and the ways text reaches it other
// than typed keys, led through the same hooks so that a window's input guards
// hold for them as they do for typing. TextBox and EditableCombo each keep one
// for their line edit and hand it their key and focus events.
//
// - A key press raises KeyDown, then KeyPress for a key that types a
//   character; a KeyPress handler that sets the character to 0 drops the key.
//   A release raises KeyUp only when its press went down in this box, and
//   leaving the box forgets the keys held; LostFocus follows, unless only the
//   window lost the focus or a popup took it for a while.
// - Text the user brings in passes KeyPress character by character, as typed
//   characters do, and a character set to 0 stays out: a paste from the
//   clipboard (Ctrl+V, Shift+Insert, the context menu), from the X11
//   selection (the middle button, on platforms that have a selection), a
//   drop and an input-method commit. What the box's text rules drop (line
//   breaks, characters GBK lacks) and control characters other than the tab
//   are left out before that.
// - An edit that no key of the box brings to an end is followed by
//   KeyUp(0, Qt::NoModifier), the release that typing would have raised:
//   everything above but the keyboard's paste (whose own key comes up), and
//   the context menu's cut, delete, undo and redo. It comes only when the
//   text was edited, after the edit is complete, so a handler may set the
//   box's text.
class KVT_KIT_EXPORT BoxInput : public QObject {
public:
    // The box's signals, raised through these.
    struct Hooks {
        std::function<void(int key, Qt::KeyboardModifiers shift)> keyDown;
        std::function<void(int& keyAscii)> keyPress;
        std::function<void(int key, Qt::KeyboardModifiers shift)> keyUp;
        std::function<void()> lostFocus;
    };
    // The hooks of a box with the signals KeyDown, KeyPress, KeyUp, LostFocus.
    template <class Box> static Hooks signalsOf(Box* box)
    {
        return {[box](int key, Qt::KeyboardModifiers shift) { emit box->KeyDown(key, shift); },
                [box](int& keyAscii) { emit box->KeyPress(keyAscii); },
                [box](int key, Qt::KeyboardModifiers shift) { emit box->KeyUp(key, shift); },
                [box] { emit box->LostFocus(); }};
    }

    // Watches the line edit (the box itself or the combo's edit part).
    BoxInput(QLineEdit* edit, Hooks hooks);

    // For the box's key press: KeyDown and KeyPress. Returns true when the
    // key is used up (dropped by KeyPress, or a paste made through KeyPress);
    // otherwise the box handles the key as usual.
    bool keyPress(QKeyEvent* event);
    // For the box's key release, before its own handling.
    void keyRelease(QKeyEvent* event);
    // For the box's focus-out: the box's own handling (base), then LostFocus.
    void focusOut(QFocusEvent* event, const std::function<void(QFocusEvent*)>& base);

    // For the box's input-method event: the commit through KeyPress, handed
    // to the box's own handling (base), then KeyUp.
    void inputMethod(QInputMethodEvent* event, const std::function<void(QInputMethodEvent*)>& base);

    // What of the text would reach the box if the user brought it in now.
    QString typed(const QString& text) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool pasteKey(QKeyEvent* event);
    void paste(QClipboard::Mode mode);
    bool drop(QEvent* event);
    void routeMenu(QMenu* menu);
    // Raises KeyUp when the text was edited since the last call.
    void endOfEdit();

    QLineEdit* m_edit;
    Hooks m_hooks;
    KeyTracker m_keys;
    bool m_edited = false;
};
