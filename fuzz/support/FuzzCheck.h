#pragma once

#include <cstdio>
#include <cstdlib>

namespace fuzz {

// Stops the run at a broken invariant, naming it, so that libFuzzer keeps
// the input that broke it.
inline void check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

} // namespace fuzz
