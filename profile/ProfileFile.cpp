#include "profile/ProfileFile.h"

#include "profile/FileLock.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::atomic<unsigned long> reads{0};
std::atomic<unsigned long> replacements{0};

int openRetrying(const char* path, int flags, mode_t mode = 0)
{
    int fd = -1;
    do {
        fd = ::open(path, flags, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

bool writeAll(int fd, std::string_view bytes)
{
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// Where a change of path must happen: the file a symbolic link points at, so
// that the rename replaces the file and not the link.
std::string changeTarget(const std::string& path)
{
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        if (char* real = ::realpath(path.c_str(), nullptr)) {
            std::string target(real);
            std::free(real);
            return target;
        }
    }
    return path;
}

void reached(ProfileFile::ReplaceStep step)
{
    if (const auto& seen = ProfileFile::replaceSteps())
        seen(step);
}

ProfileFile::Result finish(ProfileFile::Failure failure)
{
    return ProfileFile::Result(failure);
}

ProfileFile::Result finish(Profile::Edit edit)
{
    return finish(edit == Profile::Edit::Refused ? ProfileFile::Failure::Refused
                                                 : ProfileFile::Failure::None);
}

// A change makes two new files beside the data file, the lock file and the
// temporary one; a folder that takes none fails the change whatever the
// data file allows, and the user has to hear that it is the folder.
ProfileFile::Failure causeOf(int error, const std::string& path)
{
    if (error == EACCES || error == EPERM) {
        const std::size_t slash = path.rfind('/');
        const std::string folder = slash == std::string::npos ? std::string(".")
                                   : slash == 0               ? std::string("/")
                                                              : path.substr(0, slash);
        if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0)
            return ProfileFile::Failure::FolderNotWritable;
    }
    return ProfileFile::Failure::NotWritable;
}

ProfileFile::Failure lockFailure(const FileLock& lock, const std::string& target)
{
    return lock.state() == FileLock::State::Busy ? ProfileFile::Failure::InUse
                                                 : causeOf(lock.error(), target);
}

// ProfileFile::replace with the cause of a failure.
ProfileFile::Failure replaceFile(const std::string& path, std::string_view bytes)
{
    using Failure = ProfileFile::Failure;
    ++replacements;
    struct stat old {};
    const bool exists = ::stat(path.c_str(), &old) == 0;
    if (exists) {
        if (!S_ISREG(old.st_mode))
            return Failure::NotWritable;
        // The Windows functions write in place and fail on a read-only file;
        // a rename would quietly replace it. A file without any write bit is
        // taken as marked read-only even for root, as the read-only attribute
        // is on Windows for every user.
        if ((old.st_mode & 0222) == 0 || ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0)
            return Failure::NotWritable;
    }

    // The lock makes one fixed name enough; a file left there by a writer
    // that was killed is simply replaced. Unlinking first (instead of
    // truncating) never writes through a link planted under that name.
    const std::string temp = ProfileFile::temporaryPathFor(path);
    if (::unlink(temp.c_str()) != 0 && errno != ENOENT)
        return causeOf(errno, path);
    const int fd = openRetrying(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0)
        return causeOf(errno, path);
    reached(ProfileFile::ReplaceStep::TemporaryOpened);

    bool ok = writeAll(fd, bytes);
    if (ok && exists) {
        if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) {
            // Only allowed for root or within the owner's groups; a copy owned
            // by whoever saved it last is the lesser evil.
            [[maybe_unused]] const int ignored = ::fchown(fd, old.st_uid, old.st_gid);
        }
        ok = ::fchmod(fd, old.st_mode & 07777) == 0;
    }
    // Flushed before the rename: after a crash the name holds the old or the
    // new content, never a file whose blocks were not written yet.
    if (ok)
        ok = ::fdatasync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    Failure failure = ok ? Failure::None : Failure::NotWritable;
    if (ok) {
        reached(ProfileFile::ReplaceStep::TemporaryComplete);
        if (::rename(temp.c_str(), path.c_str()) != 0)
            failure = causeOf(errno, path);
    }
    if (failure != Failure::None) {
        ::unlink(temp.c_str());
        return failure;
    }
    reached(ProfileFile::ReplaceStep::Renamed);
    return failure;
}

} // namespace

std::function<void(ProfileFile::ReplaceStep)>& ProfileFile::replaceSteps()
{
    static std::function<void(ReplaceStep)> seen;
    return seen;
}

