#pragma once

#include "database/Abilities.h"

#include <QString>
#include <QStringList>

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
// The abilities' names as a record's keys, in the shared order
// (database/Abilities.h).
inline const QStringList AbilityKeys = [] {
    QStringList keys;
    for (QStringView name : AbilityNames)
        keys << name.toString();
    return keys;
}();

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
