#include "app/ClassListReader.h"

#include "common/Ini.h"
#include "database/NumberedList.h"

std::vector<ClassListEntry> ReadClassList(const IniFile& database, const QString& position)
{
    std::vector<ClassListEntry> members;
    for (NumberedList::Entry& entry : NumberedList::classMembers(database, position).entries())
        members.push_back({entry.index, std::move(entry.name)});
    return members;
}
