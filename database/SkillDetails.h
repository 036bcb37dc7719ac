#pragma once

#include <QString>

// The details of a skill or fancy move, one section per name, which every
// position that lists the name shares; in the order a save writes them.
struct SkillDetails {
    QString mustHave;  // "必备指数": one of DatabaseFormat::MustHaveIndexes
    QString kind;      // "类型": "技能" or "花式动作"; it names the position's list too
    QString positions; // "职业": the positions that may learn it, free text
    QString level;     // "等级"
    QString price;     // "价格"
    QString trigger;   // "触发条件"
    QString notes;     // "其他说明"
};
