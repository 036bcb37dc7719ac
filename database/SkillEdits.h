#pragma once

#include "database/DataInformation.h"
#include "database/DatabaseChange.h"
#include "database/NumberedList.h"
#include "database/SkillDetails.h"

#include <QString>

// What the editor's skill buttons do to the database: which names they take,
// the save of a skill's or move's details, its listing under further
// positions, and its delete, each one change of the file (DatabaseChange).
// Nothing here asks or tells the user.
class SkillEdits {
public:
    explicit SkillEdits(IniFile file);

    const IniFile& file() const { return m_file; }

    // A skill may take a name that reads back as written, except the fixed
    // sections and the name of a listed character or team, whose section
    // its details would share ("职业" is a key of a record too). Reads the file.
    bool acceptableName(const QString& trimmedName) const;

    // Whether a delete may take the name: one the file can hold, never a
    // fixed section.
    static bool deletable(const QString& trimmedName);

    struct Listing {
        DatabaseChange change;
        // What became of the name in the position's list of its kind;
        // WriteFailed when the change was not stored.
        NumberedList::Registration registration = NumberedList::Registration::WriteFailed;
    };

    // Saves the details under the name, the position's discussion link and
    // the data information, and lists the name in the position's list of the
    // details' kind (unless it is there already or the list is full), as one
    // change. The caller has checked the name and that no detail is empty.
    Listing save(const QString& name, const DataInformation& information, const SkillDetails& details,
                 const QString& position, const QString& positionLink) const;

    // Lists the name in another position's list of the kind, as one change.
    Listing addToPosition(const QString& name, const QString& position, const QString& kind) const;

    struct Removal {
        DatabaseChange change;
        // Entries of the position's list that held the name and went (none
        // when the change was not stored).
        int removed = 0;
    };

    // Takes the name out of the position's list of the kind, as one change.
    // The details serve every position that lists the name, as a skill or as
    // a move: only when none lists it any more do they go too (and only they:
    // a character's record or a team in the same section stays).
    Removal remove(const QString& name, const QString& position, const QString& kind) const;

private:
    IniFile m_file;
};
