#pragma once

#include "app/main/Main.h"
#include "forms/Timer.h"

#include <QApplication>
#include <QTimer>

// Ends the program as the user's close of Main does, inside a running event
// loop: Main closes, its fade-out is ticked to its end, and the unload sweep
// ends the loop. Returns the loop's exit code: 0 when the program ended by
// itself, 1 when a guard had to end it.
//
// The guard is only reached when the program fails to end. It never decides
// a run that ends, however slow the machine: once the sweep has asked for the
// end, the guard starts its time afresh, so one that fell due during a stall
// cannot fire in the same round of events and overrule that end.
inline int CloseMainAndRunToEnd(Main* main)
{
    QApplication::setQuitOnLastWindowClosed(false);
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    QTimer::singleShot(0, main, [main, &guard] {
        main->close();
        while (main->Timer3->tick()) {
        }
        guard.start(30000);
    });
    guard.start(30000);
    const int code = QCoreApplication::exec();
    QApplication::setQuitOnLastWindowClosed(true);
    return code;
}
