/*
 * Checks the Codepage conversions between UTF-8 and GBK through Qt Test data tables, where each
 * _data slot lists rows and the slot of the same name fetches and checks them. Rows cover
 * characters both encodings hold, GBK bytes that decode to U+FFFD, and the exact text that keeps
 * undecodable bytes as escapes and gives them back. Further rows cover UTF-8 that GBK cannot hold
 * and a sweep of every two-byte sequence that ties the decoder to gbkCharLength.
 */
#include "profile/Codepage.h"

#include <QByteArray>
#include <QTest>

namespace {

// Copies exactly s.size() bytes, so NUL and high bytes in converter output reach the comparison
// intact.
QByteArray bytes(const std::string& s)
{
    return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}

// Views the array's bytes with its explicit size, so an embedded NUL does not end the input.
std::string_view view(const QByteArray& b)
{
    return std::string_view(b.constData(), static_cast<std::size_t>(b.size()));
}

// UTF-8 encoding of U+FFFD, the character the decoders put in place of bytes they cannot read.
const QByteArray Fffd = "\xEF\xBF\xBD";

} // namespace

class TestCodepage : public QObject {
    Q_OBJECT

private slots:
    void knownCharacters_data()
    {
        QTest::addColumn<QByteArray>("utf8");
        QTest::addColumn<QByteArray>("gbk");
        QTest::newRow("ASCII") << QByteArray("Key=1 [x]") << QByteArray("Key=1 [x]");
        // The trail bytes ], A and a lie in ASCII range; these rows catch code that handles a GBK
        // pair byte by byte.
        QTest::newRow("trail byte ]") << QByteArray("乚") << QByteArray("\x81\x5D");
        QTest::newRow("trail byte A") << QByteArray("丄") << QByteArray("\x81\x41");
        QTest::newRow("trail byte a") << QByteArray("乤") << QByteArray("\x81\x61");
        QTest::newRow("common words") << QByteArray("球队") << QByteArray("\xC7\xF2\xB6\xD3");
        QTest::newRow("full-width space") << QByteArray("　") << QByteArray("\xA1\xA1");
        QTest::newRow("ellipsis") << QByteArray("……") << QByteArray("\xA1\xAD\xA1\xAD");
        QTest::newRow("euro sign is one byte") << QByteArray("€") << QByteArray("\x80");
        QTest::newRow("mixed") << QByteArray("角色1=小岳")
                               << QByteArray("\xBD\xC7\xC9\xAB"
                                             "1=\xD0\xA1\xD4\xC0");
    }
    void knownCharacters()
    {
        QFETCH(QByteArray, utf8);
        QFETCH(QByteArray, gbk);
        const auto encoded = Codepage::utf8ToGbk(view(utf8));
        QVERIFY(encoded.has_value());
        QCOMPARE(bytes(*encoded), gbk);
        QCOMPARE(bytes(Codepage::gbkToUtf8(view(gbk))), utf8);
        QVERIFY(Codepage::gbkCanHold(view(utf8)));
        // gbkLength must equal the encoder's real output size; for the mixed row that is 10, four
        // two-byte characters plus the ASCII bytes 1 and =.
        QCOMPARE(Codepage::gbkLength(view(utf8)), static_cast<std::size_t>(gbk.size()));
    }

    void notGbk_data()
    {
        QTest::addColumn<QByteArray>("gbk");
        QTest::addColumn<QByteArray>("utf8");
        // A byte no GBK character uses becomes one U+FFFD, and its neighbours decode normally.
        QTest::newRow("0xFF") << QByteArray("a\xFF"
                                            "b")
                              << QByteArray("a" + Fffd + "b");
        QTest::newRow("lead byte at the end") << QByteArray("a\x81") << QByteArray("a" + Fffd);
        // A lead byte whose next byte cannot finish a pair is replaced alone; the following CR or
        // '=' decodes as itself and is not swallowed.
        QTest::newRow("lead byte before CR keeps the CR")
            << QByteArray("\x81\r\n") << QByteArray(Fffd + "\r\n");
        QTest::newRow("lead byte before ASCII keeps the ASCII") << QByteArray("\xC7"
                                                                              "=")
                                                                << QByteArray(Fffd + "=");
        // Bytes that form a pair with no character assigned give a single U+FFFD for both; with
        // trail ']' the bracket is swallowed too.
        QTest::newRow("unassigned pair is one character") << QByteArray("\xAA\xA1"
                                                                        "x")
                                                          << QByteArray(Fffd + "x");
        QTest::newRow("unassigned pair with trail ]") << QByteArray("\xA1\x5D") << Fffd;
        QTest::newRow("between valid characters")
            << QByteArray("\xC7\xF2\xFF\xB6\xD3") << QByteArray("球" + Fffd + "队");
    }
    void notGbk()
    {
        QFETCH(QByteArray, gbk);
        QFETCH(QByteArray, utf8);
        QCOMPARE(bytes(Codepage::gbkToUtf8(view(gbk))), utf8);
    }

