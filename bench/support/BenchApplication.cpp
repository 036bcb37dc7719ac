/*
 * Prepares each benchmark program's application. QT_QPA_PLATFORM is chosen before QApplication
 * reads it, then the forms' style is installed and the benchmark library takes its options; run()
 * runs the benchmarks.
 */
#include "bench/support/BenchApplication.h"

#include "forms/FormStyle.h"

#include <benchmark/benchmark.h>

namespace {

// Runs in the base initializer, before QApplication's constructor reads the platform variable; a
// platform already named is kept.
int& offscreenUnlessSet(int& argc)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return argc;
}

} // namespace

BenchApplication::BenchApplication(int& argc, char** argv) : QApplication(offscreenUnlessSet(argc), argv)
{
    FormStyle::install(*this);
    benchmark::Initialize(&argc, argv);
}

bool BenchApplication::argumentsRecognized(int argc, char** argv)
{
    return !benchmark::ReportUnrecognizedArguments(argc, argv);
}

int BenchApplication::run()
{
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
