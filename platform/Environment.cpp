#include "platform/Environment.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>

namespace {

class RealEnvironment final : public Environment {
public:
    QString programFolder() const override
    {
        return QDir::cleanPath(QCoreApplication::applicationDirPath());
    }

    QDate today() const override { return QDate::currentDate(); }

    QRandomGenerator& random() override
    {
        // Seeded once: reseeding before each draw from a coarse clock gives
        // back-to-back draws the same number.
        static QRandomGenerator generator(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch()));
        return generator;
    }

    bool startProgram(const QString& absolutePath, const QStringList& arguments) override
    {
        if (!QDir::isAbsolutePath(absolutePath))
            return false;
        return QProcess::startDetached(absolutePath, arguments, QFileInfo(absolutePath).absolutePath());
    }

    bool openUrl(const QUrl& url) override { return QDesktopServices::openUrl(url); }
};

Environment* installed = nullptr;

}  // namespace

Environment& Environment::current()
{
    static RealEnvironment real;
    return installed ? *installed : real;
}

void Environment::install(Environment* replacement)
{
    installed = replacement;
}
