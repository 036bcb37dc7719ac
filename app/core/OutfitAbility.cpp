#include "app/core/OutfitAbility.h"

namespace {

using A = OutfitAbility;

constexpr std::array<OutfitAbilityRow, kOutfitAbilityCount> kAbilities{{
    {A::Paodong, u"跑动", "Paodong", u"跑动角", u"跑动龙头"},
    {A::Tantiao, u"弹跳", "Tantiao", u"弹跳角", u"弹跳龙头"},
    {A::Duikang, u"对抗", "Duikang", u"对抗角", u"对抗龙头"},
    {A::Chuanqiu, u"传球", "Chuanqiu", u"传球角", u"传球龙头"},
    {A::Yunqiu, u"运球", "Yunqiu", u"运球角", u"运球龙头"},
    {A::Lanban, u"篮板", "Lanban", u"篮板角", u"篮板龙头"},
    {A::Gaimao, u"盖帽", "Gaimao", u"盖帽角", u"盖帽龙头"},
    {A::Qiangduan, u"抢断", "Qiangduan", u"抢断角", u"抢断龙头"},
    {A::Zhongtou, u"中投", "Zhongtou", u"中投角", u"中投龙头"},
    {A::Sanfen, u"三分", "Sanfen", u"三分角", u"三分龙头"},
    {A::Guanlan, u"灌篮", "Guanlan", u"灌篮角", u"灌篮龙头"},
    {A::Jintou, u"近投", "Jintou", u"近投角", u"近投龙头"},
}};

} // namespace

const std::array<OutfitAbilityRow, kOutfitAbilityCount>& OutfitAbilityTable()
{
    return kAbilities;
}

const OutfitAbilityRow& OutfitAbilityRowOf(OutfitAbility ability)
{
    return kAbilities.at(static_cast<std::size_t>(ability));
}
