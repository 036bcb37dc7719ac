#include "app/ProgramStart.h"

#include "app/About.h"
#include "app/ProgramResources.h"
#include "app/Start.h"
#include "app/compare/Nldb.h"
#include "app/main/Main.h"
#include "app/tools/JNzs.h"
#include "app/tools/SJzs.h"
#include "app/tools/WebProgram.h"
#include "app/tools/ZDzs.h"
#include "common/LockWaitEvents.h"
#include "common/QtChineseTexts.h"
#include "forms/DesktopUrlOpener.h"
#include "forms/FormStyle.h"

#include <QApplication>

void InstallProgramHooks()
{
    About::installProgramHooks();
    Main::installProgramHooks();
    JNzs::installProgramHooks();
    WebProgram::installProgramHooks();
    SJzs::installProgramHooks();
    ZDzs::installProgramHooks();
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

void EndProgram()
{
    WebProgram::endProgramInstance();
}
