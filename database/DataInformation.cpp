#include "database/DataInformation.h"

#include "common/IniBatch.h"
#include "database/DatabaseFormat.h"

using namespace DatabaseFormat;

void DataInformation::store() const
{
    Batched::WriteIni(InfoSection, InfoDateKey, date);
    Batched::WriteIni(InfoSection, InfoEditorKey, editor);
    Batched::WriteIni(InfoSection, InfoChangeKey, change);
}
