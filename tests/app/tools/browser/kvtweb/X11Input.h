#pragma once

#include <QPoint>
#include <QString>
#include <cstdint>

// A user's hand on the windows of another program, through the X server
// both run on: the test finds a window by its title and sends it the events
// a pointer or a key would cause. Only where this process runs on X11
// (available()); the events are sent to the window directly, so no window
// manager and no focus are needed.
namespace X11Input {

using Window = std::uint32_t;

bool available();
// The first top-level window with this title; 0 when there is none.
Window findWindow(const QString& title);
// A left click at the point, in the window's own pixels.
void click(Window window, QPoint point);
// A key pressed and released (an X key symbol, e.g. 0xff0d for Return),
// without modifiers held.
void key(Window window, std::uint32_t keySymbol);
// What a window manager's close button asks of the window.
void close(Window window);

} // namespace X11Input
