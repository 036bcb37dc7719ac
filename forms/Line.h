#pragma once

#include "kit/KitExport.h"

#include <QColor>
#include <QWidget>

// The classic line control: a straight line between two points given in twips
// inside its container (X1, Y1 to X2, Y2), in a colour and a width in pixels.
// A line N pixels wide covers N pixels across, N / 2 of them before its points
// (above a line across, left of a line down).
// It takes no pointer events: the pointer over a line is over its container.
// Lines are drawn over the container's picture and under the controls created
// after them.
//
// A window makes its lines from their rows (forms/LayoutBuilder.h), before
// the controls that lie over them:
//
//     LayoutLine{"Line3", "Frame4", 720, 540, 1800, 540, Colors::rgb(128, 128, 128)},
//     ...
//     add<Line>("Line3");
class KVT_KIT_EXPORT Line : public QWidget {
    Q_OBJECT
public:
    explicit Line(QWidget* parent = nullptr);

    void setPoints(int x1, int y1, int x2, int y2);
    int x1() const { return m_x1; }
    int y1() const { return m_y1; }
    int x2() const { return m_x2; }
    int y2() const { return m_y2; }
    void setX2(int x2) { setPoints(m_x1, m_y1, x2, m_y2); }

    QColor color() const { return m_color; }
    void setColor(const QColor& colour);

    int borderWidth() const { return m_width; }
    void setBorderWidth(int pixels);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void place();

    int m_x1 = 0, m_y1 = 0, m_x2 = 0, m_y2 = 0;
    QColor m_color = Qt::black;
    int m_width = 1;
};
