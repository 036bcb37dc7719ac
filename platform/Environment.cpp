/*
 * Provides the environment the programs run in, built on Qt Core. current() returns the
 * replacement set with install() if there is one, else a single real environment created on first
 * use. The address opener from setUrlOpener is always stored in the real environment, even while a
 * replacement is installed.
 */
#include "platform/Environment.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>

namespace {

class RealEnvironment final : public Environment {
public:
    QString programFolder() const override { return QDir::cleanPath(QCoreApplication::applicationDirPath()); }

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
        // The started program's working folder is its own folder.
        return QProcess::startDetached(absolutePath, arguments, QFileInfo(absolutePath).absolutePath());
    }

    // Until an opener is set, every address is refused.
    bool openUrl(const QUrl& url) override { return urlOpener && urlOpener(url); }

    UrlOpener urlOpener = nullptr;
};

Environment* installed = nullptr;

RealEnvironment& real()
{
    static RealEnvironment environment;
    return environment;
}

} // namespace

Environment::~Environment() = default;

Environment& Environment::current()
{
    // After install(nullptr) the real environment is used again.
    return installed ? *installed : real();
}

void Environment::install(Environment* replacement)
{
    installed = replacement;
}

void Environment::setUrlOpener(UrlOpener opener)
{
    real().urlOpener = opener;
}
