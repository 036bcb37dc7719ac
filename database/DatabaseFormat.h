#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <cstddef>
#include <iterator>
#include <string_view>

// Names of the database file KVTdata.dat: its fixed sections, the keys of each
// kind of section and the texts that stand for "any" or "none". Both programs
// read the file with these names; KVTdata is its only writer.
namespace DatabaseFormat {

inline const QString FileName = QStringLiteral("KVTdata.dat");

// Full path of the database in the program folder.
QString databasePath();

// Data information.
inline const QString InfoSection = QStringLiteral("数据信息");
inline const QString InfoDateKey = QStringLiteral("升级日期");
inline const QString InfoEditorKey = QStringLiteral("修改者");
inline const QString InfoChangeKey = QStringLiteral("变更内容");

// List of all teams ("球队0" ... "球队20").
inline const QString TeamListSection = QStringLiteral("所有球队");
inline const QString TeamListPrefix = QStringLiteral("球队");

// List of all characters ("角色0" ... "角色60").
inline const QString CharacterListSection = QStringLiteral("所有角色");
// The prefix of every character list: all characters, a position class, a team's members.
inline const QString CharacterKeyPrefix = QStringLiteral("角色");

// A position class section is this prefix followed by the class: "角色C" ... "角色PG".
inline const QString ClassSectionPrefix = QStringLiteral("角色");

// The five positions, in the order of the editor's position buttons.
inline const QStringList Positions = {QStringLiteral("C"), QStringLiteral("PF"), QStringLiteral("SF"),
                                      QStringLiteral("SG"), QStringLiteral("PG")};

// Record keys of a character section, in the order a save writes them.
inline const QString GenderKey = QStringLiteral("性别");
inline const QString ClassKey = QStringLiteral("职业");
inline const QString RecommendedPositionKey = QStringLiteral("推荐职业");
inline const QString HeightKey = QStringLiteral("身高");
inline const QString TeamKey = QStringLiteral("球队");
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
inline const QStringList AbilityKeys = [] {
    QStringList keys;
    for (QStringView name : AbilityNames)
        keys << name.toString();
    return keys;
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

inline const QString LinkKey = QStringLiteral("链接");
inline const QString SpecialKey = QStringLiteral("特殊");
// "特殊" is only ever written as this value; a missing key means not special.
inline const QString SpecialValue = QStringLiteral("1");

// Values of the record.
inline const QString Male = QStringLiteral("男");
inline const QString Female = QStringLiteral("女");
// "Any": a gender or class the user chooses in the calculator.
inline const QString Selectable = QStringLiteral("可选择");
inline const QString CenterClass = QStringLiteral("C");
inline const QString ForwardClass = QStringLiteral("F");
inline const QString GuardClass = QStringLiteral("G");
// A height the user chooses in the calculator.
inline const QString SettableHeight = QStringLiteral("可设置");
// The team of a character after it was removed from its team.
inline const QString RemovedFromTeam = QStringLiteral("？请重选球队！");

// The team of characters that belong to no team, and the ordinary character.
inline const QString NoTeam = QStringLiteral("【无所属球队】");
inline const QString OrdinaryCharacter = QStringLiteral("普通角色");
// The calculator's entry for all characters in its team list; no section of the file.
inline const QString AllCharactersEntry = QStringLiteral("【查看所有角色】");

// Skill and fancy-move lists of a position section ("C" ... "PG").
inline const QString SkillListPrefix = QStringLiteral("技能");
inline const QString MoveListPrefix = QStringLiteral("花式动作");
// The position's discussion link.
inline const QString PositionLinkKey = QStringLiteral("链接");

// Detail keys of a skill section, in write order.
inline const QString MustHaveKey = QStringLiteral("必备指数");
inline const QString KindKey = QStringLiteral("类型");
inline const QString SkillPositionKey = QStringLiteral("职业");
inline const QString SkillLevelKey = QStringLiteral("等级");
inline const QString SkillPriceKey = QStringLiteral("价格");
inline const QString SkillTriggerKey = QStringLiteral("触发条件");
inline const QString SkillNotesKey = QStringLiteral("其他说明");
// Values of "类型"; each is also the prefix of its list in a position section.
inline const QString SkillKind = QStringLiteral("技能");
inline const QString MoveKind = QStringLiteral("花式动作");
// Values of "必备指数", from none to five stars.
inline const QStringList MustHaveIndexes = {QStringLiteral("☆☆☆☆☆"), QStringLiteral("★☆☆☆☆"),
                                            QStringLiteral("★★☆☆☆"), QStringLiteral("★★★☆☆"),
                                            QStringLiteral("★★★★☆"), QStringLiteral("★★★★★")};

} // namespace DatabaseFormat
