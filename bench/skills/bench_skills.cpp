// How long the skills reference takes for a position step: the lists emptied,
// the 70 numbered keys of the position read (35 skills, 35 moves, each read
// passing no default), the counts, the details cleared, the colours, the
// link strip restarted and the link read. Target: below 16 ms on the full
// database, whose positions list 35 skills and 35 moves each, with 61 whole
// character records, the team and class lists and 350 skill details.
// For comparison: the same step on the example database, and the details of
// a clicked skill.
//
// Run on the offscreen platform, in a Release build:
//   build/release/bin/bench_skills

#include "app/tools/JNzs.h"
#include "bench/support/BenchApplication.h"
#include "bench/support/BenchDatabase.h"
#include "bench/support/BenchSupport.h"
#include "forms/ListBox.h"
#include "tests/support/FakeEnvironment.h"

#include <QFile>
#include <QPointer>
#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

// The database at the editor's limits, the lists before the records.
QByteArray fullDatabase()
{
    QStringList lines;
    BenchDatabase::addHeader(lines);
    BenchDatabase::addLists(lines, BenchDatabase::record);
    BenchDatabase::addRecords(lines, 61);
    BenchDatabase::addPositionLists(lines, 35);
    BenchDatabase::addDetails(lines, 35);
    return BenchDatabase::gbk(lines);
}

QByteArray exampleDatabase()
{
    QFile file(QStringLiteral(KVT_EXAMPLES_DIR "/KVTdata.dat"));
    if (!file.open(QIODevice::ReadOnly))
        std::abort();
    return file.readAll();
}

// The window loaded with no Main (nothing minimised, nothing preselected)
// over a program folder holding the database.
struct Skills {
    Answers answers;
    FakeEnvironment environment{QDate(2012, 5, 20)};
    QPointer<JNzs> window;

    explicit Skills(const QByteArray& database)
    {
        Dialogs::install(&answers);
        QFile file(environment.folder().filePath(QStringLiteral("KVTdata.dat")));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(database) != database.size())
            std::abort();
        file.close();
        window = new JNzs;
        window->load();
    }
    ~Skills()
    {
        window->unload();
        delete window.data();
        Dialogs::install(nullptr);
    }
    Skills(const Skills&) = delete;
    Skills& operator=(const Skills&) = delete;
};

// The five positions in turn.
void positionSteps(benchmark::State& state, const QByteArray& database, int listed)
{
    Skills s(database);
    int position = 0;
    for (auto _ : state) {
        s.window->Position_Click(position);
        position = (position + 1) % 5;
    }
    if (listed >= 0 && (s.window->Skill->listCount() != listed || s.window->Jiqiao->listCount() != listed))
        state.SkipWithError("the position's lists were not read whole");
    state.counters["file_bytes"] = static_cast<double>(database.size());
}

void BM_PositionStep_FullDatabase(benchmark::State& state)
{
    positionSteps(state, fullDatabase(), 35);
}
BENCHMARK(BM_PositionStep_FullDatabase)->Unit(benchmark::kMillisecond);

void BM_PositionStep_ExampleDatabase(benchmark::State& state)
{
    positionSteps(state, exampleDatabase(), -1);
}
BENCHMARK(BM_PositionStep_ExampleDatabase)->Unit(benchmark::kMillisecond);

// A click on a skill of the full database: its section's seven keys.
void BM_SkillDetails_FullDatabase(benchmark::State& state)
{
    Skills s(fullDatabase());
    s.window->Position_Click(1);
    int row = 0;
    for (auto _ : state) {
        s.window->Skill->setCurrentRow(row);
        row = (row + 1) % s.window->Skill->listCount();
    }
}
BENCHMARK(BM_SkillDetails_FullDatabase)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    BenchApplication app(argc, argv);
    if (!BenchApplication::argumentsRecognized(argc, argv))
        return 1;
    return BenchApplication::run();
}
