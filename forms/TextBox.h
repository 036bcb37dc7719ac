#pragma once

#include "kit/KitExport.h"

#include <QColor>
#include <QLineEdit>

class BoxInput;
class BoxTextValidator;

// The classic single-line text box.
//
// - Change is raised on every change of the text, by the user or by code, and
//   setText raises it even when the box already holds that text: a window that
//   loads a record runs each box's change handling for every value it sets.
//   (QLineEdit::setText, called through a QLineEdit pointer, would not.)
// - Only single-line text GBK can hold gets in (BoxTextValidator); pasted
//   line breaks are dropped.
// - setMaxLength counts characters; 0 is no limit. It limits the user only:
//   a longer text set by code is kept whole.
// - Keys: KeyDown(key, shift) for every key that goes down in the box;
//   KeyPress(keyAscii) for a key that types a character (8 Backspace, 13 Enter,
//   22 Ctrl+V; arrows and Delete type nothing), before the box takes it: a
//   handler that sets keyAscii to 0 drops the key. Other values than 0 are
//   not substituted. KeyUp(key, shift) only for a release whose press went
//   down in this box (not the release of the Tab that brought the focus here).
// - What the user brings in by other ways meets the same hooks (BoxInput):
//   pasted, dropped and input-method text passes KeyPress character by
//   character, and an edit that no key of the box ends (a paste from the
//   context menu or the middle button, a drop, a commit, the menu's cut,
//   delete, undo and redo) is followed by KeyUp(0, Qt::NoModifier).
// - LostFocus when the focus moves to another control of the window (not when
//   the window itself loses the focus); DblClick on a left double-click.
// - setLocked(true) makes it read-only (the text can still be selected).
//
//     connect(Text_Srjy, &TextBox::Change, this, &SJzs::Text_Srjy_Change);
//     connect(Text_Srjy, &TextBox::KeyPress, this, &SJzs::Text_Srjy_KeyPress);  // (int& keyAscii)
class KVT_KIT_EXPORT TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr);

    void setText(const QString& text);

    int maxLength() const;
    void setMaxLength(int characters);

    bool locked() const { return isReadOnly(); }
    void setLocked(bool on) { setReadOnly(on); }

    QColor foreColor() const;
    void setForeColor(const QColor& colour);
    QColor backColor() const;
    void setBackColor(const QColor& colour);

    void setFontBold(bool on);
    void setFontUnderline(bool on);
    void setFontSize(qreal points);

signals:
    void Change();
    void KeyDown(int key, Qt::KeyboardModifiers shift);
    void KeyUp(int key, Qt::KeyboardModifiers shift);
    void KeyPress(int& keyAscii);
    void DblClick();
    void LostFocus();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void textWasChanged(const QString& text);

    BoxTextValidator* m_validator;
    BoxInput* m_input;
    bool m_changeSeen = false;
};