unsigned long ProfileFile::readCount()
{
    return reads;
}

unsigned long ProfileFile::replaceCount()
{
    return replacements;
}

ProfileFile::ReadStatus ProfileFile::readAll(const std::string& path, std::string& bytes)
{
    ++reads;
    bytes.clear();
    // O_NONBLOCK: a FIFO under the file's name must not hang the program; it
    // is turned away below as no regular file.
    const int fd = openRetrying(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return errno == ENOENT || errno == ENOTDIR ? ReadStatus::Missing : ReadStatus::Failed;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return ReadStatus::Failed;
    }
    // One byte more than the file holds, so that the end is found without
    // growing the buffer, which would copy a large file once more.
    bytes.resize(static_cast<std::size_t>(st.st_size) + 1);
    std::size_t got = 0;
    for (;;) {
        if (got == bytes.size())
            bytes.resize(got + 4096); // the file grew since fstat
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ::close(fd);
            bytes.clear();
            return ReadStatus::Failed;
        }
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    bytes.resize(got);
    return ReadStatus::Ok;
}

Profile::Value ProfileFile::getString(const std::string& path, std::string_view section, std::string_view key,
                                      std::size_t bufferSize)
{
    // One buffer kept between reads: a list scan reads the same file dozens
    // of times, and a fresh file-sized buffer each time goes back to the
    // system on free and costs page faults again at the next read.
    thread_local std::string bytes;
    if (path.empty() || readAll(path, bytes) != ReadStatus::Ok)
        bytes.clear();
    return Profile::getString(bytes, section, key, bufferSize);
}

ProfileFile::Result ProfileFile::writeString(const std::string& path, std::string_view section,
                                             std::string_view key, std::optional<std::string_view> value)
{
    // A missing file reads as empty, where a delete finds nothing to change
    // and so creates no file.
    return update(path, [&](std::string_view current, bool, std::string& result) {
        return Profile::writeString(current, section, key, value, result);
    });
}

ProfileFile::Result ProfileFile::deleteSection(const std::string& path, std::string_view section)
{
    return update(path, [&](std::string_view current, bool, std::string& result) {
        return Profile::deleteSection(current, section, result);
    });
}

ProfileFile::Result ProfileFile::update(const std::string& path, const Change& change, FileLock::Wait wait)
{
    if (path.empty())
        return finish(Failure::Refused);
    const std::string target = changeTarget(path);

    // First without the lock: most calls change nothing (a value written
    // again, a key deleted that is not there) and must then touch nothing.
    std::string current;
    std::string result;
    ReadStatus status = readAll(target, current);
    if (status == ReadStatus::Failed)
        return finish(Failure::Unreadable);
    Profile::Edit edit = change(current, status == ReadStatus::Ok, result);
    if (edit != Profile::Edit::Changed)
        return finish(edit);

    // Then under the lock, from the file as it is now: another program may
    // have changed it in between, and its change must not be lost.
    const FileLock lock(FileLock::lockPathFor(target), wait);
    if (!lock.held())
        return finish(lockFailure(lock, target));
    status = readAll(target, current);
    if (status == ReadStatus::Failed)
        return finish(Failure::Unreadable);
    result.clear();
    edit = change(current, status == ReadStatus::Ok, result);
    if (edit != Profile::Edit::Changed)
        return finish(edit);
    return finish(replaceFile(target, result));
}

ProfileFile::Result ProfileFile::updateOnce(const std::string& path, const Change& change)
{
    if (path.empty())
        return finish(Failure::Refused);
    const std::string target = changeTarget(path);
    // The lock file is only made when the folder takes it; a call that then
    // changes nothing still succeeds, as update's first pass would. So does
    // one that waited in vain for another program's lock.
    const FileLock lock(FileLock::lockPathFor(target));
    std::string current;
    std::string result;
    const ReadStatus status = readAll(target, current);
    if (status == ReadStatus::Failed)
        return finish(Failure::Unreadable);
    const Profile::Edit edit = change(current, status == ReadStatus::Ok, result);
    if (edit != Profile::Edit::Changed)
        return finish(edit);
    if (!lock.held())
        return finish(lockFailure(lock, target));
    return finish(replaceFile(target, result));
}

bool ProfileFile::replace(const std::string& path, std::string_view bytes)
{
    return replaceFile(path, bytes) == Failure::None;
}
