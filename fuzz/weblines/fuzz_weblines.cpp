// The lines KVT2012 and KVTweb exchange (common/WebLines.h). Each program
// reads the other's lines from a pipe, in pieces of whatever size the pipe
// gives, and the addresses a request carries come from files, pages and the
// user: all of it is outside input. What must hold, on arbitrary bytes:
// - a line that parses is a known word with the number of arguments that
//   word takes, and the message formatted again parses to the same message;
// - a formatted message is one line of printable ASCII: the word, each
//   argument after one blank, one LF at the end. With the number of
//   arguments its word takes it parses back to the same word and the same
//   texts, whatever they hold (blanks, line breaks, escapes, NUL); with
//   another number it parses to nothing;
// - the lines taken from a stream do not depend on how the stream arrives:
//   they are its LF-ended lines in order, but for those longer than MaxLine,
//   which are dropped whole; what is kept between two reads is the start of
//   the unfinished line, never more than MaxLine bytes.

#include "common/WebLines.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>

namespace {

using WebLines::Kind;
using WebLines::MaxLine;

void check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

// Every word, with the number of arguments the lines give it.
struct Word {
    Kind kind;
    int arguments;
};
constexpr Word Words[] = {
    {Kind::Roots, 2}, {Kind::Open, 1},         {Kind::Notices, 0},     {Kind::End, 0},   {Kind::Shown, 0},
    {Kind::About, 0}, {Kind::MinimiseMain, 0}, {Kind::RestoreMain, 0}, {Kind::Hello, 1},
};

int argumentsOf(Kind kind)
{
    for (const Word& word : Words)
        if (word.kind == kind)
            return word.arguments;
    check(false, "a message has a known word");
    return -1;
}

bool sameMessage(const WebLines::Line& a, const WebLines::Line& b)
{
    return a.kind == b.kind && a.arguments == b.arguments;
}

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

void checkParsedLine(const QByteArray& line)
{
    const std::optional<WebLines::Line> message = WebLines::parse(line);
    if (!message)
        return;
    check(message->arguments.size() == argumentsOf(message->kind), "a message has its word's arguments");
    const QByteArray again = WebLines::format(message->kind, message->arguments);
    check(again.endsWith('\n') && again.count('\n') == 1, "a message formats as one line");
    const std::optional<WebLines::Line> reparsed = WebLines::parse(again.chopped(1));
    check(reparsed && sameMessage(*reparsed, *message), "a message read and formatted again reads the same");
}

void checkFormattedMessage(FuzzedDataProvider& in)
{
    const Word& word = Words[in.ConsumeIntegralInRange<std::size_t>(0, std::size(Words) - 1)];
    int count = word.arguments;
    if (in.ConsumeIntegralInRange(0, 3) == 0)
        count = in.ConsumeIntegralInRange(0, 3);
    QStringList arguments;
    for (int i = 0; i < count; ++i)
        arguments << argument(in);

    const QByteArray line = WebLines::format(word.kind, arguments);
    check(line.endsWith('\n') && line.count('\n') == 1, "a formatted message is one line");
    const QByteArray body = line.chopped(1);
    for (const char c : body)
        check(c >= ' ' && c < 0x7F, "a formatted line is printable ASCII");
    check(body.count(' ') == count, "one blank before each argument, none in it");

    const std::optional<WebLines::Line> message = WebLines::parse(body);
    if (count == word.arguments)
        check(message && message->kind == word.kind && message->arguments == arguments,
              "a message arrives as it was sent");
    else
        check(!message, "a word with other arguments than it takes is no message");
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
            send(WebLines::format(Words[in.ConsumeIntegralInRange<std::size_t>(0, std::size(Words) - 1)].kind,
                                  {argument(in)}));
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
