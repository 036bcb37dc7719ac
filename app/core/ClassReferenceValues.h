#pragma once

#include "database/Abilities.h"

#include <QString>
#include <array>

// The reference rows that a loaded record's stored values are marked against:
// one row per class, a reference value per ability in ability order (跑动 ...
// 近投) and the row's total, the sum of its twelve values.
struct ClassReferenceRow {
    const char* name; // "G", "F" or "C"
    std::array<int, DatabaseFormat::AbilityCount> values;
    int total;
};

// The three rows G, F and C, in this order.
const std::array<ClassReferenceRow, 3>& ClassReferenceValues();

// The row a record's class (the caption of Zhiye) is marked against, compared
// exactly, first match wins: "G" gives G; "F" or "可选择" gives F (the
// selectable class has no row of its own); "C" gives C; anything else, the
// empty text included, gives G.
const ClassReferenceRow& ClassReferenceRowFor(const QString& recordClass);
