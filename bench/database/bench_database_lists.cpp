// How long the list walks over a full database take. Every read opens and
// parses the file again, so a list fill costs one parse per index.

#include "common/Ini.h"
#include "database/DatabaseFormat.h"
#include "database/NumberedList.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace DatabaseFormat;

namespace {

// A benchmark on a database it could not write would measure nothing.
void put(const QString& section, const QString& key, const QString& value)
{
    if (!WriteIni(section, key, value))
        qFatal("the benchmark's database cannot be written");
}

} // namespace

// A database at the editor's limits: 61 listed characters with whole records,
// 21 teams and 35 skills and 35 moves per position.
class FullDatabase {
public:
    FullDatabase()
    {
        IniPath = m_dir.filePath(FileName);
        for (int t = 0; t <= 20; ++t)
            put(TeamListSection, TeamListPrefix + QString::number(t), QStringLiteral("球队名%1").arg(t));
        for (int c = 0; c <= 60; ++c) {
            const QString name = QStringLiteral("角色名%1").arg(c);
            put(CharacterListSection, CharacterKeyPrefix + QString::number(c), name);
            put(name, GenderKey, Male);
            put(name, ClassKey, ForwardClass);
            put(name, RecommendedPositionKey, QStringLiteral("SF"));
            put(name, HeightKey, QStringLiteral("198 cm"));
            put(name, TeamKey, QStringLiteral("球队名%1").arg(c % 21));
            for (const QString& key : AbilityKeys)
                put(name, key, QStringLiteral("%1").arg(10 + c % 80));
            put(name, LinkKey, QStringLiteral("http://bbs.kvt2012.net/thread-%1-1-1.html").arg(300 + c));
        }
        for (const QString& position : Positions)
            for (int i = 1; i <= 35; ++i) {
                put(position, SkillListPrefix + QString::number(i), QStringLiteral("技能名%1").arg(i));
                put(position, MoveListPrefix + QString::number(i), QStringLiteral("动作名%1").arg(i));
            }
    }

private:
    QTemporaryDir m_dir;
};

FullDatabase& database()
{
    static FullDatabase db;
    return db;
}

void BM_ScanAllCharacters(benchmark::State& state)
{
    database();
    qsizetype names = 0;
    for (auto _ : state)
        names = NumberedList::allCharacters(IniPath).scan().size();
    state.counters["names"] = static_cast<double>(names);
    state.counters["file_bytes"] = static_cast<double>(QFileInfo(IniPath).size());
}
BENCHMARK(BM_ScanAllCharacters)->Unit(benchmark::kMillisecond);

void BM_ScanTeams(benchmark::State& state)
{
    database();
    for (auto _ : state)
        benchmark::DoNotOptimize(NumberedList::teams(IniPath).scan());
}
BENCHMARK(BM_ScanTeams)->Unit(benchmark::kMillisecond);

// The editor's check before a registration: the name is not there, so the whole range is read.
void BM_RegisterIntoFullCharacterList(benchmark::State& state)
{
    database();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            NumberedList::allCharactersForEditing(IniPath).registerName(QStringLiteral("新角色")));
}
BENCHMARK(BM_RegisterIntoFullCharacterList)->Unit(benchmark::kMillisecond);

// A position load of the skill editor: skills, then moves.
void BM_ScanPositionLists(benchmark::State& state)
{
    database();
    for (auto _ : state) {
        benchmark::DoNotOptimize(NumberedList::positionSkills(IniPath, QStringLiteral("PG")).scan());
        benchmark::DoNotOptimize(NumberedList::positionMoves(IniPath, QStringLiteral("PG")).scan());
    }
}
BENCHMARK(BM_ScanPositionLists)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
