// How long one character pick takes in the main window: Xingming_Click with
// the panel reset, the nineteen reads of the record (each opening and parsing
// the database again), the marks, the prompt and the portrait. The database
// is full: 61 characters with whole records, 21 teams of five, and 35 skills
// and 35 moves per position with their details; every character has a
// portrait.
//
// Run on the offscreen platform, in a Release build:
//   build/bench/bin/bench_selection

#include "app/XsTx.h"
#include "app/main/Main.h"
#include "bench/support/BenchApplication.h"
#include "bench/support/BenchSupport.h"
#include "common/Ini.h"
#include "database/DatabaseFormat.h"
#include "tests/support/DialogRecorder.h"
#include "tests/support/FakeEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <benchmark/benchmark.h>

namespace {

using namespace DatabaseFormat;

QString characterName(int i)
{
    return QStringLiteral("角色名%1").arg(i);
}

// The program folder with the full database and the portraits.
FakeEnvironment& environment()
{
    static FakeEnvironment* env = [] {
        auto* e = new FakeEnvironment;
        const IniFile database(e->folder().filePath(FileName));
        for (int t = 0; t <= 20; ++t) {
            const QString team = QStringLiteral("球队名%1").arg(t);
            put(database, TeamListSection, TeamListPrefix + QString::number(t), team);
            for (int m = 1; m <= 5; ++m)
                put(database, team, CharacterKeyPrefix + QString::number(m), characterName((t * 5 + m) % 61));
        }
        QDir().mkpath(e->folder().filePath(QStringLiteral("KVTimages")));
        QImage portrait(110, 140, QImage::Format_RGB32);
        for (int c = 0; c <= 60; ++c) {
            const QString name = characterName(c);
            put(database, CharacterListSection, CharacterKeyPrefix + QString::number(c), name);
            put(database, name, GenderKey, Male);
            put(database, name, ClassKey, c % 3 == 0 ? CenterClass : c % 3 == 1 ? ForwardClass : GuardClass);
            put(database, name, RecommendedPositionKey, QStringLiteral("SF"));
            put(database, name, HeightKey, QStringLiteral("198 cm"));
            put(database, name, TeamKey, QStringLiteral("球队名%1").arg(c % 21));
            for (const QString& key : AbilityKeys)
                put(database, name, key, QStringLiteral("%1").arg(10 + c % 80));
            put(database, name, LinkKey,
                QStringLiteral("http://bbs.kvt2012.net/thread-%1-1-1.html").arg(300 + c));
            put(database, name, SpecialKey, SpecialValue);
            portrait.fill(QColor(c * 4, 120, 200));
            QPainter(&portrait).drawEllipse(20, 20, 70, 70);
            portrait.save(e->folder().filePath(QStringLiteral("KVTimages/") + name + QStringLiteral(".jpg")),
                          "JPG");
        }
        // Skills and moves of their own per position, each with its details,
        // written last so the records are read past none of them.
        for (const QString& position : Positions)
            for (int i = 1; i <= 35; ++i) {
                const QString skill = QStringLiteral("技能名%1%2").arg(position).arg(i);
                const QString move = QStringLiteral("动作名%1%2").arg(position).arg(i);
                put(database, position, SkillListPrefix + QString::number(i), skill);
                put(database, position, MoveListPrefix + QString::number(i), move);
                for (const auto& [name, kind] : {std::pair{skill, SkillKind}, std::pair{move, MoveKind}}) {
                    put(database, name, MustHaveKey, MustHaveIndexes.at(i % 6));
                    put(database, name, KindKey, kind);
                    put(database, name, SkillPositionKey, position);
                    put(database, name, SkillLevelKey, QStringLiteral("%1级").arg(i));
                    put(database, name, SkillPriceKey, QStringLiteral("%1000 G币").arg(i));
                    put(database, name, SkillTriggerKey,
                        QStringLiteral("持球时按下技能键，在三分线外无人防守的情况下出手"));
                    put(database, name, SkillNotesKey,
                        QStringLiteral("命中率随等级提高，与中投、三分能力值相关，冷却时间八秒"));
                }
            }
        return e;
    }();
    return *env;
}

Main& mainWindow()
{
    static Main* main = [] {
        environment();
        auto* m = new Main;
        m->show();
        QApplication::processEvents();
        return m;
    }();
    return *main;
}

void BM_CharacterPick(benchmark::State& state)
{
    Main& main = mainWindow();
    int i = 1;
    for (auto _ : state) {
        // A different character each time, so every pick loads another portrait.
        if (!main.Frame1->Xingming->setText(characterName(i))) {
            state.SkipWithError("character not listed");
            break;
        }
        i = i % 60 + 1;
    }
    state.counters["file_bytes"] =
        static_cast<double>(QFileInfo(environment().folder().filePath(FileName)).size());
}
BENCHMARK(BM_CharacterPick)->Unit(benchmark::kMillisecond);

// The parts of the pick, to see where its time goes.
void BM_RecordOnly(benchmark::State& state)
{
    Main& main = mainWindow();
    main.Frame1->Xingming->setText(characterName(5));
    for (auto _ : state)
        main.LoadCharacterRecord();
}
BENCHMARK(BM_RecordOnly)->Unit(benchmark::kMillisecond);

void BM_PortraitOnly(benchmark::State& state)
{
    Main& main = mainWindow();
    int i = 1;
    for (auto _ : state) {
        main.PortraitWindow->LoadPortrait(characterName(i));
        i = i % 60 + 1;
    }
}
BENCHMARK(BM_PortraitOnly)->Unit(benchmark::kMillisecond);

void BM_PanelReset(benchmark::State& state)
{
    Main& main = mainWindow();
    for (auto _ : state)
        main.ResetSettingPanels();
}
BENCHMARK(BM_PanelReset)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    BenchApplication app(argc, argv);
    return app.run();
}
