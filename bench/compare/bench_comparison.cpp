// How long the comparison window takes to open over a settings file whose
// section wza holds five whole builds (95 keys, besides the sections of the
// other windows): creating the window, its place beside Main, the reading of
// the grid, the button states and the first painting. And how long one
// import into a free column takes, with its painting.
//
//     QT_QPA_PLATFORM=offscreen bench_comparison

#include "app/ProgramLinks.h"
#include "app/compare/Nldb.h"
#include "bench/support/BenchApplication.h"
#include "bench/support/BenchSupport.h"
#include "forms/CommandButton.h"
#include "forms/Dialogs.h"
#include "forms/Label.h"
#include "tests/support/FakeEnvironment.h"
#include "tests/support/OffscreenWarnings.h"

#include <QPointer>
#include <benchmark/benchmark.h>

namespace {

const QStringList Stems{"juese",    "zhiye",   "shengao",  "dengji", "xunlian", "vip",    "paodong",
                        "tantiao",  "duikang", "chuanqiu", "yunqiu", "lanban",  "gaimao", "qiangduan",
                        "zhongtou", "sanfen",  "guanlan",  "jintou", "Zonghe"};

QStringList build(int column)
{
    QStringList texts{QStringLiteral("角色名%1").arg(column),
                      QStringLiteral("SF"),
                      QStringLiteral("偏高"),
                      QStringLiteral("45级"),
                      QStringLiteral("训练Ⅳ"),
                      QStringLiteral("VIP")};
    int sum = 0;
    for (int i = 0; i < 12; ++i) {
        const int value = 40 + (column * 7 + i * 5) % 50;
        sum += value;
        texts << QString::number(value);
    }
    texts << QString::number(sum);
    return texts;
}

// The settings file of a program in use: its own section, the browser's
// bookmarks, the levelling and team sections, and a full grid.
void writeSettings(FakeEnvironment& env)
{
    QStringList lines{"[kvt]", "fver=2.5", "[wzi]"};
    for (int i = 1; i <= 10; ++i)
        lines << QStringLiteral("sq%1=书签%1").arg(i)
              << QStringLiteral("dz%1=http://bbs.kvt2012.net/forum-%1-1.html").arg(i);
    lines << "[wza]";
    for (int c = 1; c <= 5; ++c) {
        const QStringList texts = build(c);
        for (int row = 0; row < Stems.size(); ++row)
            lines << Stems[row] + QString::number(c) + u'=' + texts[row];
    }
    lines << "[wzu]"
          << "dqdj=31"
          << "mbdj=50"
          << "[wzt]";
    for (int i = 1; i <= 6; ++i)
        lines << QStringLiteral("wj%1=玩家%1").arg(i);
    if (!env.folder().writeGbk(QStringLiteral("KVTconfig.ini"), lines))
        qFatal("the benchmark's settings file cannot be written");
}

// Stands in for Main: where the window is placed beside.
class MainStandIn : public Form {
public:
    MainStandIn() { setClientSizeTwips(4710, 6900); }
};

void BM_OpenComparison(benchmark::State& state)
{
    for (auto _ : state) {
        ProgramLinks::current().ShowComparison();
        QCoreApplication::processEvents();
        state.PauseTiming();
        Nldb* window = Nldb::firstWindow();
        if (!window || window->Cells[0][4]->caption().isEmpty()) {
            state.SkipWithError("the window did not open with its grid");
            break;
        }
        window->unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenComparison)->Unit(benchmark::kMillisecond);

void BM_Import(benchmark::State& state)
{
    ProgramLinks::current().ShowComparison();
    QPointer<Nldb> window = Nldb::firstWindow();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        state.PauseTiming();
        window->ComClearN[0]->click();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        window->ComDR[0]->click();
        QCoreApplication::processEvents();
    }
    if (window && window->Cells[0][0]->caption() != build(9).constFirst())
        state.SkipWithError("the import copied nothing");
    if (window)
        window->unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(BM_Import)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    BenchApplication app(argc, argv);
    if (!app.argumentsRecognized(argc, argv))
        return 1;
    OffscreenWarnings::silence();
    FakeEnvironment env;
    writeSettings(env);
    Answers answers;
    Dialogs::install(&answers);
    auto* main = new MainStandIn;
    main->moveTwips(1500, 900);
    main->show();
    ProgramLinks links;
    links.MainWindow = [main]() -> Form* { return main; };
    const QStringList shown = build(9);
    links.ShownBuild = [&shown] { return std::optional<QStringList>(shown); };
    Nldb::installProgramHooks(links);
    const int result = app.run();
    delete main;
    Dialogs::install(nullptr);
    return result;
}
