#pragma once

#include "kit/KitExport.h"

#include <QColor>
#include <QComboBox>

class BoxInput;
class BoxTextValidator;

// The classic editable combo box: a text box with a list to pick from.
//
// - Change is raised on every change of the text: typing, a pick from the
//   list, clear() of a non-empty text, and setText, which raises it even when
//   the box already holds that text (a window loading a record runs each box's
//   change handling for every value it sets).
// - Click is raised for a pick from the list by the user, after the Change of
//   the new text. Code never raises Click.
// - addItem/addItems append silently and leave the text as it is (a QComboBox
//   would put its first item into the empty box); clear() empties the list
//   and the text. Typed text is never added to the list and never completed
//   from it, and Return or leaving the box does not pick the item it names.
// - Text rules, maximum length and the key signals KeyDown, KeyPress
//   (keyAscii, 0 drops the key) and KeyUp (only for a release whose press
//   went down in this box) as for TextBox, also for what is pasted, dropped
//   or committed by an input method (BoxInput).
// - The mouse wheel over the box changes nothing (a QComboBox steps through
//   its items and reports a pick).
//
//     connect(zhiye, &EditableCombo::Change, this, &KVT_data::zhiye_Change);
//     connect(zhiye, &EditableCombo::Click, this, &KVT_data::zhiye_Click);
//     connect(zhiye, &EditableCombo::KeyUp, this, &KVT_data::zhiye_KeyUp);
class KVT_KIT_EXPORT EditableCombo : public QComboBox {
    Q_OBJECT
public:
    explicit EditableCombo(QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);

    void addItem(const QString& text);
    void addItems(const QStringList& texts);
    void clear();
    int listCount() const { return count(); }

    int maxLength() const;
    void setMaxLength(int characters);

    void setForeColor(const QColor& colour);
    void setBackColor(const QColor& colour);
    void setFontBold(bool on);

    void setCurrentIndex(int) = delete;
    void setCurrentText(const QString&) = delete;
    void setEditText(const QString&) = delete;

signals:
    void Change();
    void Click();
    void KeyDown(int key, Qt::KeyboardModifiers shift);
    void KeyUp(int key, Qt::KeyboardModifiers shift);
    void KeyPress(int& keyAscii);
    void LostFocus();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void textWasChanged(const QString& text);
    void setBoxText(const QString& text);

    BoxTextValidator* m_validator;
    BoxInput* m_input = nullptr;
    bool m_changeSeen = false;
};
