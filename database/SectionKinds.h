#pragma once

#include "common/IniFile.h"

#include <QString>

// What a section of the database holds, told by its keys. Character, team and
// skill names share one name space, so one section may hold a character's
// record beside a team's member list (a character named like its team), or,
// in a file written before skill and character names were kept apart, beside
// a skill's details. A delete then takes only what it deletes.
//
// Reads and deletes go through the settings-file routines on the file given
// (given the file a batch's operation got, they work on the batch's copy);
// reads remove empty keys, as every read does.
class SectionKinds {
public:
    struct Content {
        bool characterRecord = false; // a record key other than "职业" has a value
        bool skillDetails = false;    // a detail key other than "职业" has a value
        bool teamMembers = false;     // "角色0" ... "角色5" has a value
    };

    static Content of(const IniFile& file, const QString& section);
    // Content::skillDetails alone, with the fewest reads.
    static bool holdsSkillDetails(const IniFile& file, const QString& section);

    // Removes the character record: the whole section when it holds nothing
    // else, otherwise the record's keys one by one ("职业" stays when skill
    // details share it). Nothing when the section holds no record; returns
    // whether there was one and the file took its removal.
    [[nodiscard]] static bool removeCharacterRecord(const IniFile& file, const QString& section);

    // Removes the skill details likewise ("职业" stays when a character
    // record shares it). Nothing when the section holds no details. False
    // when the file refused a delete (inside a batch the batch is then
    // refused as well).
    [[nodiscard]] static bool removeSkillDetails(const IniFile& file, const QString& section);
};
