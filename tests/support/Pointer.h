#pragma once

#include <QPoint>
#include <Qt>

class QMimeData;
class QWidget;

// Pointer gestures for window tests that travel the real way: through the
// window system into the top-level window, which hands them to the control
// under the pointer (a disabled control's go to its container). QTest's
// widget overloads deliver to the widget named instead, skip that search,
// move the pointer only when it changes place, and give a double-click as a
// lone double-click event; these helpers do not.
//
// Positions are inside the widget named (default: its centre); the widget's
// window must be shown. As with a real mouse, a move to the place where the
// pointer already is raises nothing.
//     Pointer::move(Frame3);                         // Frame3_MouseMove
//     Pointer::click(window->Label_SBKK);            // MouseDown, MouseUp, Click
//     Pointer::doubleClick(window->Frame2);          // panel cycle
//     Pointer::click(cell, Qt::RightButton);
//
// The wheel and drops have no QTest helpers; they are sent to the top-level
// window as the window system hands them over, and the window finds the
// control under the pointer (an open popup takes the wheel, as it does on
// the screen).
//     Pointer::wheel(window->ZYe, -1);               // one notch towards the user
//     Pointer::drop(window->xingbie, &mime);         // drag enter, then drop
namespace Pointer {

QPoint centre(const QWidget* widget);

void move(QWidget* widget, QPoint pos = QPoint(-1, -1));
void press(QWidget* widget, Qt::MouseButton button = Qt::LeftButton, QPoint pos = QPoint(-1, -1));
void release(QWidget* widget, Qt::MouseButton button = Qt::LeftButton, QPoint pos = QPoint(-1, -1));
void click(QWidget* widget, Qt::MouseButton button = Qt::LeftButton, QPoint pos = QPoint(-1, -1));
void doubleClick(QWidget* widget, Qt::MouseButton button = Qt::LeftButton, QPoint pos = QPoint(-1, -1));
// Wheel notches of 120 eighths of a degree; positive turns away from the user.
void wheel(QWidget* widget, int notches, QPoint pos = QPoint(-1, -1));
// A drag from another program entering over the widget and dropped there,
// offering copy and move. Returns whether the drop was accepted.
bool drop(QWidget* widget, const QMimeData* data, QPoint pos = QPoint(-1, -1));

} // namespace Pointer
