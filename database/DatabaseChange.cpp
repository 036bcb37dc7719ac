#include "database/DatabaseChange.h"

#include "common/IniBatch.h"

DatabaseChange DatabaseChange::run(const QString& file, const std::function<void()>& operation)
{
    const IniPathScope scope(file);
    if (IniBatch::run(operation))
        return {};
    // The file layer names the cause of every refusal it makes; a change
    // refused before it reached the file (no file named) is a refusal all
    // the same.
    const IniFailure cause = LastIniFailure();
    return DatabaseChange(cause == IniFailure::None ? IniFailure::Refused : cause);
}
