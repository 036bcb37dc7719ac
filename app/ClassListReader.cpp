/*
 * Turns a position's class list into ClassListEntry values, keeping each entry's index and moving
 * its name, in list order.
 */
#include "app/ClassListReader.h"

#include "common/Ini.h"
#include "database/NumberedList.h"

std::vector<ClassListEntry> ReadClassList(const QString& position)
{
    std::vector<ClassListEntry> members;
    for (NumberedList::Entry& entry : NumberedList::classMembers(IniPath, position).entries())
        members.push_back({entry.index, std::move(entry.name)});
    return members;
}
