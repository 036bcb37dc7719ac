#include "platform/DesktopShortcut.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStringList>
#include <optional>

namespace {

QString homeFolder()
{
    const QString home = qEnvironmentVariable("HOME");
    return home.isEmpty() ? QDir::homePath() : home;
}

// The value of one line XDG_DESKTOP_DIR="..." of the user-dirs file, which
// the shell sources: "$HOME" at the start stands for the home folder, a
// backslash takes the next character as it is. Only "$HOME/..." and
// absolute paths count, as xdg-user-dirs writes them.
std::optional<QString> userDirsValue(const QString& line)
{
    static const QString prefix = QStringLiteral("XDG_DESKTOP_DIR=\"");
    const QString trimmed = line.trimmed();
    if (!trimmed.startsWith(prefix) || !trimmed.endsWith(QLatin1Char('"')) || trimmed.size() <= prefix.size())
        return std::nullopt;
    const QString quoted = trimmed.mid(prefix.size(), trimmed.size() - prefix.size() - 1);
    QString value;
    for (qsizetype i = 0; i < quoted.size(); ++i) {
        if (quoted.at(i) == QLatin1Char('\\') && i + 1 < quoted.size())
            ++i;
        value.append(quoted.at(i));
    }
    static const QString home = QStringLiteral("$HOME");
    if (value.startsWith(home) && (value.size() == home.size() || value.at(home.size()) == QLatin1Char('/')))
        return QDir::cleanPath(homeFolder() + value.mid(home.size()));
    if (value.startsWith(QLatin1Char('/')))
        return QDir::cleanPath(value);
    return std::nullopt;
}

bool isReserved(QChar c)
{
    // The Exec line's reserved characters, plus "=" (not allowed in a program
    // path unquoted) and every other blank or control character.
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`=");
    return reserved.contains(c) || c.isSpace() || c.category() == QChar::Other_Control;
}

} // namespace

QString DesktopShortcut::desktopFolder()
{
    const QString fromEnvironment = qEnvironmentVariable("XDG_DESKTOP_DIR");
    if (QDir::isAbsolutePath(fromEnvironment))
        return QDir::cleanPath(fromEnvironment);

    QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!QDir::isAbsolutePath(configHome))
        configHome = homeFolder() + QStringLiteral("/.config");
    QFile userDirs(configHome + QStringLiteral("/user-dirs.dirs"));
    std::optional<QString> found;
    if (userDirs.open(QIODevice::ReadOnly | QIODevice::Text)) {
        // The shell sources the file: a later line wins.
        const QStringList lines = QString::fromUtf8(userDirs.readAll()).split(QLatin1Char('\n'));
        for (const QString& line : lines)
            if (const auto value = userDirsValue(line))
                found = value;
    }
    if (found)
        return *found;
    return QDir::cleanPath(homeFolder() + QStringLiteral("/Desktop"));
}

QString DesktopShortcut::escapeValue(const QString& value)
{
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c == QLatin1Char('\\'))
            out += QStringLiteral("\\\\");
        else if (c == QLatin1Char('\n'))
            out += QStringLiteral("\\n");
        else if (c == QLatin1Char('\r'))
            out += QStringLiteral("\\r");
        else if (c == QLatin1Char('\t'))
            out += QStringLiteral("\\t");
        else if (c == QLatin1Char(' ') && i == 0)
            out += QStringLiteral("\\s");
        else
            out += c;
    }
    return out;
}

QString DesktopShortcut::execProgram(const QString& path)
{
    bool quote = path.isEmpty();
    for (const QChar c : path)
        quote = quote || isReserved(c);
    QString argument;
    if (quote)
        argument += QLatin1Char('"');
    for (const QChar c : path) {
        if (quote && (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
                      c == QLatin1Char('\\')))
            argument += QLatin1Char('\\');
        // A lone % would start a field code (%f, %u ...).
        if (c == QLatin1Char('%'))
            argument += QLatin1Char('%');
        argument += c;
    }
    if (quote)
        argument += QLatin1Char('"');
    // Readers undo the string escapes before the quoting, so a backslash of
    // the quoting is itself written doubled.
    return escapeValue(argument);
}

QByteArray DesktopShortcut::content() const
{
    QString text;
    text += QStringLiteral("[Desktop Entry]\n");
    text += QStringLiteral("Type=Application\n");
    text += QStringLiteral("Name=") + escapeValue(name) + QLatin1Char('\n');
    // A line break of the description, CR LF as the texts have it, is the
    // escape \n: the key stays on one line and tool tips show two.
    QString comment = description;
    comment.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    comment.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text += QStringLiteral("Comment=") + escapeValue(comment) + QLatin1Char('\n');
    text += QStringLiteral("Exec=") + execProgram(program) + QLatin1Char('\n');
    text += QStringLiteral("Path=") + escapeValue(workingFolder) + QLatin1Char('\n');
    text += QStringLiteral("Icon=") + escapeValue(iconPath) + QLatin1Char('\n');
    text += QStringLiteral("Terminal=false\n");
    return text.toUtf8();
}

bool DesktopShortcut::save(const QString& folder) const
{
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return false;
    QSaveFile file(folder + QLatin1Char('/') + name + QStringLiteral(".desktop"));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Set on the temporary file, so the launcher is executable from the moment it appears.
    const QFileDevice::Permissions mode =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
        QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
    if (!file.setPermissions(mode)) {
        file.cancelWriting();
        return false;
    }
    const QByteArray bytes = content();
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
