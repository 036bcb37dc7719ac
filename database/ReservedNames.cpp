/*
 * Builds the fixed names once, then checks a candidate against each one with SectionName::same. A
 * name counts as reserved whenever the settings file would match it to one of these sections.
 */
#include "database/ReservedNames.h"

#include "database/DatabaseFormat.h"
#include "database/SectionName.h"

#include <QStringList>

namespace {

using namespace DatabaseFormat;

QStringList reservedNames()
{
    QStringList names = {InfoSection, TeamListSection, CharacterListSection};
    for (const QString& position : Positions)
        names << ClassSectionPrefix + position;
    names << Positions;
    names << NoTeam << AllCharactersEntry;
    return names;
}

} // namespace

bool ReservedNames::contains(const QString& name)
{
    // Built on the first call and kept: the three list sections, 角色C to 角色PG, the five positions,
    // the no-team section and the all-characters entry, 15 names in all.
    static const QStringList names = reservedNames();
    for (const QString& reserved : names)
        if (SectionName::same(name, reserved))
            return true;
    return false;
}
