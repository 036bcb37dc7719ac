/*
 * Maps each list, result-label and panel enum value to its control name through three tables
 * indexed by the enum's underlying value. Lookups go through std::array::at, so a value cast from
 * outside an enum throws instead of reading past a table. Only the list table stores its enum
 * beside each name. A compile-time check proves that row i holds the list whose value is i.
 */
#include "app/core/OutfitControls.h"

#include <array>
#include <cstddef>

namespace {

struct ListName {
    OutfitList list;
    const char* name;
};

// Each row names its list, so a row out of place stops the build instead of
// giving a list another's name.
constexpr std::array<ListName, OutfitListCount> ListNames{{
    {OutfitList::Youxie1, "Youxie1"},
    {OutfitList::Youxie2, "Youxie2"},
    {OutfitList::Wuxie, "Wuxie"},
    {OutfitList::Shangyi1, "Shangyi1"},
    {OutfitList::Shangyi2, "Shangyi2"},
    {OutfitList::Xiayi1, "Xiayi1"},
    {OutfitList::Xiayi2, "Xiayi2"},
    {OutfitList::Xiezi1, "Xiezi1"},
    {OutfitList::Xiezi2, "Xiezi2"},
    {OutfitList::Jiaqiangbao1, "Jiaqiangbao1"},
    {OutfitList::Jiaqiangbao2, "Jiaqiangbao2"},
    {OutfitList::Xinshouzhuang, "Xinshouzhuang"},
    {OutfitList::Faxing, "Faxing"},
    {OutfitList::Toubeibu, "Toubeibu"},
    {OutfitList::Shoujianbu, "Shoujianbu"},
    {OutfitList::Tuijiaobu, "Tuijiaobu"},
    {OutfitList::DuiyouA1, "DuiyouA1"},
    {OutfitList::DuiyouA2, "DuiyouA2"},
    {OutfitList::DuiyouB1, "DuiyouB1"},
    {OutfitList::DuiyouB2, "DuiyouB2"},
}};

// Compares each row's list, cast to an index, with the row's position. For example, if Youxie2 and
// Wuxie traded rows, row 1 would hold value 2 and the static_assert below would fail.
template <typename Row, std::size_t N> constexpr bool keyedInOrder(const std::array<Row, N>& rows)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (static_cast<std::size_t>(rows[i].list) != i)
            return false;
    }
    return true;
}
static_assert(keyedInOrder(ListNames));

// These rows carry no enum, so their order alone pairs them with OutfitResultLabel, from Youxie at
// 0 to Jiaqiangbao at 4.
constexpr std::array<const char*, OutfitResultLabelCount> ResultLabelNames{
    "Youxie", "Shangyi", "Xiayi", "Xiezi", "Jiaqiangbao",
};

// Indexed by OutfitPanel, from Frame2 at 0 to Frame2_4 at 3.
constexpr std::array<const char*, OutfitPanelCount> PanelNames{
    "Frame2",
    "Frame2_2",
    "Frame2_3",
    "Frame2_4",
};

} // namespace

const char* OutfitListName(OutfitList list)
{
    return ListNames.at(static_cast<std::size_t>(list)).name;
}

const char* OutfitResultLabelName(OutfitResultLabel label)
{
    return ResultLabelNames.at(static_cast<std::size_t>(label));
}

const char* OutfitPanelName(OutfitPanel panel)
{
    return PanelNames.at(static_cast<std::size_t>(panel));
}
