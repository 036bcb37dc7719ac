#include "app/ProgramStart.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    StartProgram();
    return app.exec();
}
