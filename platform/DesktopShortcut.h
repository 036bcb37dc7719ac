#pragma once

#include "kit/KitExport.h"

#include <QByteArray>
#include <QString>

// A program launcher on the user's desktop, in place of the shell's shortcut
// file: a freedesktop desktop entry ("<name>.desktop") that file managers and
// desktops show as an icon which starts the program.
//
//     DesktopShortcut shortcut;
//     shortcut.name = QStringLiteral("砚澄");
//     shortcut.program = folder + "/KVT2012";
//     ...
//     shortcut.save(DesktopShortcut::desktopFolder());
//
// What a desktop entry cannot hold: a global hot key (desktops keep those in
// their own settings) and the show state of the started window.
class KVT_KIT_EXPORT DesktopShortcut {
public:
    QString name;          // Name=, also the file's base name
    QString description;   // Comment=; a line break (CR LF or LF) is written as the escape \n
    QString program;       // absolute path of the program (Exec=, quoted where needed)
    QString workingFolder; // Path=
    QString iconPath;      // Icon=, an absolute path of a picture file

    // The user's desktop folder: $XDG_DESKTOP_DIR when it names an absolute
    // path, else XDG_DESKTOP_DIR of the user-dirs file
    // (${XDG_CONFIG_HOME:-~/.config}/user-dirs.dirs), else ~/Desktop.
    // The folder need not exist yet.
    static QString desktopFolder();

    // The file's bytes: UTF-8, one key a line, LF line ends.
    QByteArray content() const;

    // Writes folder/<name>.desktop (creating the folder when missing) in one
    // step: the bytes go to a temporary file beside it, made executable
    // (0755, which desktops ask of a launcher they run), and are renamed over
    // any older file, so a reader never sees half a launcher. False when the
    // folder or the file could not be written; an older file then stays.
    [[nodiscard]] bool save(const QString& folder) const;

    // The path as the program of an Exec line: quoted in double quotes when it
    // holds a reserved character, with ", `, $ and \ escaped inside the quotes
    // and % written %%; then escaped as a string value like every other value.
    static QString execProgram(const QString& path);
    // A string value: \ as \\, line feed as \n, carriage return as \r, tab as
    // \t, and a leading blank as \s (readers drop blanks after the "=").
    static QString escapeValue(const QString& value);
};
