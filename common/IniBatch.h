#pragma once

#include "kit/KitExport.h"

#include "profile/Profile.h"
#include "profile/ProfileDocument.h"

#include <QString>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Makes the many settings-file calls of one action a single change of the file.
//
// While run() runs its operation, ReadIni, WriteIni, DeleteIniSection and
// DeleteIniKey on the file that IniPath names at the start work on a copy of
// that file in memory, with the results they would have on the file itself
// (calls on other paths go to their files as usual). At the end the copy is
// stored with one replacement of the file, under the file's lock, which is
// held from the first read to the store. So another program never reads half
// an action, and an action that would replace the file twenty times, each
// flushed to disk, replaces it once.
//
// All or nothing: when a write or delete inside was refused (it returned
// false), nothing of the operation is stored; only a write whose caller takes
// its refusal on itself (Batched::WriteIniUnlessRefused) is left out alone.
class KVT_KIT_EXPORT IniBatch {
public:
    // Runs operation as one change of IniPath. True when the change was stored
    // or nothing had to change; false when a call inside was refused or the
    // file could not be read, locked or replaced: the file is then as it was,
    // and LastIniFailure says why. The lock is waited for before operation
    // runs (FileLock::waiting()); when another program keeps it, operation
    // runs on the file as it is and a change it makes is refused.
    // When the file cannot be read the operation does not run. A run inside
    // a run joins the outer one.
    [[nodiscard]] static bool run(const std::function<void()>& operation);

    // For the routines of common/Ini.h: the batch working on path, or nullptr.
    static IniBatch* on(const std::string& path);

    Profile::Value getString(std::string_view section, std::string_view key, std::size_t bufferSize) const;

    // What a refused call does to the batch.
    enum class Refusal {
        RefusesBatch, // nothing of the operation is stored
        SkipsCall,    // only this call is left out: a read's clean-up (removing
                      // an empty key), which the file routines do not report
                      // either, or a write whose caller drops that one value
    };
    // Results as the file routines'.
    bool writeString(std::string_view section, std::string_view key, std::optional<std::string_view> value,
                     Refusal refusal = Refusal::RefusesBatch);
    bool deleteSection(std::string_view section);

    IniBatch(const IniBatch&) = delete;
    IniBatch& operator=(const IniBatch&) = delete;

private:
    IniBatch(std::string path, std::string bytes);
    bool apply(Profile::Edit edit, Refusal refusal);

    std::string m_path;
    // Indexed, so that the many calls of a save on a large file each look at
    // their own section only.
    ProfileDocument m_document;
    bool m_changed = false;
    bool m_refused = false;
};

// The settings-file calls of an operation inside IniBatch::run. A refused call
// marks the whole run refused, nothing of the operation is stored and run()
// returns false, which its caller handles once for all of them: the result of
// the single call has nothing left to tell, and these drop it by design.
namespace Batched {
KVT_KIT_EXPORT void WriteIni(const QString& section, const QString& key, const QString& value);
KVT_KIT_EXPORT void DeleteIniSection(const QString& section);
KVT_KIT_EXPORT void DeleteIniKey(const QString& section, const QString& key);

// As WriteIni, except that a refusal of this one write (a value the file
// cannot hold: a character its encoding lacks, CR, LF or NUL) refuses
// nothing else: the key keeps what the file holds, and the rest of the
// operation is stored all the same, in the same one change of the file.
// Returns whether the value was taken.
KVT_KIT_EXPORT bool WriteIniUnlessRefused(const QString& section, const QString& key, const QString& value);
} // namespace Batched
