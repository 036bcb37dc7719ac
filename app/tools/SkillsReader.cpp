/*
 * Reads the skills reference's data from the database file. ReadPositionSkills walks a position
 * section's numbered skill and move keys with one shared index and keeps the names that are not
 * empty, along with the position's link. ReadSkillDetails reads the seven detail keys of a named
 * section in SkillDetailKeys order.
 */
#include "app/tools/SkillsReader.h"

#include "common/Ini.h"
#include "common/IniReadBatch.h"
#include "database/DatabaseFormat.h"
#include "database/NumberedList.h"

PositionSkills ReadPositionSkills(const IniFile& database, const QString& position)
{
    // 71 reads of one file: one read of it, but for the removal of an empty key.
    const IniReadBatch reads(database);
    PositionSkills lists;
    const NumberedList skills = NumberedList::positionSkills(reads, position);
    const NumberedList moves = NumberedList::positionMoves(reads, position);
    // The moves' keys use the skills' index range, so moves numbered outside it are not read.
    // Empty values are skipped, so list positions need not match key numbers.
    for (int i = skills.first(); i <= skills.last(); ++i) {
        const QString skill = ReadIni(reads, position, skills.keyAt(i));
        if (!skill.isEmpty())
            lists.skills << skill;
        const QString move = ReadIni(reads, position, moves.keyAt(i));
        if (!move.isEmpty())
            lists.moves << move;
    }
    lists.link = ReadIni(reads, position, DatabaseFormat::PositionLinkKey);
    return lists;
}

const std::array<QString, 7>& SkillDetailKeys()
{
    using namespace DatabaseFormat;
    // Built once on the first call; ReadSkillDetails fills its array in this order.
    static const std::array<QString, 7> keys = {
        MustHaveKey, KindKey, SkillPositionKey, SkillLevelKey, SkillPriceKey, SkillTriggerKey, SkillNotesKey};
    return keys;
}

std::array<QString, 7> ReadSkillDetails(const IniFile& database, const QString& name)
{
    // All seven detail reads go through this one batch of the file.
    const IniReadBatch reads(database);
    std::array<QString, 7> details;
    for (std::size_t i = 0; i < details.size(); ++i)
        details[i] = ReadIni(reads, name, SkillDetailKeys()[i]);
    return details;
}
