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

void deleteKeys(const QString& section, const QStringList& keys)
{
    for (const QString& key : keys)
        DeleteIniKey(section, key);
}

} // namespace

SectionKinds::Content SectionKinds::of(const QString& section)
{
    const IniReadBatch reads;
    Content content;
    content.characterRecord = anyValue(section, characterOnlyKeys());
    content.skillDetails = holdsSkillDetails(section);
    QStringList memberKeys;
    for (int i = 0; i <= 5; ++i)
        memberKeys << CharacterKeyPrefix + QString::number(i);
    content.teamMembers = anyValue(section, memberKeys);
    // A section with a class and nothing else is what is left of a record.
    if (!content.characterRecord && !content.skillDetails && !ReadIni(section, ClassKey).isEmpty())
        content.characterRecord = true;
    return content;
}

bool SectionKinds::holdsSkillDetails(const QString& section)
{
    return anyValue(section, SkillOnlyKeys);
}

bool SectionKinds::removeCharacterRecord(const QString& section)
{
    const Content content = of(section);
    if (!content.characterRecord)
        return false;
    if (!content.skillDetails && !content.teamMembers) {
        DeleteIniSection(section);
        return true;
    }
    deleteKeys(section, characterOnlyKeys());
    if (!content.skillDetails)
        DeleteIniKey(section, ClassKey);
    return true;
}

void SectionKinds::removeSkillDetails(const QString& section)
{
    const Content content = of(section);
    if (!content.skillDetails)
        return;
    if (!content.characterRecord && !content.teamMembers) {
        DeleteIniSection(section);
        return;
    }
    deleteKeys(section, SkillOnlyKeys);
    if (!content.characterRecord)
        DeleteIniKey(section, SkillPositionKey);
}
