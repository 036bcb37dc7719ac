#include "app/ClassListReader.h"

#include "common/Ini.h"
#include "common/IniReadBatch.h"

std::vector<ClassListEntry> ReadClassList(const QString& position)
{
    const IniReadBatch reads;
    std::vector<ClassListEntry> entries;
    const QString section = ClassListSection(position);
    for (int i = ClassListFirstIndex; i <= ClassListLastIndex; ++i) {
        QString value = ReadIni(section, ClassListKey(i));
        if (!value.isEmpty())
            entries.push_back({i, std::move(value)});
    }
    return entries;
}
