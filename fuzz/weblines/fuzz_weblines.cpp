// The lines KVT2012 and KVTweb exchange (app/tools/weblines/WebLines.h).
// Each program reads the other's lines from a pipe, in pieces of whatever
// size the pipe gives, and the addresses a request carries come from files,
// pages and the user: all of it is outside input. What must hold, on
// arbitrary bytes:
// - a line that parses is a known word of one direction, a request or an
//   answer, never both, with the number of arguments that word takes, and
//   the message formatted again parses to the same message;
// - a formatted message is one line of printable ASCII: the word, each
//   argument after one blank, one LF at the end. With the number of
//   arguments its word takes it parses back to the same word and the same
//   texts, whatever they hold (blanks, line breaks, escapes, NUL); with
//   another number it parses to nothing; it is never a message of the other
//   direction;
// - the lines taken from a stream do not depend on how the stream arrives:
//   they are its LF-ended lines in order, but for those longer than MaxLine,
//   which are dropped whole; what is kept between two reads is the start of
//   the unfinished line, never more than MaxLine bytes.

#include "app/tools/weblines/WebLines.h"
#include "fuzz/support/FuzzCheck.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>

namespace {

using WebLines::Answer;
using WebLines::MaxLine;
using WebLines::Message;
using WebLines::Request;

using fuzz::check;

// The number of arguments the lines give each word; -1 past the last
// enumerator (they are numbered from 0, as the lines' reader walks them).
int argumentsOf(Request request)
{
    switch (request) {
    case Request::Roots:
        return 2;
    case Request::Open:
        return 1;
    case Request::Notices:
    case Request::End:
        return 0;
    }
    return -1;
}

int argumentsOf(Answer answer)
{
    switch (answer) {
    case Answer::Hello:
        return 1;
    case Answer::Shown:
    case Answer::About:
    case Answer::MinimiseMain:
    case Answer::RestoreMain:
        return 0;
    }
    return -1;
}

// Any word of one direction.
template <class Kind> Kind anyWord(FuzzedDataProvider& in)
{
    int count = 0;
    while (argumentsOf(static_cast<Kind>(count)) >= 0)
        ++count;
    return static_cast<Kind>(in.ConsumeIntegralInRange(0, count - 1));
}

template <class Kind> using Parse = std::optional<Message<Kind>> (*)(const QByteArray& line);

// An argument as a request could carry it: an address, or whatever a file,
// a page or the user put there. Valid UTF-16 always, as every text that
// reaches a request is (decoded from a file or a page, or typed).
QString argument(FuzzedDataProvider& in)
{
    static const char* const Texts[] = {
        "http://x.cn/a b.html", "http://x.cn/\nend", "\r\nnotices\r\n", "%0Aend%20x%", "%", "", " ",
        "http://论坛.cn/",      "kvt-weblines-1"};
    if (in.ConsumeBool())
        return QString::fromUtf8(Texts[in.ConsumeIntegralInRange<std::size_t>(0, std::size(Texts) - 1)]);
    QString text = QString::fromUtf8(in.ConsumeRandomLengthString(64));
    if (in.ConsumeIntegralInRange(0, 7) == 0)
        text.insert(text.size() / 2, QChar(0));
    return text;
}

// A line read as a message of one direction.
template <class Kind, class OtherKind>
void checkParsedAs(const QByteArray& line, Parse<Kind> parse, Parse<OtherKind> parseOther)
{
    const std::optional<Message<Kind>> message = parse(line);
    if (!message)
        return;
    check(!parseOther(line), "a line is a message of one direction at most");
    check(message->arguments.size() == argumentsOf(message->kind), "a message has its word's arguments");
    const QByteArray again = WebLines::format(message->kind, message->arguments);
    check(again.endsWith('\n') && again.count('\n') == 1, "a message formats as one line");
    const std::optional<Message<Kind>> reparsed = parse(again.chopped(1));
    check(reparsed && reparsed->kind == message->kind && reparsed->arguments == message->arguments,
          "a message read and formatted again reads the same");
}

void checkParsedLine(const QByteArray& line)
{
    checkParsedAs(line, WebLines::parseRequest, WebLines::parseAnswer);
    checkParsedAs(line, WebLines::parseAnswer, WebLines::parseRequest);
}

// A message of one direction formatted, with the arguments its word takes
// or another number of them.
template <class Kind, class OtherKind>
void checkFormattedAs(FuzzedDataProvider& in, Parse<Kind> parse, Parse<OtherKind> parseOther)
{
    const Kind kind = anyWord<Kind>(in);
    int count = argumentsOf(kind);
    if (in.ConsumeIntegralInRange(0, 3) == 0)
        count = in.ConsumeIntegralInRange(0, 3);
    QStringList arguments;
    for (int i = 0; i < count; ++i)
        arguments << argument(in);

    const QByteArray line = WebLines::format(kind, arguments);
    check(line.endsWith('\n') && line.count('\n') == 1, "a formatted message is one line");
    const QByteArray body = line.chopped(1);
    for (const char c : body)
        check(c >= ' ' && c < 0x7F, "a formatted line is printable ASCII");
    check(body.count(' ') == count, "one blank before each argument, none in it");

    const std::optional<Message<Kind>> message = parse(body);
    if (count == argumentsOf(kind))
        check(message && message->kind == kind && message->arguments == arguments,
              "a message arrives as it was sent");
    else
        check(!message, "a word with other arguments than it takes is no message");
    check(!parseOther(body), "a word of one direction is no message of the other");
}

void checkFormattedMessage(FuzzedDataProvider& in)
{
    if (in.ConsumeBool())
        checkFormattedAs(in, WebLines::parseRequest, WebLines::parseAnswer);
    else
        checkFormattedAs(in, WebLines::parseAnswer, WebLines::parseRequest);
}

// The line of any message of either direction with one argument.
QByteArray anyMessage(FuzzedDataProvider& in)
{
    if (in.ConsumeBool()) {
        const Request request = anyWord<Request>(in);
        return WebLines::format(request, {argument(in)});
    }
    const Answer answer = anyWord<Answer>(in);
    return WebLines::format(answer, {argument(in)});
}

// A stream of pieces, read now and then: the lines taken at the reads
// against the lines of the whole stream.
void checkStream(FuzzedDataProvider& in)
{
    // Enough for a line past the limit and the lines after it.
    constexpr qsizetype StreamLimit = MaxLine + 65536;
    // Each read looks through all that waits, up to MaxLine: a few dozen
    // reads are as many ways to cut a stream as it takes.
    constexpr int MaxReads = 24;
    // Kept from input to input: streams of megabytes, made afresh each time,
    // would spend the run on the allocator.
    static QByteArray stream = [] {
        QByteArray reserved;
        reserved.reserve(StreamLimit + 4096);
        return reserved;
    }();
    static QByteArray pending;
    stream.resize(0);
    pending.resize(0);
    qsizetype unfinishedStart = 0; // where the stream's unfinished line starts
    bool skipping = false;
    int reads = 0;
    QList<QByteArray> taken;
    const auto read = [&] {
        taken += WebLines::takeLines(pending, skipping);
        check(pending.size() <= MaxLine, "what waits for its line end is at most MaxLine bytes");
        check(stream.size() - pending.size() >= unfinishedStart &&
                  QByteArrayView(stream).last(pending.size()) == QByteArrayView(pending),
              "what waits is the end of the unfinished line");
    };
    const auto send = [&](QByteArrayView piece) {
        if (const qsizetype lineEnd = piece.lastIndexOf('\n'); lineEnd >= 0)
            unfinishedStart = stream.size() + lineEnd + 1;
        pending += piece;
        stream += piece;
    };
    while (in.remaining_bytes() > 0 && stream.size() < StreamLimit) {
        switch (in.ConsumeIntegralInRange(0, 5)) {
        case 0:
            send(QByteArray::fromStdString(in.ConsumeRandomLengthString(80)));
            break;
        case 1: {
            // A run of one byte, often just around the limit, so that long
            // lines cost the fuzzer a few bytes of input.
            const char byte = in.ConsumeBool() ? 'a' : static_cast<char>(in.ConsumeIntegral<std::uint8_t>());
            qsizetype length = in.ConsumeIntegralInRange<qsizetype>(0, MaxLine + 16);
            if (in.ConsumeBool())
                length = MaxLine - 8 + in.ConsumeIntegralInRange<qsizetype>(0, 16);
            length = std::min(length, StreamLimit - stream.size());
            if (byte == '\n' && length > 0)
                unfinishedStart = stream.size() + length;
            pending.append(length, byte);
            stream.append(length, byte);
            break;
        }
        case 2:
            send("\n");
            break;
        case 3:
            send(anyMessage(in));
            break;
        default:
            if (reads++ < MaxReads)
                read();
            break;
        }
    }
    read();

    // The stream's LF-ended lines, the overlong ones left out.
    qsizetype next = 0;
    qsizetype lineStart = 0;
    for (qsizetype end = stream.indexOf('\n'); end >= 0; end = stream.indexOf('\n', lineStart)) {
        const QByteArrayView line = QByteArrayView(stream).sliced(lineStart, end - lineStart);
        lineStart = end + 1;
        if (line.size() > MaxLine)
            continue;
        check(next < taken.size() && QByteArrayView(taken.at(next)) == line,
              "the lines taken are the stream's lines, the overlong ones dropped whole");
        ++next;
    }
    check(next == taken.size(), "no line is taken that the stream does not end");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    checkParsedLine(QByteArray::fromStdString(in.ConsumeRandomLengthString(256)));
    checkFormattedMessage(in);
    checkStream(in);
    return 0;
}
