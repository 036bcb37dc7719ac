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

} // namespace Program
