#pragma once

#include <QMargins>

#include <optional>

class QWindow;

// The frame a window manager puts round a top-level window, known before the
// window is first shown. Qt learns a window's frame only once the window
// manager has framed it, that is after it is mapped, too late to place it by
// its frame without a jump. A window manager that follows the desktop
// conventions of freedesktop.org (openbox, KWin, Mutter, Xfwm ...) says what
// frame it would give a window that is not yet mapped when asked
// (_NET_REQUEST_FRAME_EXTENTS), and writes it on the window
// (_NET_FRAME_EXTENTS). Part of the form kit, not exported.
namespace FrameExtents {

// Asks the window manager of the window's X11 display and waits for its
// answer, bounded: the margins (left, top, right, bottom, in pixels), or
// std::nullopt without X11, without a window manager that answers such a
// question, or without an answer in time.
std::optional<QMargins> ask(QWindow* window);

// Whether the window system frames a window only when it shows it (X11):
// elsewhere the platform window knows its frame from the start.
bool framedOnShow();

} // namespace FrameExtents
