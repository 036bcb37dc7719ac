// KVT2012 as main() starts it (BenchProgram), for the browser benchmark
// (bench_browser.cpp), from the program folder given:
//     bench_browser_app <program folder>
// Once the main window has drawn its first frame it says "ready"; each line
// "click" on its standard input is a click on the main window's link
// "网页浏览", said as "click_ns=<CLOCK_MONOTONIC just before it>"; the end of
// its input closes the main window, which ends the program as a player's
// close does (the web windows' program with it). Any message box is answered
// with its first button.
#include "app/ProgramLinks.h"
#include "bench/support/BenchProgram.h"
#include "bench/support/FirstFrame.h"
#include "bench/support/MonotonicClock.h"
#include "common/WindowSystem.h"
#include "forms/Form.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QTest>
#include <cstdio>
#include <unistd.h>

int main(int argc, char* argv[])
{
    if (argc < 2)
        return 2;
    // As KVT2012's main() starts.
    PreferX11UnderWayland();
    QApplication app(argc, argv);
    BenchProgram program;
    program.useProgramFolder(QString::fromLocal8Bit(argv[1]));

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    input.setEnabled(false);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&input] {
        char buffer[256];
        const ssize_t count = ::read(STDIN_FILENO, buffer, sizeof buffer);
        Form* main = ProgramLinks::current().MainWindow();
        if (count <= 0) {
            input.setEnabled(false);
            if (main)
                main->close();
            else
                QCoreApplication::exit(0);
            return;
        }
        if (!main || !QByteArray(buffer, static_cast<qsizetype>(count)).contains("click"))
            return;
        auto* link = main->findChild<QWidget*>(QStringLiteral("L_IE"));
        std::printf("click_ns=%lld\n", monotonicNs());
        std::fflush(stdout);
        QTest::mouseClick(link, Qt::LeftButton);
    });
    // Ready once the main window has drawn its first frame: what that frame
    // costs is the start's (bench_startup), not the browser's.
    FirstFrame painted([&input](QWidget*) {
        std::printf("ready\n");
        std::fflush(stdout);
        input.setEnabled(true);
    });
    program.whenMainWindowShows([&painted](Form* main) {
        painted.setTarget(main);
        main->installEventFilter(&painted);
    });
    return program.run();
}
