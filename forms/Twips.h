#pragma once

#include <QRect>

class QWidget;

// Positions and sizes of the windows are designed in twips (1/1440 inch). At
// 96 dpi one pixel is 15 twips; this is the one place that converts.
//
// The twips given to setGeometry are kept on the widget as the source of
// truth, so a thing moved in 15-twip steps (the ticker strip) or placed at an
// odd twip position (a frame at Left -10) reads back exactly what was set. A
// side that Qt changed since (an auto-size label fitting its text) reads back
// from its pixels.
namespace Twips {

constexpr int perPixel = 15;

// Nearest pixel, halves away from zero (-10 twips is -1 pixel, 7 twips 0).
int toPixels(int twips);
int fromPixels(int pixels);
QPoint pointToPixels(int x, int y);

// Left, Top, Width, Height of a control inside its container (the client area for a window).
void setGeometry(QWidget* widget, int left, int top, int width, int height);
QRect geometry(const QWidget* widget);

int left(const QWidget* widget);
int top(const QWidget* widget);
int width(const QWidget* widget);
int height(const QWidget* widget);
void setLeft(QWidget* widget, int left);
void setTop(QWidget* widget, int top);
void setWidth(QWidget* widget, int width);
void setHeight(QWidget* widget, int height);
void move(QWidget* widget, int left, int top);

} // namespace Twips
