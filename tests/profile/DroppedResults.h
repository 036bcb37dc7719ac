#pragma once

// Compiled by the dropped_result probes of this folder, never by a test
// program. Each call whose result says whether the file took a change is
// written once without looking at the result (KVT_DROP = the call's number),
// which must not compile: a caller that drops it cannot tell that nothing
// was stored. KVT_DROP = 0 keeps every result, which must compile.
#pragma GCC diagnostic error "-Wunused-result"

#include "profile/ProfileFile.h"

#include <string_view>

inline bool profileFileResults()
{
    [[maybe_unused]] bool kept = true;
#if KVT_DROP == 1
    ProfileFile::writeString("f", "s", "k", std::string_view("v"));
#elif KVT_DROP == 2
    ProfileFile::deleteSection("f", "s");
#elif KVT_DROP == 3
    ProfileFile::replace("f", "bytes");
#else
    kept = ProfileFile::writeString("f", "s", "k", std::string_view("v")) &&
           ProfileFile::deleteSection("f", "s") && ProfileFile::replace("f", "bytes");
#endif
    return kept;
}
