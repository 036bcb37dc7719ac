#pragma once

#include <QString>

// Makes a new database file from the fixed template: three header lines before
// the first section, the notice that a new file was made, then the first
// entries of the lists (data information, the team "【无所属球队】", the
// character "普通角色" and one sample character per position class).
//
// Points IniPath at databasePath and leaves it there. An existing file of that
// name is replaced. When the file cannot be created nothing is written and no
// notice is shown, so the caller can tell the user instead; the result is then
// false. It is also false when a later entry could not be written.
bool DatabaseTemplate(const QString& databasePath);
