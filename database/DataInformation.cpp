/*
 * Writes the date, editor and change note into the data-information section through
 * Batched::WriteIni, as a DatabaseChange operation's file gets them.
 */
#include "database/DataInformation.h"

#include "common/IniBatch.h"
#include "database/DatabaseFormat.h"

using namespace DatabaseFormat;

void DataInformation::store(const IniFile& database) const
{
    Batched::WriteIni(database, InfoSection, InfoDateKey, date);
    Batched::WriteIni(database, InfoSection, InfoEditorKey, editor);
    Batched::WriteIni(database, InfoSection, InfoChangeKey, change);
}
