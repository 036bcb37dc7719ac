/*
 * Times the panel ㈠ step functions on their own, without a window, each on one fixed record of
 * twelve captions. Each step takes captions and returns new ones. So most benchmarks run one step
 * on the stored record. BM_WholePanel chains them in the panel's order (position, level, height,
 * training, VIP, then the option lists), each step getting the captions the one before it
 * returned.
 */
#include "app/core/BaseSteps.h"

#include <benchmark/benchmark.h>

using namespace BaseSettings;

namespace {

const AbilityCaptions StoredRecord{"20", "40", "20", "05", "20", "20", "20", "20", "40", "20", "20", "07"};
const QString SelectableClass = QStringLiteral("可选择");

void BM_PositionStep(benchmark::State& state)
{
    const QString position = QStringLiteral("SG");
    // DoNotOptimize keeps the compiler from dropping a call whose result would otherwise go
    // unused.
    for (auto _ : state)
        benchmark::DoNotOptimize(PositionStep(StoredRecord, position, SelectableClass));
}
BENCHMARK(BM_PositionStep);

void BM_LevelStep(benchmark::State& state)
{
    // The level step gets the captions the position step leaves, as in the panel. That input is
    // made once, before the timed loop, so only LevelStep is measured.
    const AbilityCaptions afterPosition = PositionStep(StoredRecord, u"SG", SelectableClass).captions;
    const QString level = QStringLiteral("45级");
    const QString position = QStringLiteral("SG");
    const QString special;
    const QString height = QStringLiteral("175"); // fixed: the nested height step runs too
    for (auto _ : state)
        benchmark::DoNotOptimize(LevelStep(afterPosition, level, position, special, height));
}
BENCHMARK(BM_LevelStep);

void BM_HeightStep(benchmark::State& state)
{
    const QString height = QStringLiteral("偏高");
    for (auto _ : state)
        benchmark::DoNotOptimize(HeightStep(StoredRecord, height));
}
BENCHMARK(BM_HeightStep);

void BM_TrainingStep(benchmark::State& state)
{
    const QString training = QStringLiteral("训练Ⅱ");
    for (auto _ : state)
        benchmark::DoNotOptimize(TrainingStep(StoredRecord, training));
}
BENCHMARK(BM_TrainingStep);

void BM_VipStep(benchmark::State& state)
{
    const QString vip = QStringLiteral("VIP");
    for (auto _ : state)
        benchmark::DoNotOptimize(VipStep(StoredRecord, vip));
}
BENCHMARK(BM_VipStep);

// The largest case: 333 option texts at 31级.
void BM_OutfitLists(benchmark::State& state)
{
    const QString level = QStringLiteral("31级");
    for (auto _ : state)
        benchmark::DoNotOptimize(OutfitLists(level));
}
BENCHMARK(BM_OutfitLists);

// One pass of panel ㈠ from the stored record to the filled option lists.
void BM_WholePanel(benchmark::State& state)
{
    const QString position = QStringLiteral("SG");
    const QString level = QStringLiteral("45级");
    for (auto _ : state) {
        const StepValues p = PositionStep(StoredRecord, position, SelectableClass);
        const LevelStepValues l = LevelStep(p.captions, level, position, QString(), QStringLiteral("可设置"));
        // The level step returns its captions inside values, unlike the other steps, so the height
        // step reads l.values.captions.
        const StepValues h = HeightStep(l.values.captions, u"偏矮");
        const StepValues t = TrainingStep(h.captions, u"训练Ⅳ");
        benchmark::DoNotOptimize(VipStep(t.captions, u"VIP"));
        benchmark::DoNotOptimize(OutfitLists(level));
    }
}
BENCHMARK(BM_WholePanel);

} // namespace

BENCHMARK_MAIN();
