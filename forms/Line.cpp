#include "forms/Line.h"

#include "forms/Twips.h"

#include <QPainter>

Line::Line(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

Line::Line(QWidget* parent, const char* name, int x1, int y1, int x2, int y2, const QColor& colour)
    : Line(parent)
{
    setObjectName(QLatin1String(name));
    setPoints(x1, y1, x2, y2);
    setColor(colour);
}

void Line::setPoints(int x1, int y1, int x2, int y2)
{
    m_x1 = x1;
    m_y1 = y1;
    m_x2 = x2;
    m_y2 = y2;
    place();
}

void Line::setColor(const QColor& colour)
{
    m_color = colour;
    update();
}

void Line::setBorderWidth(int pixels)
{
    m_width = std::max(1, pixels);
    place();
}

// The widget covers the line's bounding box, grown by the pen on every side.
void Line::place()
{
    const QPoint a = Twips::pointToPixels(m_x1, m_y1);
    const QPoint b = Twips::pointToPixels(m_x2, m_y2);
    const int pad = m_width / 2;
    const QRect box = QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                            QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())))
                          .adjusted(-pad, -pad, m_width - 1 - pad, m_width - 1 - pad);
    setGeometry(box);
    update();
}

void Line::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QPen pen(m_color);
    pen.setWidth(m_width);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    const QPoint origin = geometry().topLeft();
    const QPoint a = Twips::pointToPixels(m_x1, m_y1) - origin;
    const QPoint b = Twips::pointToPixels(m_x2, m_y2) - origin;
    if (m_width == 1) {
        painter.drawLine(a, b);
        return;
    }
    // A wide pen is centred on the line, as the classic wide line is.
    painter.drawLine(QPointF(a) + QPointF(0.5, 0.5), QPointF(b) + QPointF(0.5, 0.5));
}
