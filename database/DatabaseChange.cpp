/*
 * Turns the result of IniFile::batch on the file into a DatabaseChange.
 */
#include "database/DatabaseChange.h"

DatabaseChange DatabaseChange::run(const IniFile& file,
                                   const std::function<void(const IniFile& file)>& operation)
{
    return DatabaseChange(file.batch(operation));
}
