#pragma once

#include "kit/KitExport.h"

#include "profile/ProfileFile.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class IniBatch;
class ProfileDocument;

// Why a change of a settings file failed, or None when it worked.
using IniFailure = ProfileFile::Failure;
// How a change of a settings file ended: true when the file now says so,
// otherwise false with its IniFailure. It cannot be dropped unseen.
using IniResult = ProfileFile::Result;

// One settings file, named by its full path, and the routines both programs
// use on it (common/Ini.h gives them as the calls the windows make). Every
// call opens the file, does its one operation and closes it again; nothing is
// cached, so each program sees the other's saved changes at its next read.
//
// A value may also be the file as seen from inside a batch (batch(): the
// operation gets the file bound to the batch's copy in memory) or a read
// session (IniReadBatch: reads share one read of the file). Such a value
// stays bound to what it was taken from and never to another file; once
// that batch or session has ended it works on the file itself again.
class KVT_KIT_EXPORT IniFile {
public:
    // Names no file: reads give their defaults, and changes are refused.
    IniFile() = default;
    explicit IniFile(const QString& path);

    const QString& path() const { return m_path; }
    bool isEmpty() const { return m_path.isEmpty(); }

    // Reads section/key: at most 143 bytes counted in GBK, never half a
    // character (so a value may come back 142 bytes long), blanks (spaces
    // only) trimmed at both ends. When nothing is read (missing file, section
    // or key, or an empty value) the default is written back; no default
    // deletes the key, so an empty key line disappears on its first read. A
    // read that finds the key missing changes nothing and creates no file. A
    // read never waits for the lock: while another program holds it, the
    // clean-up is left to a later read (the empty key line reads as missing
    // meanwhile). A refused clean-up is not reported: a read has no one to
    // report it to, and the next read tries again.
    QString read(const QString& section, const QString& key,
                 const std::optional<QString>& defaultValue = std::nullopt) const;

    // The value of section/key as the file holds it, for a name that must
    // find its way back to the same bytes (a listed name that is then
    // deleted): as read without a default, but bytes that GBK cannot decode
    // come back as byte escapes (see profile/Codepage.h), which the routines
    // here take back as those bytes in a section or key name. Writes nothing,
    // not even the clean-up of an empty key. ShownText gives what to show.
    QString readExact(const QString& section, const QString& key) const;

    // Sets section/key to value, creating the file, the section and the key as needed.
    IniResult write(const QString& section, const QString& key, const QString& value) const;
    // Removes a whole section with all its keys.
    IniResult deleteSection(const QString& section) const;
    // Removes one key of a section.
    IniResult deleteKey(const QString& section, const QString& key) const;

    // All three succeed when the file now says so, also when nothing had to
    // change (the file is then left untouched, and a delete on a missing file
    // creates none). They fail, with the file as it was, when the path or the
    // section is empty, when a section, key or value holds CR, LF or NUL (it
    // would start lines of its own), a key holds '=' or starts with '[', GBK
    // cannot hold a text that has to be written, or the file cannot be read,
    // locked or replaced. A change is written to a temporary file and renamed
    // over the old one under a lock beside it (path + ".lock"), so the file
    // is never torn and two programs' changes never mix. A lock that another
    // program keeps for longer than about two seconds refuses the change (the
    // window handles its events meanwhile where the program has set that up:
    // common/LockWaitEvents.h).
    //
    // Names are found as the Windows profile functions find them: ASCII
    // letters in either case, blanks around them ignored; see profile/Profile.h.

    // Runs operation as one change of the file. operation gets the file as
    // the batch sees it: its reads, writes and deletes work on a copy in
    // memory, with the results they would have on the file itself, and the
    // copy is stored with one replacement of the file at the end, under the
    // file's lock, which is held from the first read to the store. So another
    // program never reads half an action, and an action that would replace
    // the file twenty times, each flushed to disk, replaces it once.
    //
    // All or nothing: when a write or delete inside was refused, nothing of
    // the operation is stored and the result fails with Refused; only a
    // write whose caller takes its refusal on itself
    // (Batched::WriteIniUnlessRefused) is left out alone. The result also
    // fails when the file could not be read, locked or replaced; the file is
    // then as it was. The lock is waited for before operation runs
    // (FileLock::waiting()); when another program keeps it, operation runs on
    // the file as it is and a change it makes is refused. When the file
    // cannot be read the operation does not run. A batch taken from a file
    // inside a batch joins that batch: its result tells whether the batch
    // has been refused so far, and the outer one stores.
    IniResult batch(const std::function<void(const IniFile& file)>& operation) const;

    // Whether this is the file as a running batch sees it.
    bool inBatch() const;
    // Whether this is the file as a running read session (IniReadBatch) sees it.
    bool inReadSession() const;

private:
    friend class IniBatch;
    friend class IniReadBatch;
    struct ReadCopy;

    IniBatch* runningBatch() const;
    // The session's copy of the file, read now when there is none yet; nullptr
    // outside a running session.
    const ProfileDocument* readCopy() const;
    // The file was written or may have been: the session's copy is out of date.
    void forgetReadCopy() const;

    QString m_path;
    // The path in the file system's encoding, as the file layer takes it.
    std::string m_native;
    std::shared_ptr<IniBatch> m_batch;
    std::shared_ptr<ReadCopy> m_reads;
};
