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
void put(const IniFile& database, const QString& section, const QString& key, const QString& value)
{
    if (!WriteIni(database, section, key, value))
        qFatal("the benchmark's database cannot be written");
}

} // namespace

// A database at the editor's limits: 61 listed characters with whole records,
// 21 teams and 35 skills and 35 moves per position.
class FullDatabase {
public:
    FullDatabase()
    {
        m_file = IniFile(m_dir.filePath(FileName));
        for (int t = 0; t <= 20; ++t)
            put(m_file, TeamListSection, TeamListPrefix + QString::number(t),
                QStringLiteral("球队名%1").arg(t));
        for (int c = 0; c <= 60; ++c) {
            const QString name = QStringLiteral("角色名%1").arg(c);
            put(m_file, CharacterListSection, CharacterKeyPrefix + QString::number(c), name);
            put(m_file, name, GenderKey, Male);
            put(m_file, name, ClassKey, ForwardClass);
            put(m_file, name, RecommendedPositionKey, QStringLiteral("SF"));
            put(m_file, name, HeightKey, QStringLiteral("198 cm"));
            put(m_file, name, TeamKey, QStringLiteral("球队名%1").arg(c % 21));
            for (const QString& key : AbilityKeys)
                put(m_file, name, key, QStringLiteral("%1").arg(10 + c % 80));
            put(m_file, name, LinkKey,
                QStringLiteral("http://bbs.kvt2012.net/thread-%1-1-1.html").arg(300 + c));
        }
        for (const QString& position : Positions)
            for (int i = 1; i <= 35; ++i) {
                put(m_file, position, SkillListPrefix + QString::number(i),
                    QStringLiteral("技能名%1").arg(i));
                put(m_file, position, MoveListPrefix + QString::number(i), QStringLiteral("动作名%1").arg(i));
            }
    }

    const IniFile& file() const { return m_file; }

private:
    QTemporaryDir m_dir;
    IniFile m_file;
};

FullDatabase& database()
{
    static FullDatabase db;
    return db;
}

void BM_ScanAllCharacters(benchmark::State& state)
{
    const IniFile& file = database().file();
    qsizetype names = 0;
    for (auto _ : state)
        names = NumberedList::allCharacters(file).scan().size();
    state.counters["names"] = static_cast<double>(names);
    state.counters["file_bytes"] = static_cast<double>(QFileInfo(file.path()).size());
}
BENCHMARK(BM_ScanAllCharacters)->Unit(benchmark::kMillisecond);

void BM_ScanTeams(benchmark::State& state)
{
    const IniFile& file = database().file();
    for (auto _ : state)
        benchmark::DoNotOptimize(NumberedList::teams(file).scan());
}
BENCHMARK(BM_ScanTeams)->Unit(benchmark::kMillisecond);

// The editor's check before a registration: the name is not there, so the whole range is read.
void BM_RegisterIntoFullCharacterList(benchmark::State& state)
{
    const IniFile& file = database().file();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            NumberedList::allCharactersForEditing(file).registerName(QStringLiteral("新角色")));
}
BENCHMARK(BM_RegisterIntoFullCharacterList)->Unit(benchmark::kMillisecond);

// A position load of the skill editor: skills, then moves.
void BM_ScanPositionLists(benchmark::State& state)
{
    const IniFile& file = database().file();
    for (auto _ : state) {
        benchmark::DoNotOptimize(NumberedList::positionSkills(file, QStringLiteral("PG")).scan());
        benchmark::DoNotOptimize(NumberedList::positionMoves(file, QStringLiteral("PG")).scan());
    }
}
BENCHMARK(BM_ScanPositionLists)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
