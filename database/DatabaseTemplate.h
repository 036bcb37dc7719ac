#pragma once

#include "common/IniFile.h"

#include <QString>
#include <functional>

// What DatabaseTemplate did.
enum class TemplateResult {
    NotCreated, // the file could not be created: nothing was written
    Created,    // the file holds the whole template
    Incomplete, // the file was made, but a later entry could not be written
};

// Makes a new database file from the fixed template: three header lines before
// the first section, then the first entries of the lists (data information,
// the team "【无所属球队】", the character "普通角色" and one sample character
// per position class). An existing file of that name is replaced.
//
// Once the header is on disk, before the entries, created runs: the editor
// tells the user there that a new file was made. When the file cannot be
// created nothing is written and created does not run, so the caller can
// tell the user instead.
[[nodiscard]] TemplateResult DatabaseTemplate(const IniFile& database, const std::function<void()>& created);
