#pragma once

#include "app/core/MessageTexts.h"
#include "common/IniFile.h"

// Reads the members of a position's class list from the database: keys "角色1" to "角色20" of
// section "角色" + position, in key order, without a default. As every read
// without a default does, this removes a key whose value is empty from the file.
std::vector<ClassListEntry> ReadClassList(const IniFile& database, const QString& position);
