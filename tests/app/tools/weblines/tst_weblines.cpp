/*
 * Checks the line protocol between the two programs. format turns a kind and its arguments into
 * one newline-ended line with percent-escaped arguments. parseRequest and parseAnswer turn a line
 * without its end back into a message, or into nothing. takeLines cuts whole lines out of a
 * growing buffer, and the interface checks decide whether a caller is served. Each data slot feeds
 * rows to its test slot, and both directions share one round-trip template; takeLines keeps its
 * state in the caller's pending buffer and skipping flag, which the tests carry through successive
 * calls the way reads arrive.
 */
#include "app/tools/weblines/WebLines.h"

#include <QTest>

using WebLines::Answer;
using WebLines::Request;

// Registering the two enums lets addColumn and QFETCH carry them as row data in the round-trip
// tables.
Q_DECLARE_METATYPE(Request)
Q_DECLARE_METATYPE(Answer)

// The addresses KVT2012 hands to KVTweb come from files passed between
// players, from pages and from typing: whatever one holds, it must arrive
// as it was sent and as one request, never as a second one.
class TestWebLines : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs each slot ending in _data before the slot of the same name and runs that slot
    // once per row it adds.
    void addressArrivesWhole_data();
    void addressArrivesWhole();
    void requestsRoundTrip_data();
    void requestsRoundTrip();
    void answersRoundTrip_data();
    void answersRoundTrip();
    void noMessage_data();
    void noMessage();
    void linesAsTheyArrive();
    void overlongLineDroppedWhole();
    void overlongLineDroppedHoweverItArrives_data();
    void overlongLineDroppedHoweverItArrives();
    void onlyThisInterfacesCallerServed_data();
    void onlyThisInterfacesCallerServed();
};

void TestWebLines::addressArrivesWhole_data()
{
    QTest::addColumn<QString>("address");
    QTest::newRow("plain") << "http://bbs.kvt2012.net/thread-4-1-1.html";
    QTest::newRow("query and fragment") << "http://x.cn/plugin.php?id=get_money&hid=5#top";
    // An empty address must still come back as one argument, not as none.
    QTest::newRow("empty") << "";
    // Leading, inner and trailing blanks must all be escaped, since a raw blank would split or
    // widen the argument list.
    QTest::newRow("blanks") << " http://x.cn/a b.html ";
    // A raw line break would end the line early and turn the rest into a second request, here end.
    QTest::newRow("line break, then a request") << "http://x.cn/\nend";
    QTest::newRow("CR LF, then a request") << "http://x.cn/\r\nnotices\r\n";
    // Existing escapes, and a lone trailing percent sign, must themselves be escaped so that
    // parsing yields them literally and does not decode them.
    QTest::newRow("escapes already in it") << "http://x.cn/%0Aend%20x%";
    QTest::newRow("Chinese") << "http://x.cn/搜索?q=霄溟公告";
    // Built by concatenation because a char literal with an embedded NUL would stop at it.
    QTest::newRow("NUL") << QStringLiteral("http://x.cn/a") + QChar(0) + QStringLiteral("b");
}

void TestWebLines::addressArrivesWhole()
{
    QFETCH(QString, address);
    // The address goes out as the single argument of an open request.
    const QByteArray line = WebLines::format(Request::Open, {address});
    QVERIFY(line.endsWith('\n'));
    // Parsers take the line without its newline, as takeLines hands it on.
    const QByteArray body = line.chopped(1);
    for (const char c : body)
        QVERIFY2(c > ' ' || c == ' ', "a control character in the line");
    QCOMPARE(body.count('\n'), 0);
    // Exactly one blank, the one between the word and the argument, so every blank inside the
    // address went out escaped.
    QCOMPARE(body.count(' '), 1);

    const std::optional<WebLines::Message<Request>> message = WebLines::parseRequest(body);
    QVERIFY(message);
    QCOMPARE(message->kind, Request::Open);
    // Decoding must give back the address byte for byte, including the empty, NUL and Chinese
    // rows.
    QCOMPARE(message->arguments, QStringList{address});
}

// Each message of one direction as its line, and back; the words of one
// direction are no message of the other, which ignores them.
template <class Kind, class OtherKind>
void roundTrip(std::optional<WebLines::Message<Kind>> (*parse)(const QByteArray&),
               std::optional<WebLines::Message<OtherKind>> (*parseOther)(const QByteArray&))
{
    // Columns are fetched by name, so both data slots must declare kind, arguments and line.
    QFETCH(Kind, kind);
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, line);
    QCOMPARE(WebLines::format(kind, arguments), line);
    const std::optional<WebLines::Message<Kind>> message = parse(line.chopped(1));
    QVERIFY(message);
    QCOMPARE(message->kind, kind);
    QCOMPARE(message->arguments, arguments);
    // The words of requests and answers don't overlap, so the parser of the other direction must
    // reject the same line.
    QVERIFY(!parseOther(line.chopped(1)));
}

