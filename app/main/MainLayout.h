#pragma once

#include "forms/LayoutTable.h"

#include <QList>
#include <QString>

#include <vector>

// The layout of the main window as data, in twips (15 to a pixel): where
// each part lies in the client area, joined with the rows of every part's
// own table (relative to its frame), and the window's timers. Main's
// constructor builds the parts and places them all with this table
// (Form::applyLayout), so the numbers can be checked line by line.

// Left, Top, Width, Height of one control inside its container: a frame's
// name, or "" for the window's client area.
using MainPlace = LayoutPlace;

// A timer's interval and whether it runs from the start.
struct MainTimerDesign {
    const char* name;
    int interval;
    bool enabled;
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

// Every control, the parts first in the window's stacking order, then each
// part's own rows.
const LayoutTable& MainLayout();
const std::vector<MainPlace>& MainPlaces();

// The timers of the window itself; the ticker's is the message line's.
const QList<MainTimerDesign>& MainTimers();
