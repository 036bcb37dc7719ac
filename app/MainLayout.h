#pragma once

#include "forms/LayoutTable.h"

#include <QList>
#include <QString>

// The layout of the main window as data: every control's rectangle, every
// line and every timer, in twips (15 to a pixel; relative to the containing
// frame, or to the client area for the frames). Main's constructor builds
// each control in the container its row names and places them all with this
// table (Form::applyLayout), so all the numbers stand in one table that can be
// checked line by line.

// Left, Top, Width, Height of one control inside its container: a frame's
// name, or "" for the window's client area.
using MainPlace = LayoutPlace;

// A line from X1, Y1 to X2, Y2 inside a frame, in a colour.
struct MainLinePlace {
    const char* container;
    int x1;
    int y1;
    int x2;
    int y2;
    int red;
    int green;
    int blue;
};

// Client area of the window; 10 twips taller than designed (6900), for the
// message line's strip at the foot.
inline constexpr int MainClientWidth = 4710;
inline constexpr int MainClientHeight = 6910;

// The one place that the four setting panels share.
inline constexpr int SettingPanelLeft = 200;
inline constexpr int SettingPanelTop = 2680;
inline constexpr int SettingPanelWidth = 2055;
inline constexpr int SettingPanelHeight = 2220;

// Every control, frames first in the window's stacking order, each frame
// followed by its controls; then the timers.
const LayoutTable& MainLayout();
const std::vector<MainPlace>& MainPlaces();

const QList<MainLinePlace>& MainLines();
