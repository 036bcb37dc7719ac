#pragma once

#include "kit/KitExport.h"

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

constexpr int PerPixel = 15;

// Nearest pixel, halves away from zero (-10 twips is -1 pixel, 7 twips 0).
KVT_KIT_EXPORT int toPixels(int twips);
KVT_KIT_EXPORT int fromPixels(int pixels);
KVT_KIT_EXPORT QPoint pointToPixels(int x, int y);

// Left, Top, Width, Height of a control inside its container (the client area for a window).
KVT_KIT_EXPORT void setGeometry(QWidget* widget, int left, int top, int width, int height);
KVT_KIT_EXPORT QRect geometry(const QWidget* widget);

KVT_KIT_EXPORT int left(const QWidget* widget);
KVT_KIT_EXPORT int top(const QWidget* widget);
KVT_KIT_EXPORT int width(const QWidget* widget);
KVT_KIT_EXPORT int height(const QWidget* widget);
KVT_KIT_EXPORT void setLeft(QWidget* widget, int left);
KVT_KIT_EXPORT void setTop(QWidget* widget, int top);
KVT_KIT_EXPORT void setWidth(QWidget* widget, int width);
KVT_KIT_EXPORT void setHeight(QWidget* widget, int height);
KVT_KIT_EXPORT void move(QWidget* widget, int left, int top);

} // namespace Twips
