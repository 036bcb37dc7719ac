#pragma once

#include <ctime>

// CLOCK_MONOTONIC in nanoseconds: the one clock that the benchmark drivers
// and the programs they start both read, so that a time a driver takes
// before it starts a program and one the program prints can be subtracted.
inline long long monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}
