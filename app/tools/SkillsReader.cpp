#include "app/tools/SkillsReader.h"

#include "common/Ini.h"
#include "common/IniReadBatch.h"
#include "database/DatabaseFormat.h"
#include "database/NumberedList.h"

PositionSkills ReadPositionSkills(const QString& position)
{
    // 71 reads of one file: one read of it, but for the removal of an empty key.
    const IniReadBatch reads;
    PositionSkills lists;
    const NumberedList skills = NumberedList::positionSkills(IniPath, position);
    const NumberedList moves = NumberedList::positionMoves(IniPath, position);
    for (int i = skills.first(); i <= skills.last(); ++i) {
        const QString skill = ReadIni(position, skills.keyAt(i));
        if (!skill.isEmpty())
            lists.skills << skill;
        const QString move = ReadIni(position, moves.keyAt(i));
        if (!move.isEmpty())
            lists.moves << move;
    }
    lists.link = ReadIni(position, DatabaseFormat::PositionLinkKey);
    return lists;
}

const std::array<QString, 7>& SkillDetailKeys()
{
    using namespace DatabaseFormat;
    static const std::array<QString, 7> keys = {
        MustHaveKey, KindKey, SkillPositionKey, SkillLevelKey, SkillPriceKey, SkillTriggerKey, SkillNotesKey};
    return keys;
}

std::array<QString, 7> ReadSkillDetails(const QString& name)
{
    const IniReadBatch reads;
    std::array<QString, 7> details;
    for (std::size_t i = 0; i < details.size(); ++i)
        details[i] = ReadIni(name, SkillDetailKeys()[i]);
    return details;
}
