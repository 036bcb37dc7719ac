#include "forms/TextBox.h"

#include "forms/BoxInput.h"
#include "forms/BoxTextValidator.h"
#include "forms/FormStyle.h"

#include <QInputMethodEvent>
#include <QMouseEvent>

TextBox::TextBox(QWidget* parent)
    : QLineEdit(parent), m_validator(new BoxTextValidator(this)),
      m_input(new BoxInput(
          this, [this](int& keyAscii) { emit KeyPress(keyAscii); },
          [this] { emit KeyUp(0, Qt::NoModifier); }))
{
    setFont(FormStyle::font());
    QLineEdit::setMaxLength(32767);
    setValidator(m_validator);
    connect(this, &QLineEdit::textChanged, this, &TextBox::textWasChanged);
}

void TextBox::textWasChanged(const QString& text)
{
    m_validator->setAccepted(text);
    m_changeSeen = true;
    emit Change();
}

void TextBox::setText(const QString& text)
{
    m_changeSeen = false;
    m_validator->setCodeAssignment(true);
    QLineEdit::setText(text);
    m_validator->setCodeAssignment(false);
    if (!m_changeSeen)
        emit Change();
}

int TextBox::maxLength() const
{
    return m_validator->maxLength();
}

void TextBox::setMaxLength(int characters)
{
    m_validator->setMaxLength(std::max(0, characters));
}

QColor TextBox::foreColor() const
{
    return palette().color(QPalette::Text);
}

void TextBox::setForeColor(const QColor& colour)
{
    QPalette p = palette();
    p.setColor(QPalette::Active, QPalette::Text, colour);
    p.setColor(QPalette::Inactive, QPalette::Text, colour);
    setPalette(p);
}

QColor TextBox::backColor() const
{
    return palette().color(QPalette::Base);
}

void TextBox::setBackColor(const QColor& colour)
{
    QPalette p = palette();
    p.setColor(QPalette::Base, colour);
    setPalette(p);
}

void TextBox::setFontBold(bool on)
{
    QFont f = font();
    f.setBold(on);
    setFont(f);
}

void TextBox::setFontUnderline(bool on)
{
    QFont f = font();
    f.setUnderline(on);
    setFont(f);
}

void TextBox::setFontSize(qreal points)
{
    QFont f = font();
    f.setPointSizeF(points);
    setFont(f);
}

void TextBox::keyPressEvent(QKeyEvent* event)
{
    m_keys.pressed(event->key());
    emit KeyDown(event->key(), event->modifiers());
    int ascii = KeyTracker::asciiOf(*event);
    if (ascii != 0) {
        emit KeyPress(ascii);
        if (ascii == 0) {
            event->accept();
            return;
        }
    }
    if (m_input->pasteKey(event))
        return;
    QLineEdit::keyPressEvent(event);
}

void TextBox::keyReleaseEvent(QKeyEvent* event)
{
    if (!event->isAutoRepeat() && m_keys.released(event->key()))
        emit KeyUp(event->key(), event->modifiers());
    QLineEdit::keyReleaseEvent(event);
}

void TextBox::inputMethodEvent(QInputMethodEvent* event)
{
    m_input->inputMethod(event, [this](QInputMethodEvent* e) { QLineEdit::inputMethodEvent(e); });
}

void TextBox::focusOutEvent(QFocusEvent* event)
{
    m_keys.clear();
    QLineEdit::focusOutEvent(event);
    // Another program, a message box or the context menu taking the focus
    // for a while is no leaving of the box.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        emit LostFocus();
}

void TextBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    QLineEdit::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        emit DblClick();
}
