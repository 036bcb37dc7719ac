#include "app/ProgramStart.h"

#include "app/About.h"
#include "app/Main.h"
#include "app/ProgramResources.h"
#include "app/Start.h"
#include "app/compare/Nldb.h"
#include "common/LockWaitEvents.h"
#include "common/QtChineseTexts.h"
#include "forms/DesktopUrlOpener.h"
#include "forms/FormStyle.h"

#include <QApplication>

void InstallProgramHooks()
{
    About::installProgramHooks();
    Main::installProgramHooks();
    Nldb::installProgramHooks();
}

Start* StartProgram()
{
    InstallQtChineseTexts();
    InstallLockWaitEvents();
    InstallDesktopUrlOpener();
    FormStyle::install(*qApp);
    QApplication::setWindowIcon(ProgramResources::programIcon());
    QApplication::setQuitOnLastWindowClosed(false);
    InstallProgramHooks();
    auto* start = new Start;
    start->show();
    return start;
}
