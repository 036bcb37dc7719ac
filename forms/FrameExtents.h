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
// (_NET_FRAME_EXTENTS). Other window systems (and Qt's offscreen platform)
// know a window's frame from the start. Part of the form kit, not exported.
namespace FrameExtents {

// The margins (left, top, right, bottom, in pixels) of the frame the window
// will get when it shows: on X11 as the window manager says when asked (a
// wait for its answer, bounded), elsewhere as the platform window knows them
// from the start. std::nullopt on X11 without a window manager that answers
// such a question, or without an answer in time.
std::optional<QMargins> beforeShow(QWindow* window);

// Whether the window system frames a window only as it maps it (X11): a
// window placed before it shows is placed by its client area there, which
// the window manager keeps where it was asked.
bool framedOnShow();

} // namespace FrameExtents
