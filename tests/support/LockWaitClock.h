#pragma once

#include "profile/FileLock.h"

#include <chrono>
#include <functional>

// Stands in for the clock and the pause of a lock wait while it lives
// (profile/FileLock.h), so that a wait of two seconds takes no time and a
// test decides what happens in it: each pause first runs onPause (with the
// number of pauses so far) and then moves the clock on by one step at once.
//
//     LockWaitClock clock;
//     clock.onPause = [&](int pause) { if (pause == 3) holder.release(); };
//     QVERIFY(WriteIni(...));
//     QCOMPARE(clock.pauses(), 3);
//
// The settings in force before (the limit, the step, betweenTries) come back
// at the end.
class LockWaitClock {
public:
    LockWaitClock() : m_saved(FileLock::waiting())
    {
        FileLock::Waiting& waiting = FileLock::waiting();
        waiting.now = [this] { return m_start + m_waited; };
        waiting.pause = [this](std::chrono::milliseconds step) {
            ++m_pauses;
            if (onPause)
                onPause(m_pauses);
            m_waited += step;
        };
    }
    ~LockWaitClock() { FileLock::waiting() = m_saved; }
    LockWaitClock(const LockWaitClock&) = delete;
    LockWaitClock& operator=(const LockWaitClock&) = delete;

    int pauses() const { return m_pauses; }
    // The time the waits took on this clock.
    std::chrono::milliseconds waited() const { return m_waited; }

    std::function<void(int pause)> onPause;

private:
    FileLock::Waiting m_saved;
    std::chrono::steady_clock::time_point m_start{std::chrono::hours(1)};
    std::chrono::milliseconds m_waited{0};
    int m_pauses = 0;
};
