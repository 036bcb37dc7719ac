#pragma once

#include "kit/KitExport.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The lines KVT2012 and KVTweb, the program of its web windows, exchange:
// KVT2012 writes its requests to KVTweb's standard input, KVTweb its messages
// to its standard output. One message is one line ending in LF: a word,
// then, for some, its arguments, each after one blank. An argument is
// percent-encoded UTF-8 (every byte but ASCII letters, digits and "-._~"), so
// no address, whether from a file, a page or the user, can hold a blank or a
// line break, end its line early or start a second message.
namespace WebLines {

enum class Kind {
    // KVT2012 to KVTweb.
    Roots,   // "roots <forum root> <game root>": where the forum's and the game's pages are
    Open,    // "open <address>": OpenInBrowser
    Notices, // "notices": ShowNotices
    End,     // "end": unload every web window, then end
    // KVTweb to KVT2012.
    Shown,        // "shown": an open or notices request is served, its window shown
    About,        // "about": the browser's entry "＠ 关于"
    MinimiseMain, // "minimise-main": the notice window's load
    RestoreMain,  // "restore-main": the notice window's close label
    Hello,        // "hello <interface>": KVTweb's first line, the lines it speaks
};

// The lines' version, which changes with them. KVT2012 names it on KVTweb's
// command line (InterfaceArgument), KVTweb runs only when it is the one it
// speaks and names it again in its first line: programs of two builds that
// speak different lines refuse each other instead of talking past each other.
inline constexpr char Interface[] = "kvt-weblines-1";
// The argument of KVTweb's command line that names the caller's interface.
KVT_KIT_EXPORT QString InterfaceArgument();
// Whether KVTweb's arguments (its own name first) name this build's interface.
KVT_KIT_EXPORT bool CallerSpeaksThisInterface(const QStringList& arguments);

struct KVT_KIT_EXPORT Line {
    Kind kind;
    QStringList arguments;
};

// The line of a message, LF included.
KVT_KIT_EXPORT QByteArray format(Kind kind, const QStringList& arguments = {});
// The message of one line (without its LF); nothing for a line that is no
// message: an unknown word, another number of arguments than the word takes,
// or a byte outside the encoding.
KVT_KIT_EXPORT std::optional<Line> parse(const QByteArray& line);

// The longest line either program takes; a longer one is dropped whole.
inline constexpr qsizetype MaxLine = 1 << 20;
// Takes the whole lines (without their LF) from the front of bytes read so
// far and leaves the start of an unfinished one. A line longer than MaxLine
// is dropped whole, however it arrives: in one read with its LF, or in
// pieces (what has come of it is let go at once, the rest as it arrives).
KVT_KIT_EXPORT QList<QByteArray> takeLines(QByteArray& pending, bool& skipping);

} // namespace WebLines
