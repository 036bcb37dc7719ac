#pragma once

#include "app/core/OutfitAbility.h"
#include "app/core/OutfitOptions.h"

#include <QList>
#include <QString>
#include <array>

// The one operation by which the outfit steps change a value: the caption of
// the ability's value label is read as a number, raised and written back, and
// the label gets the change mark (Tag "1", red) that the blink looks for.

// What a step reads and writes of one of the twelve value labels.
struct OutfitValueLabel {
    QString caption;
    QString tag;
    int foreColor = 0; // 0xBBGGRR

    friend bool operator==(const OutfitValueLabel& a, const OutfitValueLabel& b)
    {
        return a.caption == b.caption && a.tag == b.tag && a.foreColor == b.foreColor;
    }
};
using OutfitValueLabels = std::array<OutfitValueLabel, OutfitAbilityCount>;

inline constexpr QStringView OutfitChangeTag = u"1";
inline constexpr int OutfitChangeColor = 255; // red

// Reads the caption strictly (the whole text one number: "08" is 8), adds
// amount and writes plain decimal text ("08" + 7 is "15", "99" + 3 is "102"),
// then sets Tag "1" and ForeColor 255. A caption that is no number (an empty
// value in the database record) stays as it is, with its tag and colour, and
// the result is false.
bool ApplyOptionBonus(OutfitValueLabel& label, int amount);

// Applies each option to its ability's label in turn; a label that fails the
// reading is left alone and the rest go on. Returns the abilities raised, in
// the order applied; empty when no bonus was added.
QList<OutfitAbility> ApplyOptionBonuses(OutfitValueLabels& labels, const QList<OutfitOption>& options);
