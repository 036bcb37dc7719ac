/*
 * Handles pending events while a file lock is being waited for. An application-wide event filter
 * swallows input and close requests for one processEvents pass, and the window system's other
 * events go on as usual. InstallLockWaitEvents makes the lock's wait call this between its tries.
 */
#include "common/LockWaitEvents.h"

#include "profile/FileLock.h"

#include <QCoreApplication>
#include <QEvent>

namespace {

class InputDropper final : public QObject {
protected:
    // Returning true keeps the event from every object. Each listed type is user input (mouse,
    // keys, shortcuts, drag, touch, tablet), so it is dropped, not queued for later.
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonRelease:
        case QEvent::NonClientAreaMouseButtonDblClick:
        case QEvent::NonClientAreaMouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::InputMethod:
        case QEvent::ContextMenu:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::DragLeave:
        case QEvent::Drop:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
        case QEvent::TabletPress:
        case QEvent::TabletMove:
        case QEvent::TabletRelease:
        case QEvent::NativeGesture:
            return true;
        case QEvent::Close:
            // Ignored, so a window system that asks first keeps the window.
            event->ignore();
            return true;
        default:
            return false;
        }
    }
};

} // namespace

void HandleEventsWhileWaitingForLock()
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        return;
    // The filter lives on the stack and is removed before the function returns, so it only filters
    // this one pass.
    InputDropper dropper;
    application->installEventFilter(&dropper);
    // Handles what is pending now and returns, without waiting for more events.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    application->removeEventFilter(&dropper);
}

void InstallLockWaitEvents()
{
    // The assignment replaces any earlier hook, so a second call leaves the same function in
    // place.
    FileLock::waiting().betweenTries = HandleEventsWhileWaitingForLock;
}
