// The reference of the start-up benchmark: a bare Qt window of the splash's
// size, started the way KVT2012 starts (one QApplication, one window shown).
#include "bench/startup/FrameProbe.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    FrameProbe probe;
    probe.watchAnyWindow();
    app.installEventFilter(&probe);
    auto* window = new QWidget;
    window->resize(131, 62);
    window->show();
    return app.exec();
}
