#include "bench/support/BenchSupport.h"

#include "common/Ini.h"

void put(const QString& section, const QString& key, const QString& value)
{
    if (!WriteIni(section, key, value))
        qFatal("the benchmark's database cannot be written");
}
