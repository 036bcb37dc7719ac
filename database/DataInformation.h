#pragma once

#include "common/IniFile.h"

#include <QString>

// The data-information section "数据信息" that every save of the editor
// writes: the date of the change, its editor and a note of what changed.
struct DataInformation {
    QString date;   // "升级日期"
    QString editor; // "修改者"
    QString change; // "变更内容"

    // Writes the three keys into the database as a DatabaseChange's
    // operation got it.
    void store(const IniFile& database) const;
};
