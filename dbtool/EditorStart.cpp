/*
 * Installs the application-wide texts, event handling, link opener, style and icon before making
 * the window, so it opens with all of them in place; the caller runs the message loop.
 */
#include "dbtool/EditorStart.h"

#include "common/LockWaitEvents.h"
#include "common/ProgramIcon.h"
#include "common/QtChineseTexts.h"
#include "dbtool/KVT_data.h"
#include "forms/DesktopUrlOpener.h"
#include "forms/FormStyle.h"

#include <QApplication>
#include <QIcon>

KVT_data* StartEditor()
{
    InstallQtChineseTexts();
    InstallLockWaitEvents();
    InstallDesktopUrlOpener();
    FormStyle::install(*qApp);
    QApplication::setWindowIcon(QIcon(ProgramIconPath()));
    auto* window = new KVT_data;
    window->show();
    return window;
}
