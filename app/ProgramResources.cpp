#include "app/ProgramResources.h"

#include "common/ProgramIcon.h"

#include <QFile>

// The resources live in a static library: nothing would pull their object
// file into the program unless something names its initialiser.
static void initResources()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(kvt2012);
        return true;
    }();
    Q_UNUSED(done);
}

namespace ProgramResources {

QPixmap splashPicture()
{
    initResources();
    return QPixmap(QStringLiteral(":/kvt2012/splash.jpg"));
}

QIcon programIcon()
{
    return QIcon(ProgramIconPath());
}

QByteArray programIconPng()
{
    QFile file(ProgramIconPath());
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

} // namespace ProgramResources
