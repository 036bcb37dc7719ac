#include "forms/Control.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

Control::Control(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
}

void Control::setBackColor(const QColor& colour)
{
    m_backColor = colour;
    update();
}

void Control::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() == Qt::LeftButton)
        m_leftDown = true;
    emit MouseDown(event->button(), event->modifiers(), event->position().toPoint());
}

void Control::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    const bool click = event->button() == Qt::LeftButton && m_leftDown && !m_afterDouble &&
                       rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        m_leftDown = false;
    m_afterDouble = false;
    QPointer<Control> self(this);
    emit MouseUp(event->button(), event->modifiers(), event->position().toPoint());
    if (click && self)
        emit Click();
}

// Only the left button double-clicks; a quick second press of another button
// is one more press, as the classic toolkit reports it.
void Control::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        mousePressEvent(event);
        return;
    }
    event->accept();
    m_afterDouble = true;
    m_leftDown = true;
    // A disabled child hands its pointer events to its container, but a
    // double-click on it is not a double-click on the container: the panels
    // cycle only when their own caption or free area is double-clicked.
    if (childAt(event->position().toPoint()))
        return;
    emit DblClick();
}

void Control::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    emit MouseMove(event->buttons(), event->modifiers(), event->position().toPoint());
}

void Control::paintEvent(QPaintEvent*)
{
    if (m_backColor.isValid()) {
        QPainter painter(this);
        painter.fillRect(rect(), m_backColor);
    }
}
