/*
 * Runs the program inside a Qt application's event loop, ending the program before returning the
 * loop's exit code.
 */
#include "app/ProgramLinks.h"
#include "app/ProgramStart.h"
#include "common/WindowSystem.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    PreferX11UnderWayland();
    QApplication app(argc, argv);
    ProgramLinks links;
    StartProgram(links);
    const int code = app.exec();
    EndProgram();
    return code;
}
