/*
 * Decides which items a first pick appends to its row's second list, and builds a finished row's
 * caption. Youxie2 is chosen by the last character of the set's pick. The garment second lists are
 * chosen by the whole pick, matched against fixed lists of first picks. TwoListRows ties each
 * result label to its two lists and to the joiner placed between the picks.
 */
#include "app/core/OutfitSecondLists.h"

#include <vector>

namespace {

// The set with shoes: by the last character of the first pick.
struct SetSecond {
    // Compared with the final character of the first pick. For example, "传球+11" ends in '1' and
    // gets the three +10 items.
    QChar last;
    QStringList items;
};

const std::vector<SetSecond>& setSeconds()
{
    static const std::vector<SetSecond> table{
        {u'7', {QStringLiteral("跑动+6"), QStringLiteral("弹跳+6"), QStringLiteral("对抗+6")}},
        {u'9', {QStringLiteral("跑动+8"), QStringLiteral("弹跳+8"), QStringLiteral("对抗+8")}},
        {u'1', {QStringLiteral("跑动+10"), QStringLiteral("弹跳+10"), QStringLiteral("对抗+10")}},
    };
    return table;
}

// The garments: by the whole first pick.
struct GarmentSecond {
    // The second list that receives the items. Several rows share a list and are told apart by
    // firstPicks.
    OutfitList second;
    QStringList firstPicks;
    QStringList items;
};

const std::vector<GarmentSecond>& garmentSeconds()
{
    using L = OutfitList;
    // Built once on first call. For example, "三分+9" matches only the third Shangyi2 row and
    // appends "灌篮+3" and "近投+3". A first pick found in no row's firstPicks appends nothing.
    static const std::vector<GarmentSecond> table{
        {L::Shangyi2,
         {QStringLiteral("中投+7"), QStringLiteral("三分+7")},
         {QStringLiteral("灌篮+2"), QStringLiteral("近投+2")}},
        {L::Shangyi2,
         {QStringLiteral("灌篮+7"), QStringLiteral("近投+7")},
         {QStringLiteral("中投+2"), QStringLiteral("三分+2")}},
        {L::Shangyi2,
         {QStringLiteral("中投+9"), QStringLiteral("三分+9")},
         {QStringLiteral("灌篮+3"), QStringLiteral("近投+3")}},
        {L::Shangyi2,
         {QStringLiteral("灌篮+9"), QStringLiteral("近投+9")},
         {QStringLiteral("中投+3"), QStringLiteral("三分+3")}},
        {L::Xiayi2,
         {QStringLiteral("传球+7"), QStringLiteral("运球+7"), QStringLiteral("抢断+7")},
         {QStringLiteral("篮板+2"), QStringLiteral("盖帽+2")}},
        {L::Xiayi2,
         {QStringLiteral("篮板+7"), QStringLiteral("盖帽+7")},
         {QStringLiteral("传球+2"), QStringLiteral("运球+2"), QStringLiteral("抢断+2")}},
        {L::Xiayi2,
         {QStringLiteral("传球+9"), QStringLiteral("运球+9"), QStringLiteral("抢断+9")},
         {QStringLiteral("篮板+3"), QStringLiteral("盖帽+3")}},
        {L::Xiayi2,
         {QStringLiteral("篮板+9"), QStringLiteral("盖帽+9")},
         {QStringLiteral("传球+3"), QStringLiteral("运球+3"), QStringLiteral("抢断+3")}},
        {L::Xiezi2, {QStringLiteral("弹跳+7")}, {QStringLiteral("跑动+2"), QStringLiteral("对抗+2")}},
        {L::Xiezi2, {QStringLiteral("跑动+7"), QStringLiteral("对抗+7")}, {QStringLiteral("弹跳+2")}},
        {L::Xiezi2, {QStringLiteral("弹跳+9")}, {QStringLiteral("跑动+3"), QStringLiteral("对抗+3")}},
        {L::Xiezi2, {QStringLiteral("跑动+9"), QStringLiteral("对抗+9")}, {QStringLiteral("弹跳+3")}},
    };
    return table;
}

using L = OutfitList;
using R = OutfitResultLabel;

// OutfitTwoListRowOf indexes this with the label's value, so the rows follow OutfitResultLabel
// order. Youxie's joiner is empty; the other four use a single blank.
constexpr std::array<OutfitTwoListRow, OutfitResultLabelCount> TwoListRows{{
    {R::Youxie, L::Youxie1, L::Youxie2, u""},
    {R::Shangyi, L::Shangyi1, L::Shangyi2, u" "},
    {R::Xiayi, L::Xiayi1, L::Xiayi2, u" "},
    {R::Xiezi, L::Xiezi1, L::Xiezi2, u" "},
    {R::Jiaqiangbao, L::Jiaqiangbao1, L::Jiaqiangbao2, u" "},
}};

} // namespace

// The empty test comes first because back() needs at least one character. Only one of the three
// set rows can match a given last character.
QStringList SecondOptionLists(OutfitList secondList, const QString& firstPick)
{
    QStringList items;
    if (secondList == OutfitList::Youxie2) {
        if (firstPick.isEmpty())
            return items;
        // Three separate tests, each appending; a character can pass only one.
        for (const auto& row : setSeconds())
            if (firstPick.back() == row.last)
                items += row.items;
        return items;
    }
    // Every row whose list and first pick both match contributes, in table order. For a list with
    // no rows here, such as Jiaqiangbao2 or Youxie1, the result stays empty.
    for (const auto& row : garmentSeconds())
        if (row.second == secondList && row.firstPicks.contains(firstPick))
            items += row.items;
    return items;
}

const std::array<OutfitTwoListRow, OutfitResultLabelCount>& OutfitTwoListRows()
{
    return TwoListRows;
}

const OutfitTwoListRow& OutfitTwoListRowOf(OutfitResultLabel label)
{
    return TwoListRows.at(static_cast<std::size_t>(label));
}

// For example, Xiezi with "弹跳+7" and "跑动+2" gives "弹跳+7 跑动+2"; Youxie puts nothing between its two
// picks.
QString OutfitJoinedResult(OutfitResultLabel label, const QString& firstPick, const QString& secondPick)
{
    return firstPick + OutfitTwoListRowOf(label).joiner.toString() + secondPick;
}
