/*
 * Checks and writes character records of one database file. The static checks each judge one
 * field's text, and checkSave runs them in the editor's field order, stopping at the first bad
 * field. save, remove and the two list removals each run their writes as one DatabaseChange on
 * m_file, so the numbered lists (teams, all characters, class and team members) and the record's
 * keys change together.
 */
#include "database/CharacterEdits.h"

#include "common/Ini.h"
#include "common/IniBatch.h"
#include "database/DatabaseFormat.h"
#include "database/NumberedList.h"
#include "database/PositionClass.h"
#include "database/ReservedNames.h"
#include "database/SectionKinds.h"
#include "database/SectionName.h"

#include <utility>

using namespace DatabaseFormat;

CharacterEdits::CharacterEdits(IniFile file) : m_file(std::move(file)) {}

// Refused when the name cannot be a section name, is reserved, or names a section that
// SectionKinds finds holding skill details.
bool CharacterEdits::acceptableName(const QString& trimmedName) const
{
    return SectionName::storable(trimmedName) && !ReservedNames::contains(trimmedName) &&
           !SectionKinds::holdsSkillDetails(m_file, trimmedName);
}

bool CharacterEdits::acceptableTeam(const QString& trimmedTeam)
{
    // RemovedFromTeam is the value removeFromTeam writes into a record, so it cannot be chosen as
    // a team. Through removableFromTeam, every other reserved name is refused too, except NoTeam.
    if (!SectionName::storable(trimmedTeam) || SectionName::same(trimmedTeam, RemovedFromTeam))
        return false;
    return removableFromTeam(trimmedTeam);
}

