#include "app/tools/weblines/WebLines.h"

namespace WebLines {

namespace {

// A message's word on the line and the number of arguments it takes. No
// word (nullptr): past the last enumerator.
struct Word {
    const char* text = nullptr;
    int arguments = 0;
};

// The words, once. Without a default, a word not given here is a warning
// (-Wswitch), an error where warnings are.
Word wordOf(Request request)
{
    switch (request) {
    case Request::Roots:
        return {"roots", 2};
    case Request::Open:
        return {"open", 1};
    case Request::Notices:
        return {"notices", 0};
    case Request::End:
        return {"end", 0};
    }
    return {};
}

Word wordOf(Answer answer)
{
    switch (answer) {
    case Answer::Hello:
        return {"hello", 1};
    case Answer::Shown:
        return {"shown", 0};
    case Answer::About:
        return {"about", 0};
    case Answer::MinimiseMain:
        return {"minimise-main", 0};
    case Answer::RestoreMain:
        return {"restore-main", 0};
    }
    return {};
}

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

template <class Kind> QByteArray formatLine(Kind kind, const QStringList& arguments)
{
    QByteArray line = wordOf(kind).text;
    for (const QString& argument : arguments)
        line += ' ' + argument.toUtf8().toPercentEncoding();
    return line + '\n';
}

// The enumerators in order from the first, up to the first without a word:
// every one, as the switch that gives the words names every one.
template <class Kind> std::optional<Message<Kind>> parseLine(const QByteArray& line)
{
    const QList<QByteArray> parts = line.split(' ');
    for (int value = 0;; ++value) {
        const Kind kind = static_cast<Kind>(value);
        const Word word = wordOf(kind);
        if (!word.text)
            return std::nullopt;
        if (parts.constFirst() != word.text)
            continue;
        if (parts.size() - 1 != word.arguments)
            return std::nullopt;
        Message<Kind> message{kind, {}};
        for (qsizetype i = 1; i < parts.size(); ++i) {
            if (!isEncoded(parts.at(i)))
                return std::nullopt;
            message.arguments << QString::fromUtf8(QByteArray::fromPercentEncoding(parts.at(i)));
        }
        return message;
    }
}

} // namespace

QString interfaceArgument()
{
    return QStringLiteral("--interface=") + QLatin1String(Interface);
}

bool callerSpeaksThisInterface(const QStringList& arguments)
{
    return arguments.mid(1).contains(interfaceArgument());
}

QByteArray format(Request request, const QStringList& arguments)
{
    return formatLine(request, arguments);
}

QByteArray format(Answer answer, const QStringList& arguments)
{
    return formatLine(answer, arguments);
}

std::optional<Message<Request>> parseRequest(const QByteArray& line)
{
    return parseLine<Request>(line);
}

std::optional<Message<Answer>> parseAnswer(const QByteArray& line)
{
    return parseLine<Answer>(line);
}

QList<QByteArray> takeLines(QByteArray& pending, bool& skipping)
{
    QList<QByteArray> lines;
    qsizetype start = 0;
    for (qsizetype end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n', start)) {
        // A line that came whole in this read, or grew past the limit only
        // in it, goes as one that passed the limit in an earlier read does:
        // what is taken must not depend on how the pipe hands the bytes over.
        if (!skipping && end - start <= MaxLine)
            lines << pending.mid(start, end - start);
        skipping = false;
        start = end + 1;
    }
    pending.remove(0, start);
    if (pending.size() > MaxLine) {
        pending.clear();
        skipping = true;
    }
    return lines;
}

} // namespace WebLines
