// The desktop folder that KVT2012 puts its launcher into
// (platform/DesktopShortcut.h), found through a user-dirs file of arbitrary
// bytes. What must hold: the folder is an absolute, clean path; the file's
// $HOME stands for the home folder; without a line the folder is ~/Desktop.

#include "fuzz/support/FuzzFiles.h"
#include "platform/DesktopShortcut.h"

#include <QDir>
#include <cstdint>

using fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    static const QString home = fuzz::scratchFile(QStringLiteral("home"));
    static const QString config = fuzz::scratchFile(QStringLiteral("config"));
    static const bool prepared = [] {
        qunsetenv("XDG_DESKTOP_DIR");
        qputenv("HOME", QFile::encodeName(home));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
        return QDir().mkpath(config);
    }();
    check(prepared, "the configuration folder");

    static const char* const Lines[] = {"XDG_DESKTOP_DIR=\"$HOME/桌面\"\n", "XDG_DESKTOP_DIR=\"/x\"\n",
                                        "XDG_DESKTOP_DIR=\"$HOMEx\"\n", "XDG_DESKTOP_DIR=\"\"\n", ""};
    std::string file = Lines[in.ConsumeIntegralInRange<std::size_t>(0, std::size(Lines) - 1)];
    file += in.ConsumeRemainingBytesAsString();
    fuzz::putFile(config + QStringLiteral("/user-dirs.dirs"), file);

    const QString folder = DesktopShortcut::desktopFolder();
    check(QDir::isAbsolutePath(folder), "the desktop folder is absolute");
    check(QDir::cleanPath(folder) == folder, "the desktop folder is a clean path");
    if (file == Lines[0])
        check(folder == home + QStringLiteral("/桌面"), "$HOME stands for the home folder");
    if (file.find("XDG_DESKTOP_DIR") == std::string::npos)
        check(folder == home + QStringLiteral("/Desktop"), "without a line the folder is ~/Desktop");
    return 0;
}
