#include "app/ProgramStart.h"
#include "common/WindowSystem.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    PreferX11UnderWayland();
    QApplication app(argc, argv);
    StartProgram();
    return app.exec();
}
