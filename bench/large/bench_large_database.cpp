// Both programs on a large database: about 10 MB, tens of thousands of
// character records and skill details first, the lists (teams, all
// characters, the classes, the team members, the positions' skills and
// moves) only after them, so that every list lookup has the whole file to
// pass. The database is made here, once per run, in a temporary program
// folder. Targets: the editor's load, a character pick and a save within
// 0.3 s each.
//
// Run on the offscreen platform, in a Release build:
//   build/rel/bin/bench_large_database [benchmark options]

#include "app/main/Main.h"
#include "bench/support/BenchApplication.h"
#include "bench/support/BenchDatabase.h"
#include "bench/support/BenchSupport.h"
#include "dbtool/KVT_data.h"
#include "forms/CheckBox.h"
#include "forms/DropDownList.h"
#include "forms/EditableCombo.h"
#include "forms/OptionButton.h"
#include "forms/TextBox.h"
#include "tests/support/FakeEnvironment.h"

#include <QFile>
#include <QPointer>
#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>

namespace {

using BenchDatabase::entry;
using BenchDatabase::record;
using BenchDatabase::team;

// Records in the file; about 220 bytes each makes some 10 MB.
constexpr int Records = 47000;
// Skill and move details per position and kind.
constexpr int Details = 35;
// Every Step-th record is listed, the last listed one near the end of the records.
constexpr int Step = Records / 61;

// The c-th listed character (0 ... 60).
QString listed(int c)
{
    return record(c * Step + Step - 1);
}

// The records and the details first, the lists after them.
QByteArray largeDatabase()
{
    QStringList lines;
    BenchDatabase::addHeader(lines);
    BenchDatabase::addRecords(lines, Records);
    BenchDatabase::addDetails(lines, Details);
    BenchDatabase::addLists(lines, listed);
    BenchDatabase::addPositionLists(lines, Details);
    return BenchDatabase::gbk(lines);
}

struct Fixture {
    Answers answers;
    FakeEnvironment environment{QDate(2012, 5, 20)};
    QByteArray database = largeDatabase();

    Fixture() { restore(); }
    QString databasePath() { return environment.folder().filePath(QStringLiteral("KVTdata.dat")); }
    void restore()
    {
        QFile file(databasePath());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(database) != database.size())
            std::abort();
    }
};

Fixture& fixture()
{
    static Fixture* f = [] {
        auto* made = new Fixture;
        Dialogs::install(&made->answers);
        return made;
    }();
    return *f;
}

void fileCounters(benchmark::State& state)
{
    state.counters["file_MB"] = static_cast<double>(fixture().database.size()) / (1024.0 * 1024.0);
}

// KVTdata from a new window to its first show: the lists, the first
// character's record and the first position's skills.
void BM_EditorLoad(benchmark::State& state)
{
    fixture();
    for (auto _ : state) {
        auto* w = new KVT_data;
        w->load();
        w->show();
        state.PauseTiming();
        if (w->xingming->text() != listed(0))
            state.SkipWithError("first character not loaded");
        delete w;
        state.ResumeTiming();
    }
    fileCounters(state);
}
BENCHMARK(BM_EditorLoad)->Unit(benchmark::kMillisecond);

struct Editor {
    QPointer<KVT_data> window;
    Editor()
    {
        fixture().restore();
        window = new KVT_data;
        window->load();
    }
    ~Editor() { delete window.data(); }
};

// A character picked from the name list: the record, the same-class list and
// the team's members.
void BM_EditorCharacterPick(benchmark::State& state)
{
    Editor e;
    KVT_data* w = e.window;
    int c = 0;
    for (auto _ : state) {
        c = c % 60 + 1;
        w->xingming->setText(listed(c));
        w->xingming_Click();
    }
    if (w->paodong->text().isEmpty())
        state.SkipWithError("record not loaded");
    fileCounters(state);
}
BENCHMARK(BM_EditorCharacterPick)->Unit(benchmark::kMillisecond);

