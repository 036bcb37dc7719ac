#include "app/ProgramResources.h"

#include "common/ProgramIcon.h"

#include <QFile>
#include <QImageReader>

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

namespace {

// A PNG picture read by Qt's own reader. A reader left to find the format
// first asks every image plugin installed whether it reads PNG better, and
// so loads them all (and the JPEG library) at the start of the program.
QImage png(const QString& path)
{
    QImageReader reader(path, QByteArrayLiteral("png"));
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

} // namespace

namespace ProgramResources {

QPixmap splashPicture()
{
    initResources();
    return QPixmap::fromImage(png(QStringLiteral(":/kvt2012/splash.png")));
}

QIcon programIcon()
{
    // Read once: every window of the program sets it, the start three times.
    static const QImage picture = png(ProgramIconPath());
    return QIcon(QPixmap::fromImage(picture));
}

QByteArray programIconPng()
{
    QFile file(ProgramIconPath());
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

} // namespace ProgramResources
