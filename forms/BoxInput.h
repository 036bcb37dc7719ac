#pragma once

#include <QClipboard>
#include <QObject>

#include <functional>

class QEvent;
class QInputMethodEvent;
class QKeyEvent;
class QLineEdit;
class QMenu;

// The ways text reaches a single-line box other than typed keys, led through
// the box's key hooks so that a window's input guards hold for them as they
// do for typing. TextBox and EditableCombo each keep one for their line edit.
//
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
class BoxInput : public QObject {
public:
    using KeyPressHook = std::function<void(int& keyAscii)>;
    using KeyUpHook = std::function<void()>;

    // Watches the line edit (the box itself or the combo's edit part).
    BoxInput(QLineEdit* edit, KeyPressHook keyPress, KeyUpHook keyUp);

    // For the box's key press, after its KeyPress: when the key pastes,
    // pastes through KeyPress and returns true; otherwise returns false and
    // the box handles the key as usual.
    bool pasteKey(QKeyEvent* event);

    // For the box's input-method event: the commit through KeyPress, handed
    // to the box's own handling (base), then KeyUp.
    void inputMethod(QInputMethodEvent* event, const std::function<void(QInputMethodEvent*)>& base);

    // What of the text would reach the box if the user brought it in now.
    QString typed(const QString& text) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void paste(QClipboard::Mode mode);
    bool drop(QEvent* event);
    void routeMenu(QMenu* menu);
    // Raises KeyUp when the text was edited since the last call.
    void endOfEdit();

    QLineEdit* m_edit;
    KeyPressHook m_keyPress;
    KeyUpHook m_keyUp;
    bool m_edited = false;
};
