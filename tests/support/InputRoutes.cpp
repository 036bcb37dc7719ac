/*
 * Brings text into a QLineEdit by one of six routes, each through the events a user's action would
 * produce. The clipboard, or the selection, is set first wherever the route reads from it. bring
 * returns false only when the paste item is missing or disabled, the window never becomes active,
 * or no object has the focus. Menu items are matched through QLineEdit's own translation of the
 * source text.
 */
#include "tests/support/InputRoutes.h"

#include "tests/support/Pointer.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>

namespace InputRoutes {

const char* name(InputRoute route)
{
    switch (route) {
    case InputRoute::CtrlV:
        return "Ctrl+V";
    case InputRoute::ShiftInsert:
        return "Shift+Insert";
    case InputRoute::ContextMenu:
        return "context menu";
    case InputRoute::MiddleButton:
        return "middle button";
    case InputRoute::Drop:
        return "drop";
    case InputRoute::InputMethod:
        return "input method";
    }
    // Reached only for a value outside the enum.
    return "";
}

bool byKeys(InputRoute route)
{
    return route == InputRoute::CtrlV || route == InputRoute::ShiftInsert;
}

bool available(InputRoute route)
{
    // The middle button is the only route that depends on the platform: it needs a selection
    // clipboard.
    return route != InputRoute::MiddleButton || QGuiApplication::clipboard()->supportsSelection();
}

QAction* contextMenuItem(const char* source)
{
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu)
        return nullptr;
    // QLineEdit::tr gives the text the way Qt's line edit menu shows it, so the match still works
    // under a translation.
    const QString text = QLineEdit::tr(source);
    for (QAction* action : menu->actions())
        if (action->text() == text || action->text().startsWith(text + u'\t'))
            return action;
    return nullptr;
}

bool clickContextMenuItem(const char* source)
{
    QAction* action = contextMenuItem(source);
    if (!action || !action->isEnabled())
        return false;
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    // The click lands at the centre of the item's rectangle, as a user's pick would.
    Pointer::click(menu, Qt::LeftButton, menu->actionGeometry(action).center());
    return true;
}

bool bring(InputRoute route, QLineEdit* edit, const QString& text)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    QWindow* window = edit->window()->windowHandle();
    switch (route) {
    case InputRoute::CtrlV:
        clipboard->setText(text);
        // Sent to the window rather than the box, so it reaches whatever has the focus, like a
        // real key press.
        QTest::keyClick(window, Qt::Key_V, Qt::ControlModifier);
        return true;
    case InputRoute::ShiftInsert:
        clipboard->setText(text);
        QTest::keyClick(window, Qt::Key_Insert, Qt::ShiftModifier);
        return true;
    case InputRoute::ContextMenu:
        clipboard->setText(text);
        Pointer::click(edit, Qt::RightButton);
        return clickContextMenuItem("&Paste");
    case InputRoute::MiddleButton:
        // The clipboard holds other text, which the middle button must not take.
        clipboard->setText(QStringLiteral("剪贴板"));
        // Without a selection nothing is set for the box, and the click must then bring nothing;
        // available() reports this case.
        if (clipboard->supportsSelection())
            clipboard->setText(text, QClipboard::Selection);
        Pointer::click(edit, Qt::MiddleButton);
        return true;
    case InputRoute::Drop: {
        QMimeData data;
        data.setText(text);
        Pointer::drop(edit, &data);
        return true;
    }
    case InputRoute::InputMethod: {
        // An input method commits to the focus object of the active window.
        // Under X11 a window becomes active a moment after it was shown (later
        // still on a loaded machine): wait for that, never send to nothing.
        if (!QTest::qWaitForWindowActive(edit->window()))
            return false;
        QObject* focus = QGuiApplication::focusObject();
        if (!focus)
            return false;
        QInputMethodEvent event;
        event.setCommitString(text);
        // sendEvent delivers the commit at once to the object that has the focus.
        QCoreApplication::sendEvent(focus, &event);
        return true;
    }
    }
    // Reached only for a value outside the enum.
    return false;
}

} // namespace InputRoutes
