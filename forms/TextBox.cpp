/*
 * Builds the classic text box on QLineEdit. A BoxTextValidator filters what the user enters, a
 * BoxInput takes the key, input-method and focus events and decides when QLineEdit's own handlers
 * run, and every textChanged becomes Change.
 */
#include "forms/TextBox.h"

#include "forms/BoxInput.h"
#include "forms/BoxTextValidator.h"
#include "forms/FormStyle.h"

#include <QInputMethodEvent>
#include <QMouseEvent>

TextBox::TextBox(QWidget* parent)
    : QLineEdit(parent), m_validator(new BoxTextValidator(this)),
      m_input(new BoxInput(this, BoxInput::signalsOf(this)))
{
    setFont(FormStyle::font());
    // The box's own limit lives in the validator (see setMaxLength); QLineEdit's limit stays at
    // 32767.
    QLineEdit::setMaxLength(32767);
    setValidator(m_validator);
    connect(this, &QLineEdit::textChanged, this, &TextBox::textWasChanged);
}

void TextBox::textWasChanged(const QString& text)
{
    m_validator->setAccepted(text);
    // Lets setText tell whether QLineEdit raised textChanged during its call.
    m_changeSeen = true;
    emit Change();
}

void TextBox::setText(const QString& text)
{
    // The validator is flagged for the length of the assignment, so it treats this text as set by
    // code.
    m_changeSeen = false;
    m_validator->setCodeAssignment(true);
    QLineEdit::setText(text);
    m_validator->setCodeAssignment(false);
    // QLineEdit raises no textChanged when the text is unchanged; Change then comes from here, so
    // each setText raises it exactly once.
    if (!m_changeSeen)
        emit Change();
}

int TextBox::maxLength() const
{
    return m_validator->maxLength();
}

void TextBox::setMaxLength(int characters)
{
    // A negative count becomes 0, which means no limit.
    m_validator->setMaxLength(std::max(0, characters));
}

QColor TextBox::foreColor() const
{
    return palette().color(QPalette::Text);
}

void TextBox::setForeColor(const QColor& colour)
{
    QPalette p = palette();
    // Only the Active and Inactive groups change, so a disabled box keeps its palette's text
    // colour.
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
    // keyPress returns true when BoxInput has taken or dropped the key; QLineEdit then never sees
    // it.
    if (!m_input->keyPress(event))
        QLineEdit::keyPressEvent(event);
}

void TextBox::keyReleaseEvent(QKeyEvent* event)
{
    m_input->keyRelease(event);
    QLineEdit::keyReleaseEvent(event);
}

void TextBox::inputMethodEvent(QInputMethodEvent* event)
{
    // QLineEdit's handler is passed in, so BoxInput decides whether and when it runs.
    m_input->inputMethod(event, [this](QInputMethodEvent* e) { QLineEdit::inputMethodEvent(e); });
}

void TextBox::focusOutEvent(QFocusEvent* event)
{
    m_input->focusOut(event, [this](QFocusEvent* e) { QLineEdit::focusOutEvent(e); });
}

void TextBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The base handler runs first, so a DblClick handler sees the selection the double-click made.
    QLineEdit::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        emit DblClick();
}
