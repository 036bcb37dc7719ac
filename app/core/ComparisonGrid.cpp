/*
 * Implements the grid's rules that need no window: turning a key-order index into a cell, choosing
 * the side of Main a comparison window opens on, and filling an imported column.
 */
#include "app/core/ComparisonGrid.h"

namespace ComparisonGrid {

CellPlace PlaceInKeyOrder(int index)
{
    // With 19 rows, index 20 gives row 1 of column 1.
    return {index % Rows, index / Rows};
}

int PlacedLeft(int screenRight, int mainLeft, int mainWidth, int ownWidth)
{
    const int free = screenRight - mainLeft - mainWidth - GapTwips;
    if (free > ownWidth)
        return mainLeft + mainWidth + GapTwips;
    return mainLeft - ownWidth - GapTwips;
}

QStringList ImportedTexts(const QStringList& shownBuild)
{
    QStringList texts = shownBuild.mid(0, Rows);
    while (texts.size() < Rows)
        texts.append(QString());
    if (texts[TrainingRow].isEmpty())
        texts[TrainingRow] = QStringLiteral("无训练");
    if (texts[VipRow].isEmpty())
        texts[VipRow] = QStringLiteral("无VIP");
    return texts;
}

} // namespace ComparisonGrid
