#pragma once

#include "kit/KitExport.h"

#include "profile/ProfileFile.h"

#include <QString>
#include <optional>

// The settings-file routines both programs share. Every call opens the file
// named by IniPath, does its one operation and closes it again; nothing is
// cached, so each program sees the other's saved changes at its next read.
// Inside IniBatch::run the calls on that file work on a copy in memory that is
// stored as one change at the end (common/IniBatch.h); while an IniReadBatch
// lives, the reads of a file share one read of it (common/IniReadBatch.h).

// Full path of the file the next call works on. Callers point it at their
// file with an IniPathScope; the routines only read it.
extern KVT_KIT_EXPORT QString IniPath;

// Points IniPath at a file for as long as it lives and puts back the path it
// found when it ends. A handler opens one at its start, so its calls go to its
// file whatever an earlier handler left there, also after a message box
// during which other handlers may have run (each of them puts back the path
// when it ends). Code below the windows takes its file as a parameter and
// opens its own scope.
class KVT_KIT_EXPORT IniPathScope {
public:
    explicit IniPathScope(const QString& path);
    ~IniPathScope();
    IniPathScope(const IniPathScope&) = delete;
    IniPathScope& operator=(const IniPathScope&) = delete;

private:
    QString m_previous;
};

// Reads section/key of IniPath: at most 143 bytes counted in GBK, never half
// a character (so a value may come back 142 bytes long), blanks (spaces only)
// trimmed at both ends. When nothing is read (missing file, section or key,
// or an empty value) the default is written back; no default deletes the
// key, so an empty key line disappears on its first read. A read that finds
// the key missing changes nothing and creates no file. A read never waits for
// the lock: while another program holds it, the clean-up is left to a later
// read (the empty key line reads as missing meanwhile).
KVT_KIT_EXPORT QString ReadIni(const QString& section, const QString& key,
                               const std::optional<QString>& defaultValue = std::nullopt);

// The value of section/key as the file holds it, for a name that must find
// its way back to the same bytes (a listed name that is then deleted): as
// ReadIni without a default, but bytes that GBK cannot decode come back as
// byte escapes (see profile/Codepage.h), which the routines here take back
// as those bytes in a section or key name. Writes nothing, not even the
// clean-up of an empty key. ShownText gives what to show of it.
KVT_KIT_EXPORT QString ReadIniExact(const QString& section, const QString& key);

// Sets section/key to value, creating the file, the section and the key as needed.
[[nodiscard]] KVT_KIT_EXPORT bool WriteIni(const QString& section, const QString& key, const QString& value);

// Removes a whole section with all its keys.
[[nodiscard]] KVT_KIT_EXPORT bool DeleteIniSection(const QString& section);

// Removes one key of a section.
[[nodiscard]] KVT_KIT_EXPORT bool DeleteIniKey(const QString& section, const QString& key);

// All three return true when the file now says so, also when nothing had to
// change (the file is then left untouched, and a delete on a missing file
// creates none). They return false, with the file as it was, when IniPath or
// the section is empty, when a section, key or value holds CR, LF or NUL (it
// would start lines of its own), a key holds '=' or starts with '[', GBK
// cannot hold a text that has to be written, or the file cannot be read,
// locked or replaced. A change is written to a temporary file and renamed
// over the old one under a lock beside it (IniPath + ".lock"), so the file is
// never torn and two programs' changes never mix. A lock that another program
// keeps for longer than about two seconds refuses the change (the window
// handles its events meanwhile where the program has set that up:
// common/LockWaitEvents.h).
//
// Names are found as the Windows profile functions find them: ASCII letters
// in either case, blanks around them ignored; see profile/Profile.h.

// Why the last change of a file failed (WriteIni, DeleteIniSection,
// DeleteIniKey, IniBatch::run, or a read's clean-up), or None when it worked.
using IniFailure = ProfileFile::Failure;
KVT_KIT_EXPORT IniFailure LastIniFailure();
