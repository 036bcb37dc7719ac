/*
 * Fills every window class's hooks into one ProgramLinks. It then runs the start's setup steps in
 * order, creates and shows the splash, and after the loop ends the web program.
 */
#include "app/ProgramStart.h"

#include "app/About.h"
#include "app/Main.h"
#include "app/ProgramResources.h"
#include "app/Start.h"
#include "app/compare/Nldb.h"
#include "app/tools/JNzs.h"
#include "app/tools/SJzs.h"
#include "app/tools/WebProgram.h"
#include "app/tools/ZDzs.h"
#include "common/LockWaitEvents.h"
#include "common/QtChineseTexts.h"
#include "forms/DesktopUrlOpener.h"
#include "forms/FormStyle.h"

#include <QApplication>

void InstallProgramHooks(ProgramLinks& links)
{
    About::installProgramHooks(links);
    Main::installProgramHooks(links);
    JNzs::installProgramHooks(links);
    WebProgram::installProgramHooks(links);
    SJzs::installProgramHooks(links);
    ZDzs::installProgramHooks(links);
    Nldb::installProgramHooks(links);
}

Start* StartProgram(ProgramLinks& links)
{
    InstallQtChineseTexts();
    InstallLockWaitEvents();
    InstallDesktopUrlOpener();
    FormStyle::install(*qApp);
    QApplication::setWindowIcon(ProgramResources::programIcon());
    QApplication::setQuitOnLastWindowClosed(false);
    // The hooks are wired before the splash is created, because the splash's handlers call them.
    InstallProgramHooks(links);
    auto* start = new Start;
    start->show();
    return start;
}

void EndProgram()
{
    WebProgram::endProgramInstance();
}
