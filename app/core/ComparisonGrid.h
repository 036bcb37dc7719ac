#pragma once

#include "app/core/AbilityRows.h"

#include <QString>
#include <QStringList>

// The rules of the ability comparison that need no window: the grid's shape,
// the names its cells are kept under in the settings file, where a window
// opens beside Main, and what an import puts into a column.
//
// Rows and columns count from 0 here (row 0 is the character row, column 0
// the leftmost column); the windows name their controls from 1.
namespace ComparisonGrid {

// Six rows of the build's texts (character, class, height, level, training,
// VIP), then a row for each of the abilities and their sum (AbilityRows),
// from PaodongRow on.
constexpr int PaodongRow = 6;
constexpr int Rows = PaodongRow + static_cast<int>(AbilityRowCount);
constexpr int Columns = 5;
constexpr int CellCount = Rows * Columns;

// Rows the window looks at for more than their text; PaodongRow, too,
// decides whether the clear-all button is enabled.
constexpr int CharacterRow = 0; // decides a column's button at opening
constexpr int TrainingRow = 4;
constexpr int VipRow = 5;

// The order in which the grid is read and written: column by column, each
// top to bottom (juese1, zhiye1, ... Zonghe1, juese2, ... Zonghe5).
struct CellPlace {
    int row;
    int column;
};
CellPlace PlaceInKeyOrder(int index);

// The gap between Main and a comparison window, in twips.
constexpr int GapTwips = 150;

// The left edge of a comparison window of outer width ownWidth beside Main
// (left edge mainLeft, outer width mainWidth) on a screen whose right edge is
// screenRight, all in twips. Right of Main only when the room left there is
// strictly wider than the window; otherwise left of Main, even where that is
// off the screen: neither side is clamped.
int PlacedLeft(int screenRight, int mainLeft, int mainWidth, int ownWidth);

// The texts an import puts into a column, one a row, from the texts Main
// shows (its six list texts, then its twelve value captions and the sum):
// copied as they are, except that an empty training or VIP text becomes
// "无训练" or "无VIP". A list of another length gives the texts it has, the
// rest empty.
QStringList ImportedTexts(const QStringList& shownBuild);

} // namespace ComparisonGrid
