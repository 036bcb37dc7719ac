#pragma once

#include "app/core/OutfitAbility.h"
#include "app/core/OutfitControls.h"

#include <QList>
#include <QString>
#include <optional>

// Option recognition. Each list's step compares the whole picked text with
// the texts that list accepts, exactly, and never takes a text apart: a text
// that matches none ("不选择", a text of another list, "传球+7 " with a blank)
// adds nothing. A plus text adds its amount, a horn or a dragon head adds 3.

inline constexpr QStringView OutfitNoChoice = u"不选择";

struct OutfitOption {
    QString text;
    OutfitAbility ability;
    int amount;
};

// The texts a list's step accepts, in the order the step tests them. Each list
// gives a text its own meaning: "中投角" is accepted by Toubeibu, DuiyouA1 and
// DuiyouB1 only. A step accepts its texts at every level; which of them can be
// picked depends only on what the base settings put into the list.
const QList<OutfitOption>& OutfitAcceptedOptions(OutfitList list);

// The option of the list that equals text, or nothing.
std::optional<OutfitOption> RecogniseOutfitOption(OutfitList list, const QString& text);
