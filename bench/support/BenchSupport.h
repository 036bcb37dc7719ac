#pragma once

#include "common/IniFile.h"
#include "forms/Dialogs.h"

#include <QString>

// Every box answered at once: OK to messages, Cancel to the input box. The
// beeps are counted, so a benchmark sees a refused save.
class Answers final : public Dialogs {
public:
    MsgResult message(const QString&, const MsgStyle&, const QString&) override { return MsgResult::Ok; }
    std::optional<QString> input(const QString&, const QString&, const QString&) override
    {
        return std::nullopt;
    }
    void beep() override { ++beeps; }
    int beeps = 0;
};

// One value into the database. A benchmark on a database it could not write
// would measure nothing, so a failed write ends the program.
void put(const IniFile& database, const QString& section, const QString& key, const QString& value);
