#pragma once

#include "profile/FileLock.h"

#include <QFile>
#include <QString>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

// Another program holding the lock of a data file, as `flock KVTdata.dat.lock
// sleep 25` does: a child process that takes the lock and keeps it until
// release() or the object's end. The constructor returns once the child holds
// it (holding() says whether it could); release() returns once the child is
// gone and the lock is free again.
class LockHolder {
public:
    explicit LockHolder(const QString& dataPath)
    {
        const std::string lockPath = FileLock::lockPathFor(QFile::encodeName(dataPath).toStdString());
        int ready[2];
        if (::pipe(ready) != 0)
            return;
        const pid_t parent = ::getpid();
        m_child = ::fork();
        if (m_child == 0) {
            // Only what is safe between fork and exit in a threaded program.
            // A test that dies takes the holder along: an orphan would keep
            // the lock, and the pipes of whoever ran the test, for ever.
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (::getppid() != parent)
                ::_exit(0);
            ::close(ready[0]);
            const int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
            const char held = fd >= 0 && ::flock(fd, LOCK_EX) == 0 ? '1' : '0';
            [[maybe_unused]] const ssize_t sent = ::write(ready[1], &held, 1);
            for (;;)
                ::pause();
        }
        ::close(ready[1]);
        char held = '0';
        if (m_child > 0) {
            ssize_t got = 0;
            do {
                got = ::read(ready[0], &held, 1);
            } while (got < 0 && errno == EINTR);
            m_holding = got == 1 && held == '1';
        }
        ::close(ready[0]);
    }
    ~LockHolder() { release(); }
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;

    bool holding() const { return m_holding; }

    void release()
    {
        if (m_child <= 0)
            return;
        ::kill(m_child, SIGKILL);
        int status = 0;
        while (::waitpid(m_child, &status, 0) < 0 && errno == EINTR) {
        }
        m_child = -1;
        m_holding = false;
    }

private:
    pid_t m_child = -1;
    bool m_holding = false;
};
