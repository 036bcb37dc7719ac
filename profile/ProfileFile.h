#pragma once

#include "kit/KitExport.h"

#include "profile/FileLock.h"
#include "profile/Profile.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The profile functions on files: each call opens the file, does its one
// operation and closes it again; nothing is cached, so a change made by the
// other program is seen at the next call. Paths are in the file system's
// encoding (UTF-8 here).
//
// Safety steps beyond the Windows functions:
// - A change never leaves a torn file: the new content goes to a temporary
//   file beside the data file (its path plus ".tmp"), is flushed to disk and
//   then renamed over the old file, which keeps its permission bits (and its
//   owner where allowed). A failed change leaves the old file whole. A file
//   the caller may not write, or one without any write permission bit (the
//   read-only mark, which stops even root), is not replaced.
// - Changes run under FileLock, so two programs changing one file at once
//   cannot interleave; the later one wins. The unchanged-file check runs
//   before the lock is taken, so a call that changes nothing creates no lock
//   file and works in a read-only folder. A lock that another program keeps
//   for longer than FileLock::waiting() allows refuses the change.
// - A call that changes nothing leaves the file alone (bytes and times), and
//   a delete on a missing file creates nothing.
// - A data file that is a symbolic link is changed where the link points.
class KVT_KIT_EXPORT ProfileFile {
public:
    enum class ReadStatus {
        Ok,      // bytes holds the whole file
        Missing, // no file of that name
        Failed,  // there is one, but it could not be read (or is no regular file)
    };

    // Why a change failed (writeString, deleteSection, update, updateOnce),
    // or None when it worked or had nothing to do.
    enum class Failure {
        None,
        Refused,           // the change itself was refused: its arguments, or text the file cannot hold
        Unreadable,        // the file could not be read
        InUse,             // another program held the lock for the whole wait
        FolderNotWritable, // the folder takes no new file (the lock file, the temporary file)
        NotWritable,       // the file is read-only, the disk is full, or another failure of the write
    };

    // How a change ended: true when the file now says so, else false with
    // the cause. The cause goes to whoever made the change and nowhere else,
    // so a message built from it names that change's failure and no other.
    class [[nodiscard]] Result {
    public:
        Result() = default;
        explicit Result(Failure failure) : m_failure(failure) {}
        explicit operator bool() const { return m_failure == Failure::None; }
        Failure failure() const { return m_failure; }

    private:
        Failure m_failure = Failure::None;
    };

    // Reads the whole file.
    static ReadStatus readAll(const std::string& path, std::string& bytes);

    // GetPrivateProfileString on the file (see Profile::getString); a file
    // that is missing or cannot be read reads as empty. Takes no lock: a
    // change is a rename, so a read sees the old or the new file, never a mix.
    static Profile::Value getString(const std::string& path, std::string_view section, std::string_view key,
                                    std::size_t bufferSize);

    // WritePrivateProfileString with a key (see Profile::writeString);
    // std::nullopt as value deletes the key. True when the file now says so
    // (also when nothing had to change); false when the arguments are refused
    // or the file could not be read or replaced.
    static Result writeString(const std::string& path, std::string_view section, std::string_view key,
                              std::optional<std::string_view> value);

    // WritePrivateProfileString without a key: deletes the section. Results
    // as writeString.
    static Result deleteSection(const std::string& path, std::string_view section);

    // A change worked out from the current file: exists says whether there is
    // one (current is then its bytes, else empty). Returns Changed with the
    // new bytes in result, Unchanged, or Refused. It is called once without
    // the lock and, when it changes something, again under the lock with the
    // file read afresh, so it must depend on nothing but its arguments (and
    // anything it reports back should be set on every call).
    using Change = std::function<Profile::Edit(std::string_view current, bool exists, std::string& result)>;

    // Runs change on the file under its lock and stores the result. True when
    // the change was made or was not needed; false when it was refused or the
    // file could not be read, locked or replaced (the old file is then whole).
    // Wait::TryOnce gives up at once when another program holds the lock: for
    // a tidying change that the next call may as well make.
    static Result update(const std::string& path, const Change& change,
                         FileLock::Wait wait = FileLock::Wait::Bounded);

    // As update, but change is called once, with the lock taken first: for a
    // change that is costly to work out twice (many edits of one file made
    // as one). Where the lock cannot be made (a read-only folder) change
    // still runs on the file as it is; only a change it makes is then refused.
    static Result updateOnce(const std::string& path, const Change& change);

    // Replaces the file by bytes through a temporary file and a rename (see
    // above). The caller holds the lock. False on any failure, with the old
    // file untouched and the temporary file removed.
    [[nodiscard]] static bool replace(const std::string& path, std::string_view bytes);

    // The temporary file that replace writes before renaming it over path.
    static std::string temporaryPathFor(const std::string& path) { return path + ".tmp"; }

    // The points of a replacement where a test may stop a writer (and kill
    // it) to see what it leaves behind. replaceSteps() is empty in the
    // programs; when set, each replacement calls it at every step it reaches.
    enum class ReplaceStep {
        TemporaryOpened,   // the temporary file is made, still empty
        TemporaryComplete, // it holds the new bytes, flushed and closed; no rename yet
        Renamed,           // the new file stands under the name; the lock is still held
    };
    static std::function<void(ReplaceStep)>& replaceSteps();

    // How many times this process has read a whole file (readAll) and
    // replaced one (replace), for tests that count what a handler costs.
    static unsigned long readCount();
    static unsigned long replaceCount();
};
