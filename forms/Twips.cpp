/*
 * Converts between twips and pixels and places widgets in twips. setGeometry stores the twips
 * rectangle as a widget property beside the rounded pixel geometry; geometry() returns the stored
 * twips for each side whose pixels still match and derives the other sides from the pixels, so
 * values set in twips read back unchanged while pixel moves or resizes made elsewhere show
 * through.
 */
#include "forms/Twips.h"

#include <QVariant>
#include <QWidget>
#include <cmath>

namespace {

const char* const TwipsProperty = "kvtTwipsGeometry";

int toPx(int twips)
{
    // Rounds to the nearest pixel, halves away from zero.
    return static_cast<int>(std::lround(static_cast<double>(twips) / Twips::PerPixel));
}

// Keeps the stored value of a side while its pixels still agree with it.
int side(int stored, int pixels)
{
    // A stored width of 1000 twips comes back as 1000 while the widget is still toPx(1000) pixels
    // wide; after a resize to p pixels elsewhere it comes back as p * PerPixel.
    return toPx(stored) == pixels ? stored : pixels * Twips::PerPixel;
}

} // namespace

namespace Twips {

int toPixels(int twips)
{
    return toPx(twips);
}

int fromPixels(int pixels)
{
    return pixels * PerPixel;
}

QPoint pointToPixels(int x, int y)
{
    return {toPx(x), toPx(y)};
}

void setGeometry(QWidget* widget, int left, int top, int width, int height)
{
    widget->setProperty(TwipsProperty, QRect(left, top, width, height));
    // Negative sizes become 0 pixels, while the property keeps the twips as given.
    widget->setGeometry(toPx(left), toPx(top), std::max(0, toPx(width)), std::max(0, toPx(height)));
}

QRect geometry(const QWidget* widget)
{
    const QRect px = widget->geometry();
    const QVariant stored = widget->property(TwipsProperty);
    // A widget never placed through setGeometry has no property; its pixels are scaled up as they
    // are.
    if (!stored.isValid())
        return {px.x() * PerPixel, px.y() * PerPixel, px.width() * PerPixel, px.height() * PerPixel};
    const QRect tw = stored.toRect();
    return {side(tw.x(), px.x()), side(tw.y(), px.y()), side(tw.width(), px.width()),
            side(tw.height(), px.height())};
}

int left(const QWidget* widget)
{
    return geometry(widget).x();
}

int top(const QWidget* widget)
{
    return geometry(widget).y();
}

int width(const QWidget* widget)
{
    return geometry(widget).width();
}

int height(const QWidget* widget)
{
    return geometry(widget).height();
}

void setLeft(QWidget* widget, int value)
{
    // Reading the current twips first keeps the stored values of the sides that do not change.
    const QRect g = geometry(widget);
    setGeometry(widget, value, g.y(), g.width(), g.height());
}

void setTop(QWidget* widget, int value)
{
    const QRect g = geometry(widget);
    setGeometry(widget, g.x(), value, g.width(), g.height());
}

void setWidth(QWidget* widget, int value)
{
    const QRect g = geometry(widget);
    setGeometry(widget, g.x(), g.y(), value, g.height());
}

void setHeight(QWidget* widget, int value)
{
    const QRect g = geometry(widget);
    setGeometry(widget, g.x(), g.y(), g.width(), value);
}

void move(QWidget* widget, int leftTwips, int topTwips)
{
    const QRect g = geometry(widget);
    setGeometry(widget, leftTwips, topTwips, g.width(), g.height());
}

} // namespace Twips