// A position button of the skill editor: both lists of the position.
void BM_EditorPositionPick(benchmark::State& state)
{
    Editor e;
    KVT_data* w = e.window;
    w->qiehuan_Click();
    // A std::array, not a plain array: GCC's bounds check misjudges the size
    // of a plain array of member-function pointers.
    const std::array<void (KVT_data::*)(), 5> clicks{&KVT_data::C_Click, &KVT_data::PF_Click,
                                                     &KVT_data::SF_Click, &KVT_data::SG_Click,
                                                     &KVT_data::PG_Click};
    std::size_t p = 0;
    for (auto _ : state) {
        p = (p + 1) % clicks.size();
        (w->*clicks[p])();
    }
    if (w->jinengmingcheng->listCount() != 2 * Details)
        state.SkipWithError("lists not filled");
    fileCounters(state);
}
BENCHMARK(BM_EditorPositionPick)->Unit(benchmark::kMillisecond);

// A skill picked from the skill list: its details.
void BM_EditorSkillPick(benchmark::State& state)
{
    Editor e;
    KVT_data* w = e.window;
    w->qiehuan_Click();
    w->PF->setValue(true);
    int i = 0;
    for (auto _ : state) {
        i = i % Details + 1;
        w->jinengmingcheng->setText(entry("PF", "技能", i));
        w->jinengmingcheng_Click();
    }
    if (w->jiage->text().isEmpty())
        state.SkipWithError("details not loaded");
    fileCounters(state);
}
BENCHMARK(BM_EditorSkillPick)->Unit(benchmark::kMillisecond);

// A save of a listed character with one value changed, from the click to the
// result: the checks, the confirmation (answered at once), every list walk
// and the store of the file, flushed to disk.
void BM_EditorCharacterSave(benchmark::State& state)
{
    Editor e;
    KVT_data* w = e.window;
    w->xingming->setText(listed(30));
    w->xingming_Click();
    const int beeps = fixture().answers.beeps;
    int round = 0;
    for (auto _ : state) {
        w->paodong->setText(QString::number(40 + (++round % 2)));
        w->baocun_Click();
    }
    if (fixture().answers.beeps != beeps)
        state.SkipWithError("the save was refused");
    fileCounters(state);
}
BENCHMARK(BM_EditorCharacterSave)->Unit(benchmark::kMillisecond);

// A save of a listed skill with one detail changed.
void BM_EditorSkillSave(benchmark::State& state)
{
    Editor e;
    KVT_data* w = e.window;
    w->qiehuan_Click();
    w->PF->setValue(true);
    w->jinengmingcheng->setText(entry("PF", "技能", 20));
    w->jinengmingcheng_Click();
    const int beeps = fixture().answers.beeps;
    int round = 0;
    for (auto _ : state) {
        w->jiage->setText(QStringLiteral("%1 SP").arg(1000 + (++round % 2)));
        w->baocun2_Click();
    }
    if (fixture().answers.beeps != beeps)
        state.SkipWithError("the save was refused");
    fileCounters(state);
}
BENCHMARK(BM_EditorSkillSave)->Unit(benchmark::kMillisecond);

// KVT2012 from a new main window to its load: the team list and all characters.
void BM_MainLoad(benchmark::State& state)
{
    fixture().restore();
    for (auto _ : state) {
        auto* m = new Main;
        m->load();
        state.PauseTiming();
        if (m->Frame1->Xingming->listCount() != 61)
            state.SkipWithError("characters not listed");
        delete m;
        state.ResumeTiming();
    }
    fileCounters(state);
}
BENCHMARK(BM_MainLoad)->Unit(benchmark::kMillisecond);

// KVT2012's character pick: the record with its marks (and the portrait
// window's look for a portrait, which there is none of here).
void BM_MainCharacterPick(benchmark::State& state)
{
    fixture().restore();
    QPointer<Main> m = new Main;
    m->load();
    int c = 0;
    for (auto _ : state) {
        c = c % 60 + 1;
        if (!m->Frame1->Xingming->setText(listed(c))) {
            state.SkipWithError("character not listed");
            break;
        }
    }
    delete m.data();
    fileCounters(state);
}
BENCHMARK(BM_MainCharacterPick)->Unit(benchmark::kMillisecond);

// KVT2012's team pick: the team's members.
void BM_MainTeamPick(benchmark::State& state)
{
    fixture().restore();
    QPointer<Main> m = new Main;
    m->load();
    int t = 0;
    for (auto _ : state) {
        t = (t + 1) % 21;
        if (!m->Frame1->Qiudui->setText(team(t))) {
            state.SkipWithError("team not listed");
            break;
        }
    }
    delete m.data();
    fileCounters(state);
}
BENCHMARK(BM_MainTeamPick)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    BenchApplication app(argc, argv);
    if (!app.argumentsRecognized(argc, argv))
        return 1;
    return app.run();
}
