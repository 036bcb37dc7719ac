#pragma once

#include "app/core/MessageTexts.h"

// Reads the members of a position's class list (NumberedList::classMembers)
// from the file IniPath names (the caller points it at the database first),
// in key order, without a default. As every read
// without a default does, this removes a key whose value is empty from the file.
std::vector<ClassListEntry> ReadClassList(const QString& position);
