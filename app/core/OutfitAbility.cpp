/*
 * Builds the outfit ability rows once from DatabaseFormat::Abilities. The horn and dragon-head
 * texts are made by appending 角 and 龙头 to each name. These texts are kept in the same
 * function-static table whose rows view them, so the views stay valid for as long as the program
 * runs.
 */
#include "app/core/OutfitAbility.h"

#include <QString>

namespace {

// The rows view the option texts kept here, made once from the names.
struct Table {
    std::array<QString, OutfitAbilityCount> horns;
    std::array<QString, OutfitAbilityCount> dragonHeads;
    std::array<OutfitAbilityRow, OutfitAbilityCount> rows;

    Table()
    {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const DatabaseFormat::Ability& ability = DatabaseFormat::Abilities[i];
            horns[i] = ability.name.toString() + QStringLiteral("角");
            dragonHeads[i] = ability.name.toString() + QStringLiteral("龙头");
            rows[i] = {static_cast<OutfitAbility>(i), ability.name, ability.pinyin, horns[i], dragonHeads[i]};
        }
    }
    // Copying is deleted because each row's views point into this object's own arrays, and a
    // copy's rows would still view the original's strings.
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
    // at() throws std::out_of_range for a value outside the twelve abilities.
    return table().rows.at(static_cast<std::size_t>(ability));
}
