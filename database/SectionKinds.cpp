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

bool anyValue(const QString& section, const QStringList& keys)
{
    const IniReadBatch reads;
    for (const QString& key : keys)
        if (!ReadIni(section, key).isEmpty())
            return true;
    return false;
}

// Every key is tried, also after a refusal; true when the file took them all.
bool deleteKeys(const QString& section, const QStringList& keys)
{
    bool all = true;
    for (const QString& key : keys)
        all = DeleteIniKey(section, key) && all;
    return all;
}

} // namespace

SectionKinds::Content SectionKinds::of(const QString& file, const QString& section)
{
    const IniPathScope scope(file);
    const IniReadBatch reads;
    Content content;
    content.characterRecord = anyValue(section, characterOnlyKeys());
    content.skillDetails = holdsSkillDetails(file, section);
    QStringList memberKeys;
    for (int i = 0; i <= 5; ++i)
        memberKeys << CharacterKeyPrefix + QString::number(i);
    content.teamMembers = anyValue(section, memberKeys);
    // A section with a class and nothing else is what is left of a record.
    if (!content.characterRecord && !content.skillDetails && !ReadIni(section, ClassKey).isEmpty())
        content.characterRecord = true;
    return content;
}

bool SectionKinds::holdsSkillDetails(const QString& file, const QString& section)
{
    const IniPathScope scope(file);
    return anyValue(section, SkillOnlyKeys);
}

bool SectionKinds::removeCharacterRecord(const QString& file, const QString& section)
{
    const Content content = of(file, section);
    if (!content.characterRecord)
        return false;
    const IniPathScope scope(file);
    if (!content.skillDetails && !content.teamMembers)
        return DeleteIniSection(section);
    const bool keysRemoved = deleteKeys(section, characterOnlyKeys());
    if (!content.skillDetails)
        return DeleteIniKey(section, ClassKey) && keysRemoved;
    return keysRemoved;
}

bool SectionKinds::removeSkillDetails(const QString& file, const QString& section)
{
    const Content content = of(file, section);
    if (!content.skillDetails)
        return true;
    const IniPathScope scope(file);
    if (!content.characterRecord && !content.teamMembers)
        return DeleteIniSection(section);
    const bool keysRemoved = deleteKeys(section, SkillOnlyKeys);
    if (!content.characterRecord)
        return DeleteIniKey(section, SkillPositionKey) && keysRemoved;
    return keysRemoved;
}