void TestWebLines::requestsRoundTrip_data()
{
    QTest::addColumn<Request>("kind");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("line");
    // A roots request carries two addresses, each escaped on its own and separated by one blank.
    QTest::newRow("roots") << Request::Roots << QStringList{"http://127.0.0.1:8080/", "http://g.cn/"}
                           << QByteArray("roots http%3A%2F%2F127.0.0.1%3A8080%2F http%3A%2F%2Fg.cn%2F\n");
    QTest::newRow("open") << Request::Open << QStringList{"http://x.cn/"}
                          << QByteArray("open http%3A%2F%2Fx.cn%2F\n");
    QTest::newRow("notices") << Request::Notices << QStringList{} << QByteArray("notices\n");
    QTest::newRow("end") << Request::End << QStringList{} << QByteArray("end\n");
}

void TestWebLines::requestsRoundTrip()
{
    roundTrip(WebLines::parseRequest, WebLines::parseAnswer);
}

void TestWebLines::answersRoundTrip_data()
{
    QTest::addColumn<Answer>("kind");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("shown") << Answer::Shown << QStringList{} << QByteArray("shown\n");
    QTest::newRow("about") << Answer::About << QStringList{} << QByteArray("about\n");
    QTest::newRow("minimise-main") << Answer::MinimiseMain << QStringList{} << QByteArray("minimise-main\n");
    QTest::newRow("restore-main") << Answer::RestoreMain << QStringList{} << QByteArray("restore-main\n");
    // The hello answer carries the interface name that the interface checks below also use.
    QTest::newRow("hello") << Answer::Hello << QStringList{"kvt-weblines-1"}
                           << QByteArray("hello kvt-weblines-1\n");
}

void TestWebLines::answersRoundTrip()
{
    roundTrip(WebLines::parseAnswer, WebLines::parseRequest);
}

void TestWebLines::noMessage_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("unknown word") << QByteArray("close");
    // Words are matched case-sensitively.
    QTest::newRow("word in capitals") << QByteArray("OPEN http%3A");
    // Each word takes a fixed number of arguments, so one too few or too many gives no message.
    QTest::newRow("open without its address") << QByteArray("open");
    QTest::newRow("open with two") << QByteArray("open a b");
    QTest::newRow("roots with one") << QByteArray("roots a");
    QTest::newRow("notices with an argument") << QByteArray("notices x");
    // A trailing blank would mean an empty argument, which end does not take.
    QTest::newRow("end with a blank after it") << QByteArray("end ");
    // Two raw blanks in a row likewise leave an empty argument between them.
    QTest::newRow("raw blank in an address") << QByteArray("open a  b");
    QTest::newRow("raw CR") << QByteArray("open http%3A\r");
    QTest::newRow("raw Chinese") << QByteArray("open http://x.cn/\xE6\x90\x9C");
    // Raw bytes that format always escapes, such as a slash, a CR or UTF-8, are rejected rather
    // than accepted as they stand.
    QTest::newRow("raw slash") << QByteArray("open http://x.cn/");
    // A percent sign must be followed by two hex digits, here cut short and here not hex.
    QTest::newRow("escape cut short") << QByteArray("open a%2");
    QTest::newRow("escape not hex") << QByteArray("open a%zz");
    QTest::newRow("hello without its interface") << QByteArray("hello");
    QTest::newRow("shown with an argument") << QByteArray("shown x");
}

void TestWebLines::noMessage()
{
    QFETCH(QByteArray, line);
    QVERIFY(!WebLines::parseRequest(line));
    // None of these lines is a message in either direction.
    QVERIFY(!WebLines::parseAnswer(line));
}

void TestWebLines::linesAsTheyArrive()
{
    QByteArray pending;
    bool skipping = false;
    pending += "open a";
    // A read without a line end yields nothing and stays in pending.
    QCOMPARE(WebLines::takeLines(pending, skipping), QList<QByteArray>{});
    pending += "%20b\nnot";
    // Only the completed line is taken, and its escapes are left for the parser; the start of the
    // next line waits.
    QCOMPARE(WebLines::takeLines(pending, skipping), QList<QByteArray>{"open a%20b"});
    pending += "ices\n\nend\nsh";
    // An empty line between two line ends is handed on as an empty entry, and the unfinished sh
    // stays pending.
    QCOMPARE(WebLines::takeLines(pending, skipping), (QList<QByteArray>{"notices", "", "end"}));
    QCOMPARE(pending, QByteArray("sh"));
    QVERIFY(!skipping);
}

