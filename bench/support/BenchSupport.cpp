/*
 * Writes one value into the given database, ending the program through qFatal when the write
 * fails.
 */
#include "bench/support/BenchSupport.h"

#include "common/Ini.h"

void put(const IniFile& database, const QString& section, const QString& key, const QString& value)
{
    if (!WriteIni(database, section, key, value))
        qFatal("the benchmark's database cannot be written");
}
