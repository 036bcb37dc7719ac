/*
 * Tells whether a name clashes with what the format reserves: the info, team-list and
 * character-list sections, a class section per position, the positions themselves, and the no-team
 * and all-characters entries. Only spaces and tabs around the name are ignored, and only ASCII
 * letters ignore case.
 */
#include "dbtool/db/ReservedNames.h"

#include "dbtool/db/DatabaseFormat.h"

#include <QStringList>

namespace {

using namespace DatabaseFormat;

// Only spaces and tabs are cut. Unlike QString::trimmed, this keeps line breaks and full-width
// spaces, so " ＰＦ" still keeps its full-width letters.
QString trimmedBlanks(const QString& name)
{
    qsizetype begin = 0;
    qsizetype end = name.size();
    const auto isBlank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    while (begin < end && isBlank(name.at(begin)))
        ++begin;
    while (end > begin && isBlank(name.at(end - 1)))
        --end;
    return name.mid(begin, end - begin);
}

// Only ASCII letters fold: full-width and other scripts keep their case, as in
// the settings file, where "Ｃ" and "ｃ" are different sections.
bool sameName(const QString& a, const QString& b)
{
    // With unequal lengths the names differ at once. For example, "Pf" and "PF" fold to "pf" and
    // match.
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        char16_t x = a.at(i).unicode();
        char16_t y = b.at(i).unicode();
        if (x >= u'A' && x <= u'Z')
            x = static_cast<char16_t>(x - u'A' + u'a');
        if (y >= u'A' && y <= u'Z')
            y = static_cast<char16_t>(y - u'A' + u'a');
        if (x != y)
            return false;
    }
    return true;
}

QStringList reservedNames()
{
    QStringList names = {InfoSection, TeamListSection, CharacterListSection};
    for (const QString& position : Positions)
        names << ClassSectionPrefix + position;
    names << Positions;
    names << NoTeam << AllCharactersEntry;
    return names;
}

}  // namespace

bool ReservedNames::contains(const QString& name)
{
    // The list is built once, on the first call, and reused afterwards.
    static const QStringList names = reservedNames();
    const QString candidate = trimmedBlanks(name);
    for (const QString& reserved : names)
        if (sameName(candidate, reserved))
            return true;
    return false;
}
