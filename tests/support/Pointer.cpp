#include "tests/support/Pointer.h"

#include <QTest>
#include <QWidget>
#include <QWindow>

namespace {

QWindow* windowOf(QWidget* widget)
{
    QWidget* top = widget->window();
    if (!top->windowHandle())
        top->winId();
    return top->windowHandle();
}

QPoint inWindow(QWidget* widget, QPoint pos)
{
    if (pos == QPoint(-1, -1))
        pos = Pointer::centre(widget);
    return widget->mapTo(widget->window(), pos);
}

}  // namespace

namespace Pointer {

QPoint centre(const QWidget* widget)
{
    return widget->rect().center();
}

void move(QWidget* widget, QPoint pos)
{
    QTest::mouseMove(windowOf(widget), inWindow(widget, pos));
}

void press(QWidget* widget, Qt::MouseButton button, QPoint pos)
{
    QTest::mousePress(windowOf(widget), button, Qt::NoModifier, inWindow(widget, pos));
}

void release(QWidget* widget, Qt::MouseButton button, QPoint pos)
{
    QTest::mouseRelease(windowOf(widget), button, Qt::NoModifier, inWindow(widget, pos));
}

void click(QWidget* widget, Qt::MouseButton button, QPoint pos)
{
    QTest::mouseClick(windowOf(widget), button, Qt::NoModifier, inWindow(widget, pos));
}

void doubleClick(QWidget* widget, Qt::MouseButton button, QPoint pos)
{
    QTest::mouseDClick(windowOf(widget), button, Qt::NoModifier, inWindow(widget, pos));
}

}  // namespace Pointer
