#include "app/ProgramStart.h"
#include "common/WindowSystem.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // The web engine, loaded with the first web window, needs this before the
    // application object exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    PreferX11UnderWayland();
    QApplication app(argc, argv);
    StartProgram();
    const int code = app.exec();
    EndProgram();
    return code;
}
