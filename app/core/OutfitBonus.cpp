/*
 * Adds an option's amount to the number shown in one ability's value label and marks that label as
 * changed. ApplyOptionBonuses does this for each option in turn and collects the abilities it
 * raised.
 */
#include "app/core/OutfitBonus.h"

#include "app/core/Numbers.h"

bool ApplyOptionBonus(OutfitValueLabel& label, int amount)
{
    const auto value = StrictNumber(label.caption);
    if (!value)
        return false;
    label.caption = NumberText(*value + amount);
    label.tag = OutfitChangeTag.toString();
    label.foreColor = OutfitChangeColor;
    return true;
}

QList<OutfitAbility> ApplyOptionBonuses(OutfitValueLabels& labels, const QList<OutfitOption>& options)
{
    QList<OutfitAbility> raised;
    for (const auto& option : options)
        if (ApplyOptionBonus(labels.at(static_cast<std::size_t>(option.ability)), option.amount))
            raised.append(option.ability);
    return raised;
}
