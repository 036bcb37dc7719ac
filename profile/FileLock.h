#pragma once

#include "kit/KitExport.h"

#include <chrono>
#include <functional>
#include <string>

// An exclusive advisory lock (flock) on a lock file, held for the life of
// the object. Both programs take it around every change of a data file, so
// one call's read-modify-write never interleaves with another's.
//
// The lock is on a separate file (the data file's path plus ".lock") rather
// than on the data file itself: a change replaces the data file by renaming
// a new one over it, and a lock on the old inode would not stop a program
// that opened the new one. The lock file is created empty when missing and
// is never written or removed (removing it would let two programs lock two
// different inodes of the same name).
//
// Another program may hold the lock for as long as it likes (a user's
// `flock KVTdata.dat.lock sleep 60`), so the lock is never waited for without
// bound: the window that asked would freeze. A lock still held when the wait
// is over leaves this one not held, and the change is refused.
class KVT_KIT_EXPORT FileLock {
public:
    enum class Wait {
        Bounded, // for as long as waiting() says, trying again every step
        TryOnce, // not at all: for work that may as well be left for later
    };

    // How long a lock held by another program is waited for, and what runs
    // meanwhile; one setting for the whole process.
    struct Waiting {
        std::chrono::milliseconds limit{2000};
        std::chrono::milliseconds step{20};
        // Runs before each pause: the window handles its events here. A
        // change started from it does not wait in turn; it tries once.
        std::function<void()> betweenTries;
        // The clock the limit is measured on and the pause between two tries;
        // empty means the steady clock and a real sleep.
        std::function<std::chrono::steady_clock::time_point()> now;
        std::function<void(std::chrono::milliseconds)> pause;
    };
    static Waiting& waiting();

    enum class State {
        Held,
        Busy,   // another program held it for the whole wait
        Failed, // the lock file could not be made or opened (error() says why)
    };

    explicit FileLock(const std::string& lockPath, Wait wait = Wait::Bounded);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool held() const { return m_state == State::Held; }
    State state() const { return m_state; }
    // The errno of a failure to open the lock file, else 0.
    int error() const { return m_error; }

    // The lock file that guards dataPath.
    static std::string lockPathFor(const std::string& dataPath) { return dataPath + ".lock"; }

private:
    int m_fd = -1;
    State m_state = State::Failed;
    int m_error = 0;
};
