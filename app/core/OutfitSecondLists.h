#pragma once

#include "app/core/OutfitControls.h"

#include <QString>
#include <QStringList>
#include <array>

// What a first pick puts into its row's second list, and the text a finished
// two-list row shows in its result label.

// Items a first pick appends to the second list (Youxie2, Shangyi2, Xiayi2 or
// Xiezi2), in order; empty for any other list and for a pick that opens none.
// Youxie2 goes by the last character of the set's pick ("7", "9" or "1", from
// +7, +9 and +11): the body abilities at one less. A garment goes by the whole
// text of its pick: a +7 or +9 garment offers the other group of its row at +2
// or +3. No second list offers "不选择".
QStringList SecondOptionLists(OutfitList secondList, const QString& firstPick);

// A two-list row: its lists, its result label and how the label joins the
// two picks (the set with shoes without a blank, "传球+7跑动+6"; the garments
// and the pack with one blank, "中投+7 灌篮+2").
struct OutfitTwoListRow {
    OutfitResultLabel label;
    OutfitList first;
    OutfitList second;
    QStringView joiner;
};
const std::array<OutfitTwoListRow, OutfitResultLabelCount>& OutfitTwoListRows();
const OutfitTwoListRow& OutfitTwoListRowOf(OutfitResultLabel label);

// The caption of a row finished by its second pick.
QString OutfitJoinedResult(OutfitResultLabel label, const QString& firstPick, const QString& secondPick);
