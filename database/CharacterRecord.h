#pragma once

#include <QString>
#include <QStringList>

// A character's record as the editor saves it into the section of the
// character's name, in the order the save writes the keys.
struct CharacterRecord {
    QString gender;              // "性别": "男", "女" or "可选择"
    QString characterClass;      // "职业": "C", "F", "G" or "可选择"
    QString recommendedPosition; // "推荐职业": a position, or empty
    QString height;              // "身高"
    QString team;                // "球队": the team whose members list the character
    QStringList abilities;       // the twelve abilities in the order of DatabaseFormat::AbilityKeys
    QString link;                // "链接"
    // "特殊" = "1". A record that is not special writes nothing, so a stored
    // mark stays.
    bool special = false;
};
