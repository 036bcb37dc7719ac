#pragma once

// Compiled by the dropped_result probes of this folder, never by a test
// program. Each delete whose result says whether the file took it is written
// once without looking at the result (KVT_DROP = the call's number), which
// must not compile; KVT_DROP = 0 keeps every result, which must compile.
#pragma GCC diagnostic error "-Wunused-result"

#include "database/SectionKinds.h"

inline bool sectionKindsResults()
{
    [[maybe_unused]] bool kept = true;
#if KVT_DROP == 1
    SectionKinds::removeCharacterRecord(IniFile(QStringLiteral("f")), QStringLiteral("s"));
#elif KVT_DROP == 2
    SectionKinds::removeSkillDetails(IniFile(QStringLiteral("f")), QStringLiteral("s"));
#else
    kept = SectionKinds::removeCharacterRecord(IniFile(QStringLiteral("f")), QStringLiteral("s")) &&
           SectionKinds::removeSkillDetails(IniFile(QStringLiteral("f")), QStringLiteral("s"));
#endif
    return kept;
}
