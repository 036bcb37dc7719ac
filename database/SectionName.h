#pragma once

#include <QString>

// Names of the database's sections as the settings file finds them, and the
// names a user may give a character, team or skill: every such name is the
// name of a section and, in a list, the value of a numbered key.
class SectionName {
public:
    // The name without the blanks the file ignores around names and values
    // (space, tab, vertical tab, form feed and ^Z).
    static QString trimmed(const QString& name);

    // Whether two names find the same section: blanks around them ignored,
    // ASCII letters in either case; other scripts (full-width letters
    // included) compare as they are.
    static bool same(const QString& a, const QString& b);

    // Whether a trimmed name reads back from a list exactly as it was
    // written, so that a registration finds it again: not empty, every
    // character one GBK holds, at most 143 GBK bytes (a read returns no more),
    // not wrapped in a matching pair of quotes (a read drops them), and no
    // line break or NUL (it would end the line).
    static bool storable(const QString& trimmedName);

    // The most GBK bytes a read returns.
    static constexpr int MaxBytes = 143;
};
