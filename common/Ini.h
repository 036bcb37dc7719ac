#pragma once

#include <QString>
#include <optional>

// The settings-file routines both programs share. Every call opens the file
// named by IniPath, does its one operation and closes it again; nothing is
// cached, so each program sees the other's saved changes at its next read.

// Full path of the file the next call works on. Callers set it; the routines only read it.
extern QString IniPath;

// Reads section/key of IniPath: at most 143 bytes in the file's code page,
// blanks (spaces only) trimmed at both ends. When nothing is read (missing
// file, section or key, or an empty value) the default is written back; no
// default deletes the key, so an empty key line disappears on its first read.
QString ReadIni(const QString& section, const QString& key,
                const std::optional<QString>& defaultValue = std::nullopt);

// Sets section/key to value, creating the file, the section and the key as needed.
bool WriteIni(const QString& section, const QString& key, const QString& value);

// Removes a whole section with all its keys.
bool DeleteIniSection(const QString& section);

// Removes one key of a section.
bool DeleteIniKey(const QString& section, const QString& key);
