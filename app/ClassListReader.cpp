#include "app/ClassListReader.h"

#include "common/Ini.h"
#include "common/IniReadBatch.h"

std::vector<ClassListEntry> ReadClassList(const IniFile& database, const QString& position)
{
    const IniReadBatch reads(database);
    std::vector<ClassListEntry> entries;
    const QString section = ClassListSection(position);
    for (int i = ClassListFirstIndex; i <= ClassListLastIndex; ++i) {
        QString value = ReadIni(reads, section, ClassListKey(i));
        if (!value.isEmpty())
            entries.push_back({i, std::move(value)});
    }
    return entries;
}
