#pragma once

#include <QString>

// The fixed section names of the database and the calculator's entry for all
// characters. A character, team or skill of such a name would share its keys
// with a fixed section (all kinds of section share one name space), so the
// editor can refuse these names.
class ReservedNames {
public:
    // Compares as the settings file matches section names (SectionName::same).
    static bool contains(const QString& name);
};
