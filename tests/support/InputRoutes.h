#pragma once

#include <QMetaType>
#include <QString>

class QAction;
class QLineEdit;

// The ways a user brings text into a box besides typing it, each taken with
// real events the way the window system delivers them: the keys through the
// box's window (the box must have the focus), a right-click and a click on
// the menu's paste item, a middle-button click (the X11 selection, on
// platforms that have one), a drag from another program dropped on the box,
// and an input method's commit to the focus object (the box must have the
// focus).
//     InputRoutes::bring(InputRoute::ContextMenu, w->xingbie->lineEdit(), "可选择男女");
enum class InputRoute { CtrlV, ShiftInsert, ContextMenu, MiddleButton, Drop, InputMethod };
Q_DECLARE_METATYPE(InputRoute)

namespace InputRoutes {

const char* name(InputRoute route);
// Whether the route presses keys of its own (their releases reach the box).
bool byKeys(InputRoute route);
// Whether the route brings text on this platform: the middle button pastes
// only where there is a selection (not on offscreen).
bool available(InputRoute route);

// False when the route could not be taken (no menu, no paste item).
bool bring(InputRoute route, QLineEdit* edit, const QString& text);

// The item of the open context menu whose text Qt gives as source, or its
// translation; null without one.
QAction* contextMenuItem(const char* source);
// A click on that item, as the user picks it; false when it is missing or disabled.
bool clickContextMenuItem(const char* source);

} // namespace InputRoutes
