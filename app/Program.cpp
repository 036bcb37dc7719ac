/*
 * Builds VersionText from the build's major and minor numbers. Each Program hook gets a default
 * that does nothing and gives back an empty value, so a call made before the hooks are wired has
 * no effect.
 */
#include "app/Program.h"

// The build passes the project's version in.
#ifndef KVT_VERSION_MAJOR
#error "KVT_VERSION_MAJOR is not defined"
#endif
#ifndef KVT_VERSION_MINOR
#error "KVT_VERSION_MINOR is not defined"
#endif

namespace {

// Each part as plain decimal, without leading zeros.
QString versionPart(const char* part)
{
    // toInt and number drop leading zeros ("05" becomes "5"). A part that is not an integer
    // becomes "0".
    return QString::number(QString::fromLatin1(part).toInt());
}

} // namespace

const QString VersionText =
    versionPart(KVT_VERSION_MAJOR) + QLatin1Char('.') + versionPart(KVT_VERSION_MINOR);

namespace Program {

std::function<void()> ShowMain = [] {};
std::function<void()> ShowAbout = [] {};
std::function<Form*()> MainWindow = []() -> Form* { return nullptr; };
std::function<void(const QString&)> OpenInBrowser = [](const QString&) {};
std::function<void()> ShowSkills = [] {};
std::function<void()> ShowNotices = [] {};
std::function<BuildPosition()> MainBuildPosition = [] { return BuildPosition{}; };
std::function<void()> ShowSJzs = [] {};
std::function<void()> ShowZDzs = [] {};
std::function<void()> ShowComparison = [] {};
std::function<std::optional<QStringList>()> ShownBuild = [] { return std::optional<QStringList>(); };

} // namespace Program
