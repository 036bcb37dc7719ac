// Each pick of the outfit wizard, timed from the list's pick signal to the
// return of its handler, in a shown main window on a full build at 45级:
// one walk through a set with shoes and every list of panels ㈢ and ㈣, one
// through the three garments with their second attributes. The picks before
// the one timed are made untimed in every iteration, so each pick starts
// from the state a user's build leaves it in.
//
//     bench_outfit_picks [--benchmark_filter=DuiyouB2]
//
// "pick" is the handler alone; "pick+paint" adds the event processing and
// repaint that follow it before the user sees the result.

#include "app/core/OutfitControls.h"
#include "app/main/Main.h"
#include "forms/Dialogs.h"
#include "forms/FormStyle.h"

#include <QApplication>
#include <QSignalBlocker>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

namespace {

using L = OutfitList;

// No pick of these walks is refused; a box would fail the benchmark.
class NoBoxes final : public Dialogs {
public:
    MsgResult message(const QString& text, const MsgStyle&, const QString&) override
    {
        qFatal("unexpected message box: %s", qPrintable(text));
    }
    std::optional<QString> input(const QString&, const QString&, const QString&) override
    {
        qFatal("unexpected input box");
    }
    void beep() override {}
};

struct Pick {
    L list;
    const char* text;
};

const std::vector<Pick> SetAndDecorations{
    {L::Youxie1, "中投+11"},     {L::Youxie2, "弹跳+10"},      {L::Jiaqiangbao1, "三分+2"},
    {L::Jiaqiangbao2, "抢断+2"}, {L::Xinshouzhuang, "对抗+3"}, {L::Faxing, "跑动龙头"},
    {L::Toubeibu, "弹跳角"},     {L::Shoujianbu, "中投+3"},    {L::Tuijiaobu, "中投+3"},
    {L::DuiyouA1, "盖帽角"},     {L::DuiyouA2, "三分龙头"},    {L::DuiyouB1, "传球角"},
    {L::DuiyouB2, "近投龙头"},
};

const std::vector<Pick> Garments{
    {L::Youxie1, "不选择"}, {L::Wuxie, "不选择"},  {L::Shangyi1, "中投+9"}, {L::Shangyi2, "灌篮+3"},
    {L::Xiayi1, "篮板+9"},  {L::Xiayi2, "抢断+3"}, {L::Xiezi1, "弹跳+9"},   {L::Xiezi2, "对抗+3"},
};

Main* window = nullptr;

DropDownList* listOf(L list)
{
    return window->findChild<DropDownList*>(QString::fromLatin1(OutfitListName(list)));
}

// The state after the panel reset and the VIP step of a 45级 build, made by
// the window's own reset and filling.
void startWizard()
{
    window->ResetSettingPanels();
    {
        // Selected with its Click held back: the level step is not part of the walk.
        DropDownList* level = window->Frame2->Dji;
        const QSignalBlocker quiet(level);
        level->addItem(QStringLiteral("45级"));
        level->setText(QStringLiteral("45级"));
    }
    int i = 0;
    for (Label* value : window->Frame4->AbilityValueLabels) {
        value->setCaption(QString::number(40 + i++));
        value->setTag(QString());
        value->setForeColor(Qt::black);
        value->setVisible(true);
    }
    window->Timer4->setEnabled(false);
    window->Timer5->setEnabled(false);
    window->Frame2->setVisible(false);
    window->Frame2_2->setVisible(true);
    window->Frame2_3->setVisible(false);
    listOf(L::Youxie1)->setEnabled(true);
    listOf(L::Youxie1)->setFocus();
    window->FillOutfitLists();
    QCoreApplication::processEvents();
}

// The user's pick as the list reports it: the item selected, then Click.
void pick(const Pick& p)
{
    DropDownList* box = listOf(p.list);
    const QString text = QString::fromUtf8(p.text);
    if (!box->isEnabled() || !box->isVisible() || !box->setText(text))
        qFatal("%s %s cannot be picked", OutfitListName(p.list), p.text);
}

void timePick(benchmark::State& state, const std::vector<Pick>& walk, std::size_t timed, bool paint)
{
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        startWizard();
        for (std::size_t i = 0; i < timed; ++i)
            pick(walk[i]);
        QCoreApplication::processEvents();
        const auto start = Clock::now();
        pick(walk[timed]);
        if (paint) {
            QCoreApplication::processEvents();
            window->repaint();
        }
        const auto end = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
}

void registerWalk(const char* walkName, const std::vector<Pick>& walk)
{
    for (std::size_t i = 0; i < walk.size(); ++i)
        for (const bool paint : {false, true}) {
            const std::string name = std::string(paint ? "pick+paint/" : "pick/") + walkName + "/" +
                                     OutfitListName(walk[i].list) + " " + walk[i].text;
            benchmark::RegisterBenchmark(
                name.c_str(), [&walk, i, paint](benchmark::State& state) { timePick(state, walk, i, paint); })
                ->UseManualTime()
                ->Unit(benchmark::kMicrosecond);
        }
}

} // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    FormStyle::install(app);
    NoBoxes boxes;
    Dialogs::install(&boxes);
    auto main = std::make_unique<Main>();
    window = main.get();
    window->load();
    window->Timer2->setEnabled(false);
    window->setFadeAlpha(255);
    window->show();

    registerWalk("set", SetAndDecorations);
    registerWalk("garments", Garments);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    window = nullptr;
    main.reset();
    Dialogs::install(nullptr);
    return 0;
}
