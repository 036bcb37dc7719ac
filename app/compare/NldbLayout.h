#pragma once

#include "forms/LayoutTable.h"

// Where every control of the comparison window sits: Left, Top, Width and
// Height in twips inside its container, one row per control, and the grid's
// lines, so the table reads line by line against the design.
namespace NldbLayout {

// The grid's frame first, then its lines (Line1 to Line28, in the order they
// are made), its headers, cells and buttons, then the two labels at the foot
// of the window.
const LayoutTable& table();

} // namespace NldbLayout
