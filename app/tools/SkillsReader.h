#pragma once

#include "common/IniFile.h"

#include <QString>
#include <QStringList>
#include <array>

// What the skills reference (JNzs) reads of the database. Every read
// passes no default, so an empty key line it meets goes from the file, as
// with every such read; nothing else of the file changes.

// The lists of a position's section ("C" ... "PG"): the skill and the fancy
// move of each index 1 to 35 in turn, gaps skipped, a name under two keys
// listed twice; and the position's discussion link.
struct PositionSkills {
    QStringList skills;
    QStringList moves;
    QString link;
};
PositionSkills ReadPositionSkills(const IniFile& database, const QString& position);

// The detail keys of a skill's section, in the order the window shows them:
// 必备指数, 类型, 职业, 等级, 价格, 触发条件, 其他说明.
const std::array<QString, 7>& SkillDetailKeys();

// The details of the skill or fancy move of that name, one section per name
// shared by every position that lists it, in SkillDetailKeys() order.
std::array<QString, 7> ReadSkillDetails(const IniFile& database, const QString& name);
