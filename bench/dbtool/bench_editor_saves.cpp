// How long the database editor takes to save a character and a skill on a
// full database: 61 characters with whole records, 21 teams, the five class
// lists, and 35 skills and 35 fancy moves per position, each with its
// details. A save runs its handler from the click to the result: the checks,
// the confirmation (answered at once), every list walk and the store of the
// file, flushed to disk. Target: under 16 ms each.
//
// Usage: bench_editor_saves [benchmark options]   (runs on Qt's offscreen platform)

#include "bench/support/BenchApplication.h"
#include "bench/support/BenchSupport.h"
#include "common/Gbk.h"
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

const char* const Positions[] = {"C", "PF", "SF", "SG", "PG"};
const char* const Abilities[] = {"跑动", "弹跳", "对抗", "传球", "运球", "篮板",
                                 "盖帽", "抢断", "中投", "三分", "灌篮", "近投"};

QString character(int c)
{
    return QStringLiteral("角色名%1").arg(c);
}
QString team(int t)
{
    return QStringLiteral("球队名%1").arg(t);
}
QString entry(const char* position, const char* kind, int i)
{
    return QStringLiteral("%1%2%3").arg(QLatin1String(position), QString::fromUtf8(kind)).arg(i);
}

// The database at the editor's limits, as GBK bytes with CR LF.
QByteArray fullDatabase()
{
    QStringList l{";此为霄溟砚澄KVT2012数据库文件",
                  "原作者：墨石匠",
                  ";官方数据库下载地址：http://bbs.kvt2012.net/thread-150-1-1.html",
                  "[数据信息]",
                  "升级日期=2012/05/01",
                  "修改者=墨石匠",
                  "变更内容=……",
                  "[所有球队]"};
    for (int t = 0; t <= 20; ++t)
        l << QStringLiteral("球队%1=").arg(t) + team(t);
    l << "[所有角色]";
    for (int c = 0; c <= 60; ++c)
        l << QStringLiteral("角色%1=").arg(c) + character(c);
    // Twenty characters in each class list.
    for (int p = 0; p < 5; ++p) {
        l << QStringLiteral("[角色%1]").arg(QLatin1String(Positions[p]));
        for (int i = 1; i <= 20; ++i)
            l << QStringLiteral("角色%1=").arg(i) + character((p * 20 + i) % 61);
    }
    // Up to five members in each team.
    for (int t = 0; t <= 20; ++t) {
        l << QLatin1Char('[') + team(t) + QLatin1Char(']');
        int member = 1;
        for (int c = t; c <= 60 && member <= 5; c += 21)
            l << QStringLiteral("角色%1=").arg(member++) + character(c);
    }
    for (int c = 0; c <= 60; ++c) {
        const QString position = QLatin1String(Positions[c % 5]);
        const QString cls = position == QLatin1String("C") ? position : position.right(1);
        l << QLatin1Char('[') + character(c) + QLatin1Char(']') << "性别=男"
          << "职业=" + cls << "推荐职业=" + (cls == QLatin1String("C") ? QString() : position)
          << "身高=198 cm"
          << "球队=" + team(c % 21);
        for (int a = 0; a < 12; ++a)
            l << QString::fromUtf8(Abilities[a]) + QStringLiteral("=%1").arg(10 + (c + a) % 80);
        l << QStringLiteral("链接=http://bbs.kvt2012.net/thread-%1-1-1.html").arg(300 + c);
    }
    for (const char* position : Positions) {
        l << QStringLiteral("[%1]").arg(QLatin1String(position));
        for (int i = 1; i <= 35; ++i)
            l << QStringLiteral("技能%1=").arg(i) + entry(position, "技能", i);
        for (int i = 1; i <= 35; ++i)
            l << QStringLiteral("花式动作%1=").arg(i) + entry(position, "动作", i);
        l << QStringLiteral("链接=http://bbs.kvt2012.net/thread-%1-1-1.html").arg(20 + position[0]);
    }
    for (const char* position : Positions) {
        for (const char* kind : {"技能", "动作"}) {
            for (int i = 1; i <= 35; ++i) {
                l << QLatin1Char('[') + entry(position, kind, i) + QLatin1Char(']') << "必备指数=★★★☆☆"
                  << QStringLiteral("类型=") +
                         (qstrcmp(kind, "技能") == 0 ? QStringLiteral("技能") : QStringLiteral("花式动作"));
                l << QStringLiteral("职业=%1").arg(QLatin1String(position))
                  << QStringLiteral("等级=%1级").arg(i) << "价格=1200 SP"
                  << "触发条件=持球时"
                  << "其他说明=无";
            }
        }
    }
    QByteArray bytes;
    for (const QString& line : l)
        bytes += *ToGbk(line) + "\r\n";
    return bytes;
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