    // Exact text keeps every byte that is not GBK as a byte escape and gives
    // it back; shown, each escape is U+FFFD.
    void exactText_data()
    {
        QTest::addColumn<QByteArray>("gbk");
        QTest::addColumn<QByteArray>("exact");
        QTest::addColumn<QByteArray>("shown");
        // Builds the four-byte escape of byte b: F4 8F, then 0xB8 plus the top two bits, then 0x80
        // with the low six bits; for 0xFF that is F4 8F BB BF.
        const auto escape = [](unsigned char b) {
            return QByteArray("\xF4\x8F") + char(0xB8 + (b >> 6)) + char(0x80 | (b & 0x3F));
        };
        QTest::newRow("GBK only") << QByteArray("\xC7\xF2\xB6\xD3") << QByteArray("球队")
                                  << QByteArray("球队");
        QTest::newRow("0xFF between characters")
            << QByteArray("\xC7\xF2\xFF\xB6\xD3") << QByteArray("球" + escape(0xFF) + "队")
            << QByteArray("球" + Fffd + "队");
        // Each byte of an unassigned pair gets its own escape, yet shownText turns the pair back
        // into one U+FFFD, as gbkToUtf8 does.
        QTest::newRow("unassigned pair, both bytes")
            << QByteArray("\xAA\xA1x") << QByteArray(escape(0xAA) + escape(0xA1) + "x")
            << QByteArray(Fffd + "x");
        QTest::newRow("unassigned pair with ASCII trail")
            << QByteArray("\xA1\x5D") << QByteArray(escape(0xA1) + escape(0x5D)) << Fffd;
        QTest::newRow("lead byte at the end")
            << QByteArray("a\x81") << QByteArray("a" + escape(0x81)) << QByteArray("a" + Fffd);
        QTest::newRow("lead byte before a line end keeps it")
            << QByteArray("\x81\r\n") << QByteArray(escape(0x81) + "\r\n") << QByteArray(Fffd + "\r\n");
    }
    void exactText()
    {
        QFETCH(QByteArray, gbk);
        QFETCH(QByteArray, exact);
        QFETCH(QByteArray, shown);
        // Round trip: exact text back to the original GBK bytes, and shownText matching what the
        // plain decoder shows.
        QCOMPARE(bytes(Codepage::gbkToUtf8Exact(view(gbk))), exact);
        const auto back = Codepage::exactToGbk(view(exact));
        QVERIFY(back.has_value());
        QCOMPARE(bytes(*back), gbk);
        QCOMPARE(bytes(Codepage::shownText(view(exact))), shown);
        // Never written as text: the ordinary encoder refuses escapes.
        QCOMPARE(Codepage::utf8ToGbk(view(exact)).has_value(), exact == shown);
    }

    // Any bytes at all come back from their exact text, and no escape is made
    // for a byte below 0x40 (line ends, NUL, '=' stay themselves).
    void exactTextRoundTripsEveryByte()
    {
        // Pairs every byte value with each of ten follower bytes, 5120 bytes in all, so each value
        // appears both before and after the others.
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            for (int c : {0x00, 0x0A, 0x3D, 0x40, 0x5D, 0x7F, 0x80, 0xA1, 0xFE, 0xFF})
                all += char(b), all += char(c);
        const std::string exact = Codepage::gbkToUtf8Exact(view(all));
        // Escapes are ordinary UTF-8 code points, so the exact text passes the validity check.
        QVERIFY(Codepage::isValidUtf8(exact));
        const auto back = Codepage::exactToGbk(exact);
        QVERIFY(back.has_value());
        QCOMPARE(bytes(*back), all);
        // utf8Decode sets cp and returns the number of bytes read at 'at'; every code point in the
        // escape range must be recognised by isByteEscape.
        for (std::size_t at = 0; at < exact.size();) {
            char32_t cp = 0;
            at += Codepage::utf8Decode(exact, at, cp);
            if (cp >= Codepage::ByteEscapeBase && cp <= Codepage::ByteEscapeBase + 0xFF)
                QVERIFY(Codepage::isByteEscape(cp));
        }
        // Escapes of low bytes are not taken back.
        QVERIFY(!Codepage::exactToGbk("\xF4\x8F\xB8\x8A").has_value());
    }

