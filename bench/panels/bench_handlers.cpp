// How long each step of panel ㈠ takes in the real window, on a database at
// the editor's limits. The position step reads the record again (nineteen
// reads, each opening and parsing the whole file); the VIP step fills the
// option lists, 333 texts at 31级. Each benchmark prepares the window with
// the earlier steps outside the timing and times one pick of its own list.

#include "app/main/Main.h"
#include "bench/support/BenchApplication.h"
#include "bench/support/BenchSupport.h"
#include "common/Ini.h"
#include "database/DatabaseFormat.h"
#include "tests/support/FakeEnvironment.h"

#include <QFile>
#include <benchmark/benchmark.h>

namespace {

using namespace DatabaseFormat;

// 61 listed characters with whole records, 21 teams, 35 skills and 35 moves
// per position; the three characters the benchmarks pick stand last in the
// file, where a read has the most to parse.
class FullDatabase {
public:
    FullDatabase()
    {
        // The portrait every character without its own falls back to, as the
        // program is shipped. Without it each character pick writes the
        // missing-portrait text on the portrait window once more, and its
        // painting grows with every pick.
        QFile portrait(QStringLiteral(KVT_EXAMPLES_DIR "/KVTimages/普通角色.jpg"));
        if (portrait.open(QIODevice::ReadOnly))
            m_env.folder().writeBytes(QStringLiteral("KVTimages/普通角色.jpg"), portrait.readAll());
        const IniFile database(m_env.folder().filePath(FileName));
        for (int t = 0; t <= 20; ++t)
            put(database, TeamListSection, TeamListPrefix + QString::number(t),
                QStringLiteral("球队名%1").arg(t));
        for (const QString& position : Positions)
            for (int i = 1; i <= 35; ++i) {
                put(database, position, SkillListPrefix + QString::number(i),
                    QStringLiteral("技能名%1").arg(i));
                put(database, position, MoveListPrefix + QString::number(i),
                    QStringLiteral("动作名%1").arg(i));
            }
        for (int c = 0; c <= 60; ++c) {
            QString name = QStringLiteral("角色名%1").arg(c);
            QString height = QStringLiteral("198 cm");
            QString special;
            if (c == 58) {
                name = QStringLiteral("可设置角色");
                height = SettableHeight;
            } else if (c == 59) {
                name = QStringLiteral("特殊角色");
                height = SettableHeight;
                special = SpecialValue;
            } else if (c == 60) {
                name = QStringLiteral("固定角色");
            }
            put(database, CharacterListSection, CharacterKeyPrefix + QString::number(c), name);
            put(database, name, GenderKey, Male);
            put(database, name, ClassKey, Selectable);
            put(database, name, RecommendedPositionKey, QStringLiteral("SF"));
            put(database, name, HeightKey, height);
            put(database, name, TeamKey, QStringLiteral("球队名%1").arg(c % 21));
            for (const QString& key : AbilityKeys)
                put(database, name, key, QStringLiteral("%1").arg(10 + c % 80));
            put(database, name, LinkKey,
                QStringLiteral("http://bbs.kvt2012.net/thread-%1-1-1.html").arg(300 + c));
            if (!special.isEmpty())
                put(database, name, SpecialKey, special);
        }
    }

private:
    FakeEnvironment m_env;
};

// Made in main(), before the benchmarks run, and ended there after them.
Main* gMain = nullptr;

Main& window()
{
    return *gMain;
}

// A pick by text: selects the item and runs the list's handler at once.
// False when the list does not hold the text, so nothing ran.
bool pick(DropDownList* list, const QString& text)
{
    return list->setText(text);
}

bool pickCharacter(Main& m, const QString& name)
{
    if (m.Frame1->Xingming->findText(name) < 0)
        m.Frame1->Xingming->addItem(name);
    return pick(m.Frame1->Xingming, name);
}

const QString SettableCharacterName = QStringLiteral("可设置角色");
const QString SpecialCharacterName = QStringLiteral("特殊角色");
const QString FixedCharacterName = QStringLiteral("固定角色");

// The steps before the one timed, outside the timing. A pick that finds no
// item ends the benchmark with an error instead of timing nothing.
template <class Prepare>
void timeStep(benchmark::State& state, Prepare prepare, DropDownList* list, const QString& text)
{
    for (auto _ : state) {
        state.PauseTiming();
        const bool prepared = prepare();
        // The program returns to its event loop between two picks; without
        // it the events the steps post (updates, layouts) pile up.
        QCoreApplication::processEvents();
        state.ResumeTiming();
        if (!prepared || !pick(list, text)) {
            state.SkipWithError("a pick found no item");
            break;
        }
    }
}

void BM_ZYe_Click(benchmark::State& state)
{
    Main& m = window();
    timeStep(
        state, [&m] { return pickCharacter(m, FixedCharacterName); }, m.Frame2->ZYe, QStringLiteral("SG"));
}
BENCHMARK(BM_ZYe_Click)->Unit(benchmark::kMillisecond);

// Arg 0: height chosen later; 1: special record; 2: fixed height (1 and 2 run
// the height step nested).
void BM_Dji_Click(benchmark::State& state)
{
    Main& m = window();
    const QString names[] = {SettableCharacterName, SpecialCharacterName, FixedCharacterName};
    const QString name = names[state.range(0)];
    timeStep(
        state, [&m, &name] { return pickCharacter(m, name) && pick(m.Frame2->ZYe, QStringLiteral("SG")); },
        m.Frame2->Dji, QStringLiteral("45级"));
}
BENCHMARK(BM_Dji_Click)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_Sgao_Click(benchmark::State& state)
{
    Main& m = window();
    timeStep(
        state,
        [&m] {
            return pickCharacter(m, SettableCharacterName) && pick(m.Frame2->ZYe, QStringLiteral("PG")) &&
                   pick(m.Frame2->Dji, QStringLiteral("45级"));
        },
        m.Frame2->Sgao, QStringLiteral("偏矮"));
}
BENCHMARK(BM_Sgao_Click)->Unit(benchmark::kMillisecond);

void BM_Xlian_Click(benchmark::State& state)
{
    Main& m = window();
    timeStep(
        state,
        [&m] {
            return pickCharacter(m, FixedCharacterName) && pick(m.Frame2->ZYe, QStringLiteral("C")) &&
                   pick(m.Frame2->Dji, QStringLiteral("45级"));
        },
        m.Frame2->Xlian, QStringLiteral("训练Ⅳ"));
}
BENCHMARK(BM_Xlian_Click)->Unit(benchmark::kMillisecond);

// At 31级, the level with the most option texts (333).
void BM_Vip_Click(benchmark::State& state)
{
    Main& m = window();
    timeStep(
        state,
        [&m] {
            return pickCharacter(m, FixedCharacterName) && pick(m.Frame2->ZYe, QStringLiteral("SF")) &&
                   pick(m.Frame2->Dji, QStringLiteral("31级")) &&
                   pick(m.Frame2->Xlian, QStringLiteral("训练Ⅲ"));
        },
        m.Frame2->Vip, QStringLiteral("VIP"));
}
BENCHMARK(BM_Vip_Click)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    BenchApplication app(argc, argv);
    if (!app.argumentsRecognized(argc, argv))
        return 1;
    FullDatabase database;
    gMain = new Main;
    gMain->show();
    const int result = app.run();
    delete gMain;
    return result;
}
