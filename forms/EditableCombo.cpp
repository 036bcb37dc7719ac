#include "forms/EditableCombo.h"

#include "forms/BoxInput.h"
#include "forms/BoxTextValidator.h"
#include "forms/FormStyle.h"

#include <QInputMethodEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QWheelEvent>

EditableCombo::EditableCombo(QWidget* parent) : QComboBox(parent), m_validator(new BoxTextValidator(this))
{
    setFont(FormStyle::font());
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    setMaxVisibleItems(8);
    lineEdit()->setValidator(m_validator);
    m_input = new BoxInput(lineEdit(), BoxInput::signalsOf(this));
    // Qt's editable box selects the item whose text was typed when Return is
    // pressed or the focus leaves, and reports it as activated; the classic box
    // leaves typed text alone and raises Click only for a pick from the list.
    // Qt's own handlers of these two edit signals do nothing else here (no
    // insertion, no completer), so they are cut off.
    disconnect(lineEdit(), &QLineEdit::returnPressed, this, nullptr);
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
    connect(lineEdit(), &QLineEdit::textChanged, this, &EditableCombo::textWasChanged);
    connect(this, &QComboBox::activated, this, [this] { emit Click(); });
}

void EditableCombo::textWasChanged(const QString& text)
{
    m_validator->setAccepted(text);
    m_changeSeen = true;
    emit Change();
}

QString EditableCombo::text() const
{
    return lineEdit()->text();
}

void EditableCombo::setBoxText(const QString& text)
{
    m_validator->setCodeAssignment(true);
    lineEdit()->setText(text);
    m_validator->setCodeAssignment(false);
}

void EditableCombo::setText(const QString& text)
{
    m_changeSeen = false;
    setBoxText(text);
    if (!m_changeSeen)
        emit Change();
}

void EditableCombo::addItem(const QString& text)
{
    const QString keep = lineEdit()->text();
    {
        const QSignalBlocker quiet(this);
        const QSignalBlocker quietBox(lineEdit());
        QComboBox::addItem(text);
        QComboBox::setCurrentIndex(-1);
        setBoxText(keep);
    }
    m_validator->setAccepted(keep);
}

void EditableCombo::addItems(const QStringList& texts)
{
    for (const QString& text : texts)
        addItem(text);
}

void EditableCombo::clear()
{
    const QString before = lineEdit()->text();
    {
        const QSignalBlocker quiet(this);
        const QSignalBlocker quietBox(lineEdit());
        QComboBox::clear();
        QComboBox::setCurrentIndex(-1);
        setBoxText(QString());
    }
    m_validator->setAccepted(QString());
    if (!before.isEmpty())
        emit Change();
}

int EditableCombo::maxLength() const
{
    return m_validator->maxLength();
}

void EditableCombo::setMaxLength(int characters)
{
    m_validator->setMaxLength(std::max(0, characters));
}

void EditableCombo::setForeColor(const QColor& colour)
{
    QPalette p = palette();
    p.setColor(QPalette::Active, QPalette::Text, colour);
    p.setColor(QPalette::Inactive, QPalette::Text, colour);
    setPalette(p);
    lineEdit()->setPalette(p);
}

void EditableCombo::setBackColor(const QColor& colour)
{
    QPalette p = palette();
    p.setColor(QPalette::Base, colour);
    setPalette(p);
    lineEdit()->setPalette(p);
}

void EditableCombo::setFontBold(bool on)
{
    QFont f = font();
    f.setBold(on);
    setFont(f);
}

void EditableCombo::keyPressEvent(QKeyEvent* event)
{
    if (!m_input->keyPress(event))
        QComboBox::keyPressEvent(event);
}

void EditableCombo::keyReleaseEvent(QKeyEvent* event)
{
    m_input->keyRelease(event);
    QComboBox::keyReleaseEvent(event);
}

void EditableCombo::inputMethodEvent(QInputMethodEvent* event)
{
    m_input->inputMethod(event, [this](QInputMethodEvent* e) { QComboBox::inputMethodEvent(e); });
}

// A wheel turn over the box would step its text through the list and raise
// Click as a pick does; it changes nothing here. An open list scrolls by
// itself.
void EditableCombo::wheelEvent(QWheelEvent* event)
{
    event->accept();
}

void EditableCombo::focusOutEvent(QFocusEvent* event)
{
    m_input->focusOut(event, [this](QFocusEvent* e) { QComboBox::focusOutEvent(e); });
}
