#pragma once

#include "kit/KitExport.h"

#include "common/IniFile.h"
#include "profile/Profile.h"
#include "profile/ProfileDocument.h"

#include <QString>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

// The copy in memory that IniFile::batch works on: the file's bytes read
// under its lock, the calls of the operation made on them, and whether one
// of them was refused. The routines of IniFile reach it through the value
// the operation gets; nothing else does.
class KVT_KIT_EXPORT IniBatch {
public:
    explicit IniBatch(std::string bytes) : m_document(std::move(bytes)) {}
    IniBatch(const IniBatch&) = delete;
    IniBatch& operator=(const IniBatch&) = delete;

    // The batch that file is bound to while it runs, or nullptr.
    static IniBatch* of(const IniFile& file) { return file.runningBatch(); }

    Profile::Value getString(std::string_view section, std::string_view key, std::size_t bufferSize) const;

    // What a refused call does to the batch.
    enum class Refusal {
        RefusesBatch, // nothing of the operation is stored
        SkipsCall,    // only this call is left out: a read's clean-up (removing
                      // an empty key), which the file routines do not report
                      // either, or a write whose caller drops that one value
    };
    // Results as the file routines'.
    IniResult writeString(std::string_view section, std::string_view key,
                          std::optional<std::string_view> value, Refusal refusal = Refusal::RefusesBatch);
    IniResult deleteSection(std::string_view section);

    bool running() const { return m_running; }
    bool changed() const { return m_changed; }
    bool refused() const { return m_refused; }
    // At the end of the run: a value of the file kept beyond it works on the
    // file itself from now on.
    void end() { m_running = false; }
    std::string release() { return m_document.release(); }

private:
    IniResult apply(Profile::Edit edit, Refusal refusal);

    // Indexed, so that the many calls of a save on a large file each look at
    // their own section only.
    ProfileDocument m_document;
    bool m_running = true;
    bool m_changed = false;
    bool m_refused = false;
};

// The settings-file calls of an operation inside IniFile::batch, on the file
// the operation got. A refused call marks the whole batch refused, nothing of
// the operation is stored and the batch's result fails, which its caller
// handles once for all of them: the result of the single call has nothing
// left to tell, and these drop it by design.
namespace Batched {
KVT_KIT_EXPORT void WriteIni(const IniFile& file, const QString& section, const QString& key,
                             const QString& value);
KVT_KIT_EXPORT void DeleteIniSection(const IniFile& file, const QString& section);
KVT_KIT_EXPORT void DeleteIniKey(const IniFile& file, const QString& section, const QString& key);

// As WriteIni, except that a refusal of this one write (a value the file
// cannot hold: a character its encoding lacks, CR, LF or NUL) refuses
// nothing else: the key keeps what the file holds, and the rest of the
// operation is stored all the same, in the same one change of the file.
// Returns whether the value was taken.
KVT_KIT_EXPORT bool WriteIniUnlessRefused(const IniFile& file, const QString& section, const QString& key,
                                          const QString& value);
} // namespace Batched