    void textGbkCannotHold_data()
    {
        QTest::addColumn<QByteArray>("utf8");
        QTest::addColumn<int>("gbkLength");
        // gbkLength still counts text GBK cannot hold: one per character GBK lacks (a plus the
        // emoji gives 2) and one per byte of invalid UTF-8 (the three bytes a, 0x80, b give 3).
        QTest::newRow("emoji") << QByteArray("a😀") << 2;
        // U+FFFD itself is a character GBK lacks, so it cannot be written.
        QTest::newRow("replacement character") << QByteArray("x" + Fffd) << 2;
        QTest::newRow("Korean") << QByteArray("한") << 1;
        QTest::newRow("private use area") << QByteArray("\xEE\x80\x80") << 1;
        QTest::newRow("invalid UTF-8") << QByteArray("a\x80"
                                                     "b")
                                       << 3;
        QTest::newRow("encoded surrogate") << QByteArray("\xED\xA0\x80") << 3;
        QTest::newRow("overlong slash") << QByteArray("\xC0\xAF") << 2;
    }
    void textGbkCannotHold()
    {
        QFETCH(QByteArray, utf8);
        QFETCH(int, gbkLength);
        QVERIFY(!Codepage::utf8ToGbk(view(utf8)).has_value());
        QVERIFY(!Codepage::gbkCanHold(view(utf8)));
        QCOMPARE(Codepage::gbkLength(view(utf8)), static_cast<std::size_t>(gbkLength));
    }

    // The parser steps through lines with gbkCharLength; the decoder must see
    // exactly the same characters, or a name compared as bytes would not be
    // the name the user sees.
    void everyTwoByteSequenceDecodesAsTheParserSplitsIt()
    {
        int pairs = 0;
        for (int lead = 0x80; lead <= 0xFF; ++lead) {
            for (int trail = 0; trail <= 0xFF; ++trail) {
                const char raw[2] = {static_cast<char>(lead), static_cast<char>(trail)};
                const std::string_view in(raw, 2);
                const std::string out = Codepage::gbkToUtf8(in);
                // Split as a pair: the output must be exactly one code point, and unless it is
                // U+FFFD it must encode back to the same two bytes.
                if (Codepage::gbkCharLength(in, 0) == 2) {
                    ++pairs;
                    char32_t cp = 0;
                    const std::size_t n = Codepage::utf8Decode(out, 0, cp);
                    QVERIFY2(n == out.size(), qPrintable(QString::asprintf("%02X %02X", lead, trail)));
                    if (cp != 0xFFFD) {
                        const auto back = Codepage::utf8ToGbk(out);
                        QVERIFY2(back && *back == std::string(in),
                                 qPrintable(QString::asprintf("%02X %02X", lead, trail)));
                    }
                } else {
                    // The lead stands alone: the output must end with the trail decoded on its own
                    // and be longer, so the lead produced something and did not eat the trail.
                    const std::string second = Codepage::gbkToUtf8(in.substr(1));
                    QVERIFY2(out.size() > second.size() &&
                                 out.compare(out.size() - second.size(), second.size(), second) == 0,
                             qPrintable(QString::asprintf("%02X %02X", lead, trail)));
                }
            }
        }
        // Pins the number of two-byte sequences gbkCharLength accepts, so any change to its ranges
        // fails here.
        QCOMPARE(pairs, 126 * 190);
    }

    void repairUtf8()
    {
        QCOMPARE(bytes(Codepage::repairUtf8("ok 球")), QByteArray("ok 球"));
        // A truncated three-byte sequence becomes one U+FFFD; FF and FE, never valid in UTF-8,
        // become one each.
        QCOMPARE(bytes(Codepage::repairUtf8("a\xE7\x90"
                                            "b")),
                 QByteArray("a" + Fffd + "b"));
        QCOMPARE(bytes(Codepage::repairUtf8("\xFF\xFE")), QByteArray(Fffd + Fffd));
        QVERIFY(Codepage::isValidUtf8("\xEF\xBF\xBD"));
        // F4 90 80 80 would decode above U+10FFFF, which UTF-8 does not allow.
        QVERIFY(!Codepage::isValidUtf8("\xF4\x90\x80\x80"));
    }
};

// Runs the slots without creating a QApplication, since no event loop is needed.
QTEST_APPLESS_MAIN(TestCodepage)
#include "tst_codepage.moc"
