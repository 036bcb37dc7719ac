#include "forms/OptionButton.h"

#include "forms/FormStyle.h"

#include <QMouseEvent>

#include <QPainter>
#include <QStyleOptionButton>

OptionButton::OptionButton(QWidget* parent) : QRadioButton(parent)
{
    FormStyle::applyToApplication();
    setFont(FormStyle::font());
    connect(this, &QRadioButton::clicked, this, [this] { emit Click(); });
}

void OptionButton::setValue(bool selected)
{
    if (selected == isChecked())
        return;
    if (selected) {
        setChecked(true);
        emit Click();
        return;
    }
    // An exclusive group refuses to clear its checked button.
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(true);
}

void OptionButton::setGraphical(bool on)
{
    m_graphical = on;
    update();
}

void OptionButton::setForeColor(const QColor& colour)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, colour);
    p.setColor(QPalette::ButtonText, colour);
    setPalette(p);
}

void OptionButton::setBackColor(const QColor& colour)
{
    m_backColor = colour;
    QPalette p = palette();
    p.setColor(QPalette::Window, colour);
    p.setColor(QPalette::Button, colour);
    setPalette(p);
    setAutoFillBackground(!m_graphical);
    update();
}

void OptionButton::setFontBold(bool on)
{
    QFont f = font();
    f.setBold(on);
    setFont(f);
}

void OptionButton::setFontSize(qreal points)
{
    QFont f = font();
    f.setPointSizeF(points);
    setFont(f);
}

bool OptionButton::hitButton(const QPoint& pos) const
{
    return rect().contains(pos);
}

void OptionButton::paintEvent(QPaintEvent* event)
{
    if (!m_graphical) {
        QRadioButton::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionButton option;
    option.initFrom(this);
    option.text = text();
    option.state |= (isChecked() || isDown()) ? QStyle::State_Sunken : QStyle::State_Raised;
    if (isChecked())
        option.state |= QStyle::State_On;
    if (m_backColor.isValid())
        option.palette.setColor(QPalette::Button, m_backColor);
    style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
}

void OptionButton::mouseMoveEvent(QMouseEvent* event)
{
    QRadioButton::mouseMoveEvent(event);
    event->accept();
}