void TestWebLines::overlongLineDroppedWhole()
{
    QByteArray pending;
    bool skipping = false;
    pending += "notices\nopen ";
    // The second line is already MaxLine + 5 bytes long with no line end in sight, so it is over
    // the limit before it ends.
    pending += QByteArray(WebLines::MaxLine, 'a');
    QCOMPARE(WebLines::takeLines(pending, skipping), QList<QByteArray>{"notices"});
    // pending is kept to at most MaxLine bytes, so an endless line cannot grow it without bound.
    QVERIFY(pending.size() <= WebLines::MaxLine);
    // The rest of the long line goes too, the lines after it are taken.
    pending += "aaaa\nend\nab";
    // The skipping flag carries over between calls, so the tail up to its line end is dropped
    // without being taken.
    QCOMPARE(WebLines::takeLines(pending, skipping), QList<QByteArray>{"end"});
    QCOMPARE(pending, QByteArray("ab"));
}

// Whether a line is taken must not depend on how the pipe hands it over: a
// line longer than MaxLine is dropped whole also when it arrives with its
// line end in one read, or grows past the limit only in the read that ends
// it. One of exactly MaxLine bytes is taken.
void TestWebLines::overlongLineDroppedHoweverItArrives_data()
{
    QTest::addColumn<QList<QByteArray>>("reads");
    QTest::addColumn<QList<QByteArray>>("lines");
    const QByteArray longest(WebLines::MaxLine, 'a');
    // longer is MaxLine + 1 bytes, one past the limit.
    const QByteArray longer = longest + 'a';
    QTest::newRow("one read, line end included")
        << QList<QByteArray>{"notices\n" + longer + "\nend\n"} << QList<QByteArray>{"notices", "end"};
    QTest::newRow("at the limit in the first read, past it in the one that ends it")
        << QList<QByteArray>{"notices\n" + longest, "a\nend\n"} << QList<QByteArray>{"notices", "end"};
    QTest::newRow("past the limit before its line end")
        << QList<QByteArray>{longer, "\nend\n"} << QList<QByteArray>{"end"};
    // A line of exactly MaxLine bytes is still accepted, whether it arrives in one read or in two.
    QTest::newRow("exactly the limit, one read")
        << QList<QByteArray>{longest + "\nend\n"} << QList<QByteArray>{longest, "end"};
    QTest::newRow("exactly the limit, two reads")
        << QList<QByteArray>{longest, "\nend\n"} << QList<QByteArray>{longest, "end"};
}

void TestWebLines::overlongLineDroppedHoweverItArrives()
{
    QFETCH(QList<QByteArray>, reads);
    QFETCH(QList<QByteArray>, lines);
    QByteArray pending;
    bool skipping = false;
    QList<QByteArray> taken;
    for (const QByteArray& read : reads) {
        pending += read;
        taken += WebLines::takeLines(pending, skipping);
        // The bound on pending must hold after every read, not only at the end.
        QVERIFY(pending.size() <= WebLines::MaxLine);
    }
    // The count is compared first so that a mismatch shows as a count rather than as a comparison
    // of long byte arrays.
    QCOMPARE(taken.size(), lines.size());
    QVERIFY(taken == lines);
    // Every row ends in a line end, so nothing may be left over.
    QVERIFY(pending.isEmpty());
}

// KVTweb serves only a KVT2012 that names the lines of its own build: one
// of another build, which names others or none, must not be served.
void TestWebLines::onlyThisInterfacesCallerServed_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("served");
    const QString program = QStringLiteral("/opt/kvt/KVTweb");
    // The expected argument is built from WebLines::Interface, so the rows follow the constant.
    const QString named = QStringLiteral("--interface=") + QLatin1String(WebLines::Interface);
    QTest::newRow("named") << QStringList{program, named} << true;
    // The argument is found wherever it stands among other options.
    QTest::newRow("named among Qt's options") << QStringList{program, "-platform", "xcb", named} << true;
    QTest::newRow("none: a caller older than the interface") << QStringList{program} << false;
    QTest::newRow("another version") << QStringList{program, "--interface=kvt-weblines-0"} << false;
    // The match is exact, not a prefix.
    QTest::newRow("a longer name") << QStringList{program, named + "0"} << false;
    // The first argument is the program's own path and is not searched.
    QTest::newRow("only as the program's name") << QStringList{named} << false;
}

void TestWebLines::onlyThisInterfacesCallerServed()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, served);
    // Pinned to a literal so that changing the interface name fails here as well as in the hello
    // row.
    QCOMPARE(WebLines::interfaceArgument(), QStringLiteral("--interface=kvt-weblines-1"));
    QCOMPARE(WebLines::callerSpeaksThisInterface(arguments), served);
}

// No application object is created; the functions under test need none.
QTEST_APPLESS_MAIN(TestWebLines)
#include "tst_weblines.moc"
