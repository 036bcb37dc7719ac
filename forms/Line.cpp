#include "forms/Line.h"

#include "forms/Twips.h"

#include <QPainter>

#include <algorithm>
#include <cstdlib>

Line::Line(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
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
    QPen pen(m_color, 1);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    const QPoint origin = geometry().topLeft();
    const QPoint a = Twips::pointToPixels(m_x1, m_y1) - origin;
    const QPoint b = Twips::pointToPixels(m_x2, m_y2) - origin;
    // A wide line without length shows nothing: the empty experience bar.
    if (a == b && m_width > 1)
        return;
    // A wide line is as many one-pixel lines side by side, from width / 2
    // before its points on: so it covers exactly its width in pixels across
    // (a wide pen, centred between two rows, left one of them out) and,
    // along its length, the same pixels as a line of one pixel, from the
    // lower end up to, not including, the higher one.
    const bool steep = std::abs(b.y() - a.y()) > std::abs(b.x() - a.x());
    const QPoint across = steep ? QPoint(1, 0) : QPoint(0, 1);
    for (int i = 0; i < m_width; ++i) {
        const QPoint offset = across * (i - m_width / 2);
        painter.drawLine(a + offset, b + offset);
    }
}
