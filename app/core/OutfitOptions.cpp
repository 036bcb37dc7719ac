/*
 * Builds, on first use, the option texts that each of the twenty lists accepts, and matches a
 * picked text against them. Each list has a constexpr row naming an ability range, up to three
 * amounts and an optional horn or dragon-head tail. expand turns a row into OutfitOption entries:
 * "name+amount" for every ability in the range at each nonzero amount, then one horn or
 * dragon-head entry per ability, worth 3. RecogniseOutfitOption returns the first entry whose text
 * equals the pick.
 */
#include "app/core/OutfitOptions.h"

#include <array>

namespace {

// Ability groups as ranges of the fixed ability order.
struct Group {
    // first and last are inclusive indices into OutfitAbilityTable. A last below first, as in
    // NoAbilities, makes an empty range.
    int first;
    int last;
};
constexpr Group AllAbilities{0, 11};   // 跑动 … 近投
constexpr Group ShoeAbilities{0, 2};   // 跑动 弹跳 对抗
constexpr Group BottomAbilities{3, 7}; // 传球 运球 篮板 盖帽 抢断
constexpr Group TopAbilities{8, 11};   // 中投 三分 灌篮 近投
constexpr Group SetAbilities{3, 11};   // 传球 … 近投
constexpr Group NoAbilities{0, -1};

enum class Extra { None, Horns, DragonHeads };

// What each list accepts: the group's abilities with "+" and each amount
// (amount by amount, abilities in order), then the horns or dragon heads.
struct Accepted {
    OutfitList list;
    Group group;
    std::array<int, 3> amounts; // 0: no further amount
    Extra extra;
};

using L = OutfitList;

// clang-format off
constexpr std::array<Accepted, OutfitListCount> AcceptedRows{{
    {L::Youxie1, SetAbilities, {7, 9, 11}, Extra::None},
    {L::Youxie2, ShoeAbilities, {6, 8, 10}, Extra::None},
    {L::Wuxie, SetAbilities, {7, 9, 11}, Extra::None},
    {L::Shangyi1, TopAbilities, {5, 7, 9}, Extra::None},
    {L::Shangyi2, TopAbilities, {2, 3, 0}, Extra::None},
    {L::Xiayi1, BottomAbilities, {5, 7, 9}, Extra::None},
    {L::Xiayi2, BottomAbilities, {2, 3, 0}, Extra::None},
    {L::Xiezi1, ShoeAbilities, {5, 7, 9}, Extra::None},
    {L::Xiezi2, ShoeAbilities, {2, 3, 0}, Extra::None},
    {L::Jiaqiangbao1, TopAbilities, {2, 0, 0}, Extra::None},
    {L::Jiaqiangbao2, BottomAbilities, {2, 0, 0}, Extra::None},
    {L::Xinshouzhuang, ShoeAbilities, {3, 0, 0}, Extra::None},
    {L::Faxing, AllAbilities, {1, 2, 3}, Extra::DragonHeads},
    {L::Toubeibu, AllAbilities, {1, 2, 3}, Extra::Horns},
    {L::Shoujianbu, AllAbilities, {1, 2, 3}, Extra::None},
    {L::Tuijiaobu, AllAbilities, {1, 2, 3}, Extra::None},
    {L::DuiyouA1, NoAbilities, {0, 0, 0}, Extra::Horns},
    {L::DuiyouA2, NoAbilities, {0, 0, 0}, Extra::DragonHeads},
    {L::DuiyouB1, NoAbilities, {0, 0, 0}, Extra::Horns},
    {L::DuiyouB2, NoAbilities, {0, 0, 0}, Extra::DragonHeads},
}};
// clang-format on

// A horn or a dragon head is worth 3.
constexpr int HornAmount = 3;

// Amounts form the outer loop. For example, Shangyi2's {2, 3, 0} gives the four top abilities at
// +2, then the same four at +3: eight texts and no horns. A NoAbilities row gets no plus texts;
// its horns or dragon heads come from the second loop, one per ability table entry.
QList<OutfitOption> expand(const Accepted& row)
{
    QList<OutfitOption> options;
    const auto& abilities = OutfitAbilityTable();
    for (int amount : row.amounts) {
        if (amount == 0)
            continue;
        for (int i = row.group.first; i <= row.group.last; ++i) {
            const auto& ability = abilities.at(static_cast<std::size_t>(i));
            options.append(
                {ability.name.toString() + u'+' + QString::number(amount), ability.ability, amount});
        }
    }
    for (const auto& ability : abilities) {
        if (row.extra == Extra::Horns)
            options.append({ability.horn.toString(), ability.ability, HornAmount});
        else if (row.extra == Extra::DragonHeads)
            options.append({ability.dragonHead.toString(), ability.ability, HornAmount});
    }
    return options;
}

} // namespace

const QList<OutfitOption>& OutfitAcceptedOptions(OutfitList list)
{
    // Built once by a lambda that stores each expanded row at its own list's index, so the result
    // does not depend on the order of AcceptedRows.
    static const std::array<QList<OutfitOption>, OutfitListCount> options = [] {
        std::array<QList<OutfitOption>, OutfitListCount> built;
        for (const auto& row : AcceptedRows)
            built.at(static_cast<std::size_t>(row.list)) = expand(row);
        return built;
    }();
    // at() throws std::out_of_range for a list value outside the enum.
    return options.at(static_cast<std::size_t>(list));
}

// Matching uses exact QString equality over the list's entries in order. For example, a horn text
// picked on Toubeibu gives that horn's ability with amount 3, while the same text on Shoujianbu
// gives nothing.
std::optional<OutfitOption> RecogniseOutfitOption(OutfitList list, const QString& text)
{
    for (const auto& option : OutfitAcceptedOptions(list))
        if (option.text == text)
            return option;
    return std::nullopt;
}