bool CharacterEdits::acceptableAbility(const QString& text)
{
    // One or two ASCII digits only. "7" and "07" pass, while "", "100", "7a" and full-width digits
    // fail.
    if (text.isEmpty() || text.size() > 2)
        return false;
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

QString CharacterEdits::paddedAbility(const QString& typed)
{
    // A typed 0 clears the ability, and a single digit 1–9 gets a leading zero ("7" becomes "07").
    // Anything else, such as "12" or "00", comes back as typed.
    if (typed == QLatin1String("0"))
        return QString();
    if (typed.size() == 1 && typed.at(0) >= u'1' && typed.at(0) <= u'9')
        return QLatin1Char('0') + typed;
    return typed;
}

QString CharacterEdits::settledHeight(const QString& typed)
{
    return typed.isEmpty() || typed == QLatin1String("0") ? SettableHeight : typed;
}

bool CharacterEdits::takesRecommendedPosition(const QString& gender, const QString& characterClass)
{
    return PositionClass::isRegistered(gender) && characterClass != CenterClass;
}

QString CharacterEdits::positionClass(const QString& characterClass, const QString& recommendedPosition)
{
    const QString positionClass = PositionClass::of(characterClass, recommendedPosition);
    // A class that is not in Positions comes back empty, which checkSave and save both take as no
    // listed class.
    return Positions.contains(positionClass) ? positionClass : QString();
}

bool CharacterEdits::deletable(const QString& name, bool asListed)
{
    // With asListed, a name taken from a list can be deleted even if it could not be stored as a
    // section name now. Reserved names never can.
    return (asListed || SectionName::storable(name)) && !ReservedNames::contains(name);
}

bool CharacterEdits::removableFromTeam(const QString& team)
{
    return !ReservedNames::contains(team) || SectionName::same(team, NoTeam);
}

CharacterEdits::SaveCheck CharacterEdits::checkSave(const QString& trimmedName, const CharacterRecord& record,
                                                    bool recommendedPositionAsked) const
{
    // The first failing field is returned, with its index for an ability. An empty SaveCheck means
    // every check passed.
    if (trimmedName.isEmpty() || !acceptableName(trimmedName))
        return {SaveField::Name};
    if (record.gender.isEmpty())
        return {SaveField::Gender};
    if (record.characterClass.isEmpty())
        return {SaveField::Class};
    if (recommendedPositionAsked && record.recommendedPosition.isEmpty())
        return {SaveField::RecommendedPosition};
    if (record.height.isEmpty())
        return {SaveField::Height};
    if (record.team.isEmpty() || !acceptableTeam(record.team))
        return {SaveField::Team};
    for (int i = 0; i < record.abilities.size(); ++i) {
        if (!acceptableAbility(record.abilities.at(i)))
            return {SaveField::Ability, i};
    }
    // A registered gender needs a class and a recommended position that map to a listed class.
    // save repeats this same test.
    if (PositionClass::isRegistered(record.gender) &&
        positionClass(record.characterClass, record.recommendedPosition).isEmpty())
        return {SaveField::PositionClass};
    return {};
}

DatabaseChange CharacterEdits::save(const QString& name, const DataInformation& information,
                                    const CharacterRecord& record) const
{
    const bool inAClass = PositionClass::isRegistered(record.gender);
    const QString listedClass = positionClass(record.characterClass, record.recommendedPosition);
    // Refused before the file is touched, so a save that skipped checkSave writes nothing.
    if (inAClass && listedClass.isEmpty())
        return DatabaseChange(IniFailure::Refused);

    return DatabaseChange::run(m_file, [&](const IniFile& file) {
        information.store(file);
        // Full lists are skipped without a word: the record is still written.
        NumberedList::teams(file).registerName(record.team);
        NumberedList::allCharactersForEditing(file).registerName(name);
        if (inAClass)
            NumberedList::classMembers(file, listedClass).registerName(name);
        NumberedList::teamMembers(file, record.team).registerName(name);

        Batched::WriteIni(file, name, GenderKey, record.gender);
        Batched::WriteIni(file, name, ClassKey, record.characterClass);
        Batched::WriteIni(file, name, RecommendedPositionKey, record.recommendedPosition);
        Batched::WriteIni(file, name, HeightKey, record.height);
        Batched::WriteIni(file, name, TeamKey, record.team);
        // value(i) gives an empty text for an ability the record lacks, so every ability key is
        // written.
        for (int i = 0; i < AbilityKeys.size(); ++i)
            Batched::WriteIni(file, name, AbilityKeys.at(i), record.abilities.value(i));
        Batched::WriteIni(file, name, LinkKey, record.link);
        // Written only for a special record; nothing in this save deletes the key when the flag is
        // clear.
        if (record.special)
            Batched::WriteIni(file, name, SpecialKey, SpecialValue);
    });
}

CharacterEdits::Removal CharacterEdits::remove(const QString& name, const QString& positionClass) const
{
    Removal removal;
    removal.change = DatabaseChange::run(m_file, [&](const IniFile& file) {
        // removed adds up the entries that the list removals and the record removal report as
        // taken away.
        int removed = NumberedList::allCharactersForEditing(file).removeName(name);
        // The team the record names, whatever team the editor shows.
        const QString team = ReadIni(file, name, TeamKey);
        if (!team.isEmpty())
            removed += NumberedList::teamMembers(file, team).removeName(name);
        if (!positionClass.isEmpty())
            removed += NumberedList::classMembers(file, positionClass).removeName(name);
        if (SectionKinds::removeCharacterRecord(file, name))
            ++removed;
        removal.removed = removed;
    });
    // A change that did not reach the file reports nothing removed, whatever the lambda counted.
    if (!removal.change.stored())
        removal.removed = 0;
    return removal;
}

DatabaseChange CharacterEdits::removeFromTeam(const QString& team, const QString& member) const
{
    return DatabaseChange::run(m_file, [&](const IniFile& file) {
        const NumberedList members = NumberedList::teamMembers(file, team);
        // Every numbered entry of the team list holding this member is deleted, duplicates
        // included. The member's own team key becomes RemovedFromTeam only while it still names
        // this team.
        for (int i = members.first(); i <= members.last(); ++i) {
            if (ReadIni(file, team, members.keyAt(i)) != member)
                continue;
            if (SectionName::same(ReadIni(file, member, TeamKey), team))
                Batched::WriteIni(file, member, TeamKey, RemovedFromTeam);
            Batched::DeleteIniKey(file, team, members.keyAt(i));
        }
    });
}

DatabaseChange CharacterEdits::removeFromClass(const QString& positionClass, const QString& name) const
{
    return DatabaseChange::run(m_file, [&](const IniFile& file) {
        // Only the class list changes; the record's keys stay as they are.
        NumberedList::classMembers(file, positionClass).removeName(name);
    });
}
