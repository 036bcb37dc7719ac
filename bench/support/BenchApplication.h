#pragma once

#include <QApplication>

// The application every benchmark program runs in: Qt's offscreen platform
// unless another one is asked for (a window needs a platform, a benchmark no
// screen), the forms' style, and the benchmark options taken from the
// command line.
//
//     BenchApplication app(argc, argv);
//     if (!app.argumentsRecognized(argc, argv))
//         return 1;
//     return app.run();
class BenchApplication final : public QApplication {
public:
    BenchApplication(int& argc, char** argv);

    // False (after reporting them) when arguments are left that neither Qt
    // nor the benchmark library knows.
    static bool argumentsRecognized(int argc, char** argv);
    // Runs the benchmarks asked for and shuts the library down.
    static int run();
};
