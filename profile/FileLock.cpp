#include "profile/FileLock.h"

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Set while a wait runs the caller's betweenTries: a change started from
// there must not wait in turn, or the waits would nest without end.
thread_local bool waitingNow = false;

std::chrono::steady_clock::time_point now(const FileLock::Waiting& waiting)
{
    return waiting.now ? waiting.now() : std::chrono::steady_clock::now();
}

void pause(const FileLock::Waiting& waiting)
{
    if (waiting.pause) {
        waiting.pause(waiting.step);
        return;
    }
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(waiting.step);
    const auto rest = std::chrono::duration_cast<std::chrono::nanoseconds>(waiting.step - seconds);
    struct timespec left {
        static_cast<time_t>(seconds.count()), static_cast<long>(rest.count())
    };
    while (::nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
}

} // namespace

FileLock::Waiting& FileLock::waiting()
{
    static Waiting settings;
    return settings;
}

FileLock::FileLock(const std::string& lockPath, Wait wait)
{
    // O_NOFOLLOW: a link planted under the lock file's name must not make us
    // create or open a file elsewhere. Read and write access, because over NFS
    // flock is carried out as a byte-range write lock.
    int fd = -1;
    do {
        fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        m_error = errno;
        return;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        m_error = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        ::close(fd);
        return;
    }

    const Waiting& settings = waiting();
    const bool mayWait = wait == Wait::Bounded && !waitingNow;
    const auto deadline = mayWait ? now(settings) + settings.limit : std::chrono::steady_clock::time_point();
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            m_fd = fd;
            m_state = State::Held;
            return;
        }
        const int failure = errno;
        if (failure == EINTR)
            continue;
        const bool busy = failure == EWOULDBLOCK;
        if (!busy || !mayWait || now(settings) >= deadline) {
            m_error = busy ? 0 : failure;
            m_state = busy ? State::Busy : State::Failed;
            ::close(fd);
            return;
        }
        if (settings.betweenTries) {
            waitingNow = true;
            struct Leave {
                ~Leave() { waitingNow = false; }
            } leave;
            settings.betweenTries();
        }
        pause(settings);
    }
}

FileLock::~FileLock()
{
    // Closing the descriptor releases the lock.
    if (m_fd >= 0)
        ::close(m_fd);
}
