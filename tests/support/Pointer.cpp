/*
 * Turns pointer gestures on a widget into events on its top-level window, with no state kept
 * between calls. Each helper finds that window's native handle and maps the position from the
 * widget into the window. It then hands both to QTest's window overloads, or sends a wheel or drag
 * event straight to the window, which finds the control under the point itself.
 */
#include "tests/support/Pointer.h"

#include <QDropEvent>
#include <QGuiApplication>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

namespace {

QWindow* windowOf(QWidget* widget)
{
    // Events go to the top-level window, never to the widget named.
    QWidget* top = widget->window();
    // The handle stays null until the native window exists; winId() makes it, so the events below
    // have somewhere to go.
    if (!top->windowHandle())
        top->winId();
    return top->windowHandle();
}

QPoint inWindow(QWidget* widget, QPoint pos)
{
    // (-1, -1) is the default that means the centre, so that exact point can never be asked for.
    if (pos == QPoint(-1, -1))
        pos = Pointer::centre(widget);
    // A widget at 10,20 in its window with a 40x20 rect has its centre at 19,9, which becomes
    // 29,29 in the window.
    return widget->mapTo(widget->window(), pos);
}

} // namespace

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

void wheel(QWidget* widget, int notches, QPoint pos)
{
    QWindow* window = windowOf(widget);
    const QPoint local = inWindow(widget, pos);
    // Each notch is an angle delta of 120, so -1 gives -120; no pixel delta is given.
    QWheelEvent event(local, window->mapToGlobal(local), QPoint(), QPoint(0, notches * 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QGuiApplication::sendEvent(window, &event);
}

bool drop(QWidget* widget, const QMimeData* data, QPoint pos)
{
    QWindow* window = windowOf(widget);
    const QPoint local = inWindow(widget, pos);
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(local, actions, data, Qt::LeftButton, Qt::NoModifier);
    QGuiApplication::sendEvent(window, &enter);
    // A window that refuses the entering drag gets no drop, as with a real drag.
    if (!enter.isAccepted())
        return false;
    QDropEvent dropped(local, actions, data, Qt::LeftButton, Qt::NoModifier);
    QGuiApplication::sendEvent(window, &dropped);
    return dropped.isAccepted();
}

} // namespace Pointer
