#include "app/ProgramStart.h"
#include "common/WindowSystem.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    PreferX11UnderWayland();
    QApplication app(argc, argv);
    StartProgram();
    const int code = app.exec();
    EndProgram();
    return code;
}
