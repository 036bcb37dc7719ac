/*
 * Derives a record's position class and its list section. A centre always lists under "C" whatever
 * it recommends, so class "C" with "PG" gives 角色C.
 */
#include "database/PositionClass.h"

#include "database/DatabaseFormat.h"

using namespace DatabaseFormat;

QString PositionClass::of(const QString& characterClass, const QString& recommendedPosition)
{
    return characterClass == CenterClass ? CenterClass : recommendedPosition;
}

QString PositionClass::sectionOf(const QString& positionClass)
{
    return ClassSectionPrefix + positionClass;
}

bool PositionClass::isRegistered(const QString& gender)
{
    return gender != Selectable;
}
