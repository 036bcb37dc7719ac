#include "common/ProgramIcon.h"

#include <QtCore/qglobal.h>

// The resource lives in a static library: without an explicit registration
// the linker would drop it from the programs. Q_INIT_RESOURCE declares the
// registration function where it is used, so this must stay outside any
// namespace.
static void registerIconResource()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(ProgramIcon);
        return true;
    }();
    Q_UNUSED(registered);
}

QString ProgramIconPath()
{
    registerIconResource();
    return QStringLiteral(":/kvt/ProgramIcon.png");
}
