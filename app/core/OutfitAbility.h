#pragma once

#include "database/Abilities.h"

#include <QStringView>
#include <array>

// The twelve abilities in their fixed order (DatabaseFormat::Abilities),
// each with the value label it raises and its horn and dragon-head option
// texts. A dragon head counts as the horn on its own row.
enum class OutfitAbility {
    Paodong,
    Tantiao,
    Duikang,
    Chuanqiu,
    Yunqiu,
    Lanban,
    Gaimao,
    Qiangduan,
    Zhongtou,
    Sanfen,
    Guanlan,
    Jintou,
};
inline constexpr int OutfitAbilityCount = static_cast<int>(DatabaseFormat::AbilityCount);
static_assert(static_cast<int>(OutfitAbility::Jintou) + 1 == OutfitAbilityCount,
              "an outfit ability for every ability");

struct OutfitAbilityRow {
    OutfitAbility ability;
    QStringView name;       // "跑动"
    const char* valueLabel; // "Paodong"
    QStringView horn;       // "跑动角"
    QStringView dragonHead; // "跑动龙头"
};

const std::array<OutfitAbilityRow, OutfitAbilityCount>& OutfitAbilityTable();
const OutfitAbilityRow& OutfitAbilityRowOf(OutfitAbility ability);
