#include "app/Program.h"

QString VersionText;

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
