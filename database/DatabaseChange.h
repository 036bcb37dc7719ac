#pragma once

#include "common/Ini.h"

#include <QString>
#include <functional>

// How one change of the database ended. The editor's changes are each one
// IniBatch: stored whole, or not at all with the file as it was, and then
// the cause that the editor's message names.
class DatabaseChange {
public:
    // Runs operation as one change of file (IniFile::batch): the
    // settings-file calls inside on the file operation gets (ReadIni,
    // Batched::WriteIni, the numbered lists on it ...) work on a copy that is
    // stored with one replacement of the file at the end.
    static DatabaseChange run(const IniFile& file, const std::function<void(const IniFile& file)>& operation);

    DatabaseChange() = default;
    explicit DatabaseChange(IniFailure failure) : m_failure(failure) {}
    explicit DatabaseChange(const IniResult& result) : m_failure(result.failure()) {}

    // The file took the change, or had nothing to change.
    bool stored() const { return m_failure == IniFailure::None; }
    // Why the file did not take it; None when it did.
    IniFailure failure() const { return m_failure; }

private:
    IniFailure m_failure = IniFailure::None;
};
