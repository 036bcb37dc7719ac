#pragma once

#include "common/IniFile.h"

#include <QString>
#include <optional>

// The settings-file calls the windows make, each on the file given first
// (see common/IniFile.h for what each does). Inside IniFile::batch they work
// on the batch's copy when given the file the operation got; given the file
// of an IniReadBatch, reads share its one read of the file.

inline QString ReadIni(const IniFile& file, const QString& section, const QString& key,
                       const std::optional<QString>& defaultValue = std::nullopt)
{
    return file.read(section, key, defaultValue);
}

inline QString ReadIniExact(const IniFile& file, const QString& section, const QString& key)
{
    return file.readExact(section, key);
}

inline IniResult WriteIni(const IniFile& file, const QString& section, const QString& key,
                          const QString& value)
{
    return file.write(section, key, value);
}

inline IniResult DeleteIniSection(const IniFile& file, const QString& section)
{
    return file.deleteSection(section);
}

inline IniResult DeleteIniKey(const IniFile& file, const QString& section, const QString& key)
{
    return file.deleteKey(section, key);
}
