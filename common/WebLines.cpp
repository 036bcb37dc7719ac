/*
 * Formats, parses and splits the pipe's line messages. format writes a kind's word from the Words
 * table, followed by its percent-encoded arguments. parse maps a line back through the same table
 * and refuses anything format would not write. takeLines cuts a growing read buffer into whole
 * lines, and the caller's skipping flag carries a dropped oversized line from one read to the
 * next.
 */
#include "common/WebLines.h"

namespace WebLines {

namespace {

struct Word {
    Kind kind;
    const char* text;
    int arguments;
};

// One entry per Kind. format looks up a kind's word here, and parse looks up a word's kind and its
// argument count.
constexpr Word Words[] = {
    {Kind::Roots, "roots", 2},
    {Kind::Open, "open", 1},
    {Kind::Notices, "notices", 0},
    {Kind::End, "end", 0},
    {Kind::Shown, "shown", 0},
    {Kind::About, "about", 0},
    {Kind::MinimiseMain, "minimise-main", 0},
    {Kind::RestoreMain, "restore-main", 0},
    {Kind::Hello, "hello", 1},
};

bool isUnreserved(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

bool isHex(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// An argument as format() writes it: unreserved bytes and complete escapes.
bool isEncoded(const QByteArray& argument)
{
    for (qsizetype i = 0; i < argument.size(); ++i) {
        const char c = argument.at(i);
        if (c == '%') {
            // A '%' needs two hex digits after it. For "a%4" (size 3, '%' at 1), i + 2 is 3, so
            // the second digit is missing and the argument is refused.
            if (i + 2 >= argument.size())
                return false;
            if (!isHex(argument.at(i + 1)) || !isHex(argument.at(i + 2)))
                return false;
            i += 2;
        } else if (!isUnreserved(c)) {
            return false;
        }
    }
    return true;
}

} // namespace

QString InterfaceArgument()
{
    return QStringLiteral("--interface=") + QLatin1String(Interface);
}

bool CallerSpeaksThisInterface(const QStringList& arguments)
{
    return arguments.mid(1).contains(InterfaceArgument());
}

QByteArray format(Kind kind, const QStringList& arguments)
{
    QByteArray line;
    for (const Word& word : Words)
        if (word.kind == kind)
            line = word.text;
    for (const QString& argument : arguments)
        line += ' ' + argument.toUtf8().toPercentEncoding();
    return line + '\n';
}

std::optional<Line> parse(const QByteArray& line)
{
    // split keeps empty parts, and even an empty line gives one part, so constFirst always has an
    // element. A trailing blank gives an empty argument.
    const QList<QByteArray> parts = line.split(' ');
    for (const Word& word : Words) {
        if (parts.constFirst() != word.text)
            continue;
        // The word matched, so a wrong count ends the search. A bare "hello" line is no message.
        if (parts.size() - 1 != word.arguments)
            return std::nullopt;
        Line message{word.kind, {}};
        for (qsizetype i = 1; i < parts.size(); ++i) {
            // Only bytes format could have written are decoded; a raw byte or a broken escape
            // refuses the whole line.
            if (!isEncoded(parts.at(i)))
                return std::nullopt;
            message.arguments << QString::fromUtf8(QByteArray::fromPercentEncoding(parts.at(i)));
        }
        return message;
    }
    return std::nullopt;
}

QList<QByteArray> takeLines(QByteArray& pending, bool& skipping)
{
    QList<QByteArray> lines;
    qsizetype start = 0;
    // Example: pending "ab\ncd\nef" gives "ab" (start 0 to end 2), then "cd" (start 3 to end 5).
    // Start ends at 6, so "ef" is left in pending.
    for (qsizetype end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n', start)) {
        // A line that came whole in this read, or grew past the limit only
        // in it, goes as one that passed the limit in an earlier read does:
        // what is taken must not depend on how the pipe hands the bytes over.
        if (!skipping && end - start <= MaxLine)
            lines << pending.mid(start, end - start);
        // Every LF ends a line, so a line dropped in pieces stops being skipped at its own LF, and
        // the next line is taken as usual.
        skipping = false;
        start = end + 1;
    }
    pending.remove(0, start);
    // The unfinished rest is already past MaxLine, so it could never be taken. It is let go now,
    // and skipping drops whatever of it still arrives, up to its LF.
    if (pending.size() > MaxLine) {
        pending.clear();
        skipping = true;
    }
    return lines;
}

} // namespace WebLines
