#pragma once

#include <QString>
#include <functional>
#include <memory>

class Dialogs;
class Environment;
class Form;

// KVT2012 as its main() runs it (app/main.cpp), for the benchmarks that time
// and weigh the real program: its start (bench_startup_app) and the opening
// of its browser (bench_browser_app). It links what KVT2012 links and nothing
// more. The tests' stand-ins are not for this: they fix the date and the
// random seed, record the programs they do not start, and their libraries
// load Qt Test with the program, which the figures would count as KVT2012's
// own.
//
//     PreferX11UnderWayland();
//     QApplication app(argc, argv);
//     BenchProgram program;
//     program.useProgramFolder(folder);
//     program.whenMainWindowShows([&](Form* main) { ... watch its frame ... });
//     return program.run();
class BenchProgram {
public:
    BenchProgram();
    // Takes the stand-ins away.
    ~BenchProgram();
    BenchProgram(const BenchProgram&) = delete;
    BenchProgram& operator=(const BenchProgram&) = delete;

    // From here on, the program's folder is the one given and the rest of the
    // world the real one (today's date, the generator seeded from the clock),
    // except that nothing is started and no address opened. Every message box
    // is answered with its first button and reported on the standard error:
    // a box in a benchmark's run is a fault of its set-up, which the figures
    // would hide. Without it, the program runs in the real environment.
    void useProgramFolder(const QString& folder);

    // Calls shown once, with the main window, as soon as it shows (the splash
    // hands over to it), then has the window drawn again: whatever shown
    // installed to watch its frame sees one, though the window may have drawn
    // its first before.
    void whenMainWindowShows(std::function<void(Form* main)> shown);

    // StartProgram, the message loop and EndProgram, as main() runs them; the
    // loop's exit code.
    int run();

private:
    std::unique_ptr<Environment> m_environment;
    std::unique_ptr<Dialogs> m_dialogs;
};
