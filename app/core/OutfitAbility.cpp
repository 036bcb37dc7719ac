#include "app/core/OutfitAbility.h"

#include "app/core/AbilityCaptions.h"

#include <QString>

namespace {

// The value label each ability raises, in ability order.
constexpr std::array<const char*, OutfitAbilityCount> ValueLabels = {
    "Paodong", "Tantiao",   "Duikang",  "Chuanqiu", "Yunqiu",  "Lanban",
    "Gaimao",  "Qiangduan", "Zhongtou", "Sanfen",   "Guanlan", "Jintou",
};

static_assert(OutfitAbilityCount == BaseSettings::AbilityCount, "an outfit row for every ability");

// The rows view the option texts kept here, made once from the names.
struct Table {
    std::array<QString, OutfitAbilityCount> horns;
    std::array<QString, OutfitAbilityCount> dragonHeads;
    std::array<OutfitAbilityRow, OutfitAbilityCount> rows;

    Table()
    {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const QStringView name = BaseSettings::AbilityNames[i];
            horns[i] = name.toString() + QStringLiteral("角");
            dragonHeads[i] = name.toString() + QStringLiteral("龙头");
            rows[i] = {static_cast<OutfitAbility>(i), name, ValueLabels[i], horns[i], dragonHeads[i]};
        }
    }
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;
};

const Table& table()
{
    static const Table made;
    return made;
}

} // namespace

const std::array<OutfitAbilityRow, OutfitAbilityCount>& OutfitAbilityTable()
{
    return table().rows;
}

const OutfitAbilityRow& OutfitAbilityRowOf(OutfitAbility ability)
{
    return table().rows.at(static_cast<std::size_t>(ability));
}
