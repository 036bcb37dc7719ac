#pragma once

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
class FileLock {
public:
    // Blocks until the lock is held. Failing to open or lock the file (a
    // read-only folder, a directory in its place) leaves the lock not held.
    explicit FileLock(const std::string& lockPath);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool held() const { return fd_ >= 0; }

    // The lock file that guards dataPath.
    static std::string lockPathFor(const std::string& dataPath) { return dataPath + ".lock"; }

private:
    int fd_ = -1;
};
