/*
 * Tells which kinds of content share a section, since a character record, a skill's details and a
 * team's member keys can all live under one name. It can also remove one kind while keeping the
 * others. of classifies a section by the keys only each kind uses. "职业", which records and skills
 * share, decides the kind only for a section that holds nothing else. Both removers call of first.
 * A section holding just the one kind is deleted whole. Otherwise only that kind's own keys go,
 * and "职业" goes only when the other kind that uses it is absent.
 */
#include "database/SectionKinds.h"

#include "common/Ini.h"
#include "common/IniReadBatch.h"
#include "database/DatabaseFormat.h"

#include <QStringList>

using namespace DatabaseFormat;

namespace {

// The record keys besides "职业", which a skill's details use too.
QStringList characterOnlyKeys()
{
    QStringList keys{GenderKey, RecommendedPositionKey, HeightKey, TeamKey};
    keys << AbilityKeys << LinkKey << SpecialKey;
    return keys;
}

// The detail keys besides "职业".
const QStringList SkillOnlyKeys{MustHaveKey,   KindKey,         SkillLevelKey,
                                SkillPriceKey, SkillTriggerKey, SkillNotesKey};

bool anyValue(const IniFile& file, const QString& section, const QStringList& keys)
{
    // Any non-empty value is enough, and an empty read counts as absent.
    const IniReadBatch reads(file);
    for (const QString& key : keys)
        if (!ReadIni(reads, section, key).isEmpty())
            return true;
    return false;
}

// Every key is tried, also after a refusal; true when the file took them all.
bool deleteKeys(const IniFile& file, const QString& section, const QStringList& keys)
{
    bool all = true;
    for (const QString& key : keys)
        all = DeleteIniKey(file, section, key) && all;
    return all;
}

} // namespace

SectionKinds::Content SectionKinds::of(const IniFile& file, const QString& section)
{
    // One reading of the file serves all the checks below through reads.
    const IniReadBatch reads(file);
    Content content;
    content.characterRecord = anyValue(reads, section, characterOnlyKeys());
    content.skillDetails = holdsSkillDetails(reads, section);
    QStringList memberKeys;
    // Member keys 角色0 to 角色5 mark a team's members, so index 0 is included as well as the team
    // range 1 to 5.
    for (int i = 0; i <= 5; ++i)
        memberKeys << CharacterKeyPrefix + QString::number(i);
    content.teamMembers = anyValue(reads, section, memberKeys);
    // A section with a class and nothing else is what is left of a record.
    if (!content.characterRecord && !content.skillDetails && !ReadIni(reads, section, ClassKey).isEmpty())
        content.characterRecord = true;
    return content;
}

bool SectionKinds::holdsSkillDetails(const IniFile& file, const QString& section)
{
    return anyValue(file, section, SkillOnlyKeys);
}

bool SectionKinds::removeCharacterRecord(const IniFile& file, const QString& section)
{
    const Content content = of(file, section);
    // With no record, nothing is touched and the result is false, unlike removeSkillDetails, which
    // returns true when there is nothing to remove.
    if (!content.characterRecord)
        return false;
    // The record is the whole section, for example a section holding only 职业 "C" and 身高, so the
    // section goes in one delete.
    if (!content.skillDetails && !content.teamMembers)
        return static_cast<bool>(DeleteIniSection(file, section));
    const bool keysRemoved = deleteKeys(file, section, characterOnlyKeys());
    // Without skill details, 职业 belongs to the record and goes too. With them it stays as the
    // skill's position, and only the record's own keys decide the result.
    if (!content.skillDetails)
        return DeleteIniKey(file, section, ClassKey) && keysRemoved;
    return keysRemoved;
}

bool SectionKinds::removeSkillDetails(const IniFile& file, const QString& section)
{
    const Content content = of(file, section);
    if (!content.skillDetails)
        return true;
    // Only skill details are here, so the whole section goes.
    if (!content.characterRecord && !content.teamMembers)
        return static_cast<bool>(DeleteIniSection(file, section));
    const bool keysRemoved = deleteKeys(file, section, SkillOnlyKeys);
    // Without a record, the shared 职业 is the skill's and is deleted. With a record it stays,
    // because the record still names its class there.
    if (!content.characterRecord)
        return DeleteIniKey(file, section, SkillPositionKey) && keysRemoved;
    return keysRemoved;
}
