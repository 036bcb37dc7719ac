#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The lines KVT2012 and KVTweb, the program of its web windows, exchange:
// KVT2012 writes its requests to KVTweb's standard input, KVTweb its answers
// to its standard output. One message is one line ending in LF: a word,
// then, for some, its arguments, each after one blank. An argument is
// percent-encoded UTF-8 (every byte but ASCII letters, digits and "-._~"), so
// no address, whether from a file, a page or the user, can hold a blank or a
// line break, end its line early or start a second message.
//
// Each direction has its own words, so that a switch over the messages one
// side takes names every one of them and the compiler (-Wswitch) names one
// left out. The words and their numbers of arguments are given once, in
// WebLines.cpp, where the compiler holds the list whole as well. The
// enumerators are numbered from 0 without gaps: reading a line walks them.
namespace WebLines {

// KVT2012 to KVTweb.
enum class Request {
    Roots,   // "roots <forum root> <game root>": where the forum's and the game's pages are
    Open,    // "open <address>": OpenInBrowser
    Notices, // "notices": ShowNotices
    End,     // "end": unload every web window, then end
};

// KVTweb to KVT2012.
enum class Answer {
    Hello,        // "hello <interface>": KVTweb's first line, the lines it speaks
    Shown,        // "shown": an open or notices request is served, its window shown
    About,        // "about": the browser's entry "＠ 关于"
    MinimiseMain, // "minimise-main": the notice window's load
    RestoreMain,  // "restore-main": the notice window's close label
};

// The lines' version, which changes with them. KVT2012 names it on KVTweb's
// command line (interfaceArgument), KVTweb runs only when it is the one it
// speaks and names it again in its first line: programs of two builds that
// speak different lines refuse each other instead of talking past each other.
inline constexpr char Interface[] = "kvt-weblines-1";
// The argument of KVTweb's command line that names the caller's interface.
QString interfaceArgument();
// Whether KVTweb's arguments (its own name first) name this build's interface.
bool callerSpeaksThisInterface(const QStringList& arguments);

// One message: a request or an answer, with its arguments.
template <class Kind> struct Message {
    Kind kind;
    QStringList arguments;
};

// The line of a message, LF included.
QByteArray format(Request request, const QStringList& arguments = {});
QByteArray format(Answer answer, const QStringList& arguments = {});
// The message of one line (without its LF); nothing for a line that is no
// message of that direction: a word of the other direction or none,
// another number of arguments than the word takes, or a byte outside the
// encoding.
std::optional<Message<Request>> parseRequest(const QByteArray& line);
std::optional<Message<Answer>> parseAnswer(const QByteArray& line);

// The longest line either program takes; a longer one is dropped whole.
inline constexpr qsizetype MaxLine = 1 << 20;
// Takes the whole lines (without their LF) from the front of bytes read so
// far and leaves the start of an unfinished one. A line longer than MaxLine
// is dropped whole, however it arrives: in one read with its LF, or in
// pieces (what has come of it is let go at once, the rest as it arrives).
QList<QByteArray> takeLines(QByteArray& pending, bool& skipping);

} // namespace WebLines
