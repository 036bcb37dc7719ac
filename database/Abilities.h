#pragma once

#include <QStringView>
#include <array>
#include <cstddef>
#include <iterator>
#include <string_view>

// Constants alone, so that the many files that only count or name the
// abilities do not each carry the initialisation of the database format's
// texts (DatabaseFormat.h), which every one of them would run at the start.
namespace DatabaseFormat {

// The twelve abilities in the shared ability order, the one list of them.
// The Chinese name is a record's key and the name KVT2012 shows and builds
// its option, horn and share texts of; the windows name an ability's
// controls after the other two: its pinyin on Main and the comparison window
// ("Paodong"), in lower case in KVTdata and in the comparison's settings keys
// ("paodong"), and its initials on Main's marks ("PD") and name labels
// ("Label_PD"). Every other list of the abilities is made of this one, or
// checked against it at compile time where it must stay literal (a layout
// table).
struct Ability {
    QStringView name;     // 跑动
    const char* pinyin;   // Paodong
    const char* initials; // PD
};
inline constexpr Ability Abilities[] = {
    {u"跑动", "Paodong", "PD"},  {u"弹跳", "Tantiao", "TT"},   {u"对抗", "Duikang", "DK"},
    {u"传球", "Chuanqiu", "CQ"}, {u"运球", "Yunqiu", "YQ"},    {u"篮板", "Lanban", "LB"},
    {u"盖帽", "Gaimao", "GM"},   {u"抢断", "Qiangduan", "QD"}, {u"中投", "Zhongtou", "ZT"},
    {u"三分", "Sanfen", "SF"},   {u"灌篮", "Guanlan", "GL"},   {u"近投", "Jintou", "JT"},
};
inline constexpr std::size_t AbilityCount = std::size(Abilities);
inline constexpr std::array<QStringView, AbilityCount> AbilityNames = [] {
    std::array<QStringView, AbilityCount> names{};
    for (std::size_t i = 0; i < AbilityCount; ++i)
        names[i] = Abilities[i].name;
    return names;
}();
// Whether a name is the ability's pinyin in lower case ("paodong"), as
// KVTdata and the comparison's settings keys write it: for the compile-time
// checks of the tables that keep such names literal.
constexpr bool isLowerCasePinyin(std::string_view name, const Ability& ability)
{
    const std::string_view pinyin = ability.pinyin;
    if (name.size() != pinyin.size())
        return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = pinyin[i];
        if (name[i] != (c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c))
            return false;
    }
    return true;
}

} // namespace DatabaseFormat
