// How long the database editor takes to save a character and a skill on a
// full database: 61 characters with whole records, 21 teams, the five class
// lists, and 35 skills and 35 fancy moves per position, each with its
// details. A save runs its handler from the click to the result: the checks,
// the confirmation (answered at once), every list walk and the store of the
// file, flushed to disk. Target: under 16 ms each.
//
// Usage: bench_editor_saves [benchmark options]   (runs on Qt's offscreen platform)

#include "bench/support/BenchApplication.h"
#include "bench/support/BenchDatabase.h"
#include "bench/support/BenchSupport.h"
#include "dbtool/KVT_data.h"
#include "forms/CheckBox.h"
#include "forms/EditableCombo.h"
#include "forms/OptionButton.h"
#include "forms/TextBox.h"
#include "tests/support/FakeEnvironment.h"

#include <QFile>
#include <QPointer>
#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

using BenchDatabase::entry;

// The character c of the lists and records.
QString character(int c)
{
    return BenchDatabase::record(c);
}

// The database at the editor's limits, the lists before the records.
QByteArray fullDatabase()
{
    QStringList lines;
    BenchDatabase::addHeader(lines);
    BenchDatabase::addLists(lines, character);
    BenchDatabase::addRecords(lines, 61);
    BenchDatabase::addPositionLists(lines, 35);
    BenchDatabase::addDetails(lines, 35);
    return BenchDatabase::gbk(lines);
}

struct Editor {
    Answers answers;
    FakeEnvironment environment{QDate(2012, 5, 20)};
    QByteArray database = fullDatabase();
    QPointer<KVT_data> window;

    Editor()
    {
        Dialogs::install(&answers);
        restore();
        window = new KVT_data;
        window->load();
    }
    ~Editor()
    {
        delete window.data();
        Dialogs::install(nullptr);
    }
    void restore()
    {
        QFile file(environment.folder().filePath(QStringLiteral("KVTdata.dat")));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(database) != database.size())
            std::abort();
    }
};

// An edit of a listed character: one value changes, every registration is found.
void BM_CharacterSave_Edit(benchmark::State& state)
{
    Editor e;
    KVT_data* w = e.window;
    w->xingming->setText(character(30));
    w->xingming_Click();
    int round = 0;
    for (auto _ : state) {
        w->paodong->setText(QString::number(40 + (++round % 2)));
        w->baocun_Click();
    }
    state.counters["file_bytes"] = static_cast<double>(e.database.size());
    state.counters["beeps"] = e.answers.beeps;
}
BENCHMARK(BM_CharacterSave_Edit)->Unit(benchmark::kMillisecond);

// A new character: the lists are walked to their ends and found full, the
// record is written as a new section.
void BM_CharacterSave_New(benchmark::State& state)
{
    Editor e;
    KVT_data* w = e.window;
    w->xingming->setText(character(30));
    w->xingming_Click();
    for (auto _ : state) {
        state.PauseTiming();
        e.restore();
        w->xingming->setText(QStringLiteral("新角色"));
        state.ResumeTiming();
        w->baocun_Click();
    }
    state.counters["beeps"] = e.answers.beeps;
}
BENCHMARK(BM_CharacterSave_New)->Unit(benchmark::kMillisecond);

// An edit of a listed skill: the details change, the listing is found.
void BM_SkillSave_Edit(benchmark::State& state)
{
    Editor e;
    KVT_data* w = e.window;
    w->qiehuan_Click();
    w->PF->setValue(true);
    w->jinengmingcheng->setText(entry("PF", "技能", 20));
    w->jinengmingcheng_Click();
    int round = 0;
    for (auto _ : state) {
        w->jiage->setText(QStringLiteral("%1 SP").arg(1000 + (++round % 2)));
        w->baocun2_Click();
    }
    state.counters["beeps"] = e.answers.beeps;
}
BENCHMARK(BM_SkillSave_Edit)->Unit(benchmark::kMillisecond);

// A new skill: the checks walk the character and team lists, the position's
// full list registers nothing, and the offer of other positions is cancelled.
void BM_SkillSave_New(benchmark::State& state)
{
    Editor e;
    KVT_data* w = e.window;
    w->qiehuan_Click();
    w->PF->setValue(true);
    w->jinengmingcheng->setText(entry("PF", "技能", 20));
    w->jinengmingcheng_Click();
    for (auto _ : state) {
        state.PauseTiming();
        e.restore();
        w->jinengmingcheng->setText(QStringLiteral("新技能"));
        state.ResumeTiming();
        w->baocun2_Click();
    }
    state.counters["beeps"] = e.answers.beeps;
}
BENCHMARK(BM_SkillSave_New)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    BenchApplication app(argc, argv);
    if (!app.argumentsRecognized(argc, argv))
        return 1;
    return app.run();
}
