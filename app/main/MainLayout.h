#pragma once

#include "forms/LayoutTable.h"

#include <vector>

// The layout of the main window as data, in twips (15 to a pixel): where
// each part lies in the client area and the window's own timers, joined with
// the rows of every part's own table (its controls relative to its frame,
// its lines and its timers). Main's constructor builds the parts and places
// them all with this table (LayoutBuilder::applyLayout), so the numbers can
// be checked line by line.

// Left, Top, Width, Height of one control inside its container: a frame's
// name, or "" for the window's client area.
using MainPlace = LayoutPlace;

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
// part's own rows; the window's timers Timer2 to Timer5, and the message
// line's Timer1 with its part's rows.
const LayoutTable& MainLayout();
const std::vector<MainPlace>& MainPlaces();
