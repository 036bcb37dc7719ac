#pragma once

#include "database/CharacterRecord.h"
#include "database/DataInformation.h"
#include "database/DatabaseChange.h"

#include <QString>

// What the editor's character buttons do to the database: which names they
// take, and the save, the delete and the removals from a team or a class,
// each one change of the file (DatabaseChange). Nothing here asks or tells
// the user; the editor confirms before a change and reports its result.
class CharacterEdits {
public:
    explicit CharacterEdits(IniFile file);

    const IniFile& file() const { return m_file; }

    // A character may take any name that reads back as written (the name
    // trimmed as the file trims names), except the fixed sections and the
    // name of a skill, whose details would share its section ("职业" is a
    // key of both). Reads the file.
    bool acceptableName(const QString& trimmedName) const;

    // A team is a section of member keys "角色1" ... "角色5": none of the
    // fixed sections but the team of characters without a team, and not the
    // marker of a character removed from its team.
    static bool acceptableTeam(const QString& trimmedTeam);

    // An ability is stored as one or two digits ("7", "07" ... "99"); the
    // calculator counts a value that is no number as 0. A value loaded from
    // a damaged file is shown as it is, so the save is the last place to
    // stop it.
    static bool acceptableAbility(const QString& text);

    // An ability as the editor keeps it once its box is left: "0" is no
    // value (empty), a single digit 1 to 9 takes a leading zero ("7" →
    // "07"); anything else stays as typed, for the save to judge.
    static QString paddedAbility(const QString& typed);

    // The height box never stays at "0" or empty: either becomes "可设置", the
    // height a player chooses. Any other text stays.
    static QString settledHeight(const QString& typed);

    // Whether the record takes a recommended position: a character of a
    // fixed gender (not "可选择") that is no centre. A centre is listed as
    // "C" whatever it recommends, and a character of any gender in no class.
    static bool takesRecommendedPosition(const QString& gender, const QString& characterClass);

    // The class list ("C" ... "PG") that a character of this class and
    // recommended position belongs in: "C" for a centre, otherwise the
    // recommended position; empty when that is none of the five positions.
    static QString positionClass(const QString& characterClass, const QString& recommendedPosition);

    // Whether a delete may take the name: never a fixed section. A name as
    // the character list holds it (asListed, exact text that may carry byte
    // escapes) is taken as it is; a typed name only when the file can hold it.
    static bool deletable(const QString& name, bool asListed);

    // Whether a removal from a team may touch the team's section: a team's
    // own, or the team of characters without a team; no other fixed section.
    static bool removableFromTeam(const QString& team);

    // The fields of a save, in the order the editor checks them; Passed when
    // every check holds.
    enum class SaveField {
        Name,
        Gender,
        Class,
        RecommendedPosition,
        Height,
        Team,
        Ability,
        PositionClass,
        Passed
    };
    struct SaveCheck {
        SaveField field = SaveField::Passed;
        int ability = -1; // the refused ability's index, for SaveField::Ability
    };

    // The first field that stops a save of the record under the trimmed name
    // (its team trimmed too): an unacceptable name, an empty gender, class,
    // recommended position (only while the editor asks for one:
    // recommendedPositionAsked) or height, an unacceptable team, the first
    // unacceptable ability, and last a record of a registered gender whose
    // class and recommended position name no class list. Reads the file for
    // the name.
    SaveCheck checkSave(const QString& trimmedName, const CharacterRecord& record,
                        bool recommendedPositionAsked) const;

    // Saves the record under the name and registers the name, with the data
    // information, as one change: the team in "所有球队", the name in "所有角色"
    // (indexes 0 to 50), in its class list unless its gender is "可选择", and
    // in its team's members. A full list is skipped without a word; the record
    // is written all the same. Nothing is taken out of a team or class the
    // record belonged to before.
    //
    // The caller has checked what it saves (the name, the team and the
    // abilities above, no empty required field): the editor stops at the
    // first box that fails. A record of a registered gender whose class and
    // recommended position name no class list is refused with nothing
    // written, as it would be listed in a section of no class.
    DatabaseChange save(const QString& name, const DataInformation& information,
                        const CharacterRecord& record) const;

    struct Removal {
        DatabaseChange change;
        // List entries and records removed: none when the name is listed as
        // no character (a team's or a skill's name) and has no record, or
        // when the change was not stored.
        int removed = 0;
    };

    // Deletes a character as one change: from "所有角色" (indexes 0 to 50),
    // from the members of the team its record names (whatever team the
    // editor shows), from the class list of positionClass (the editor's
    // boxes; none when empty), and its record. Only a character's record
    // goes: a team's members or a skill's details in a section of the same
    // name stay.
    Removal remove(const QString& name, const QString& positionClass) const;

    // Takes the member out of the team's member list as one change. Every
    // index holding the member goes; a member whose record still names this
    // team gets the marker "？请重选球队！" as its team, one who has moved to
    // another team keeps it. A member the list no longer holds changes
    // nothing, and that is no failure.
    DatabaseChange removeFromTeam(const QString& team, const QString& member) const;

    // Takes the name out of the class list as one change; its record stays.
    DatabaseChange removeFromClass(const QString& positionClass, const QString& name) const;

private:
    IniFile m_file;
};
