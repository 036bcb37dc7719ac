/*
 * Compares the class text exactly, case included, with three DatabaseFormat constants in turn. The
 * first match decides, and no match gives std::nullopt.
 */
#include "dbtool/RecommendedPositions.h"

#include "database/DatabaseFormat.h"

using namespace DatabaseFormat;

std::optional<QStringList> RecommendedPositions::choicesFor(const QString& characterClass)
{
    if (characterClass == ForwardClass)
        return QStringList{QStringLiteral("PF"), QStringLiteral("SF")};
    if (characterClass == GuardClass)
        return QStringList{QStringLiteral("SG"), QStringLiteral("PG")};
    if (characterClass == Selectable)
        return Positions;
    return std::nullopt;
}
