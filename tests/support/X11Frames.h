#pragma once

#include <QRect>

class QWidget;

// The frames a window manager puts round the test's windows, read from the
// X server itself: where a window shows, whatever Qt has heard of it yet.
// Only where the test runs on X11 (the runs of kvt_add_x11_wm_run, under
// openbox); elsewhere each answers as if no window manager ran.
namespace X11Frames {

// Whether a window manager manages the screen (_NET_SUPPORTING_WM_CHECK).
bool windowManagerRuns();

// The window's frame on the screen, title bar and borders included: the
// window manager's frame window round it, or the window itself while it is
// not framed (without a window manager: Qt's frame geometry).
QRect frameOf(const QWidget* window);

// The room openbox's title bar gives the window's title (its label, which
// takes the room between the icon and the buttons, centred); -1 when the
// window is not framed (yet). A title wider than that is cut short ("提…").
int titleRoom(const QWidget* window);

} // namespace X11Frames
