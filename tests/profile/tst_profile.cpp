/*
 * Tests Profile's reader and editor on whole files held in memory, most of them GBK and some UTF-8
 * with a BOM or UTF-16LE. getString takes file bytes, section, key and a buffer size, and returns
 * a Value with found, shown text, exact text and GBK length. writeString sets a key or, given
 * std::nullopt, deletes it, and deleteSection drops a section. Each edit reports Unchanged,
 * Changed or Refused and fills its result string only on Changed; edit() checks this before it
 * reads written values back through getString.
 */
#include "profile/Codepage.h"
#include "profile/Profile.h"
#include "tests/support/GbkFile.h"

#include <QByteArray>
#include <QTest>

namespace {

// GBK bytes of a UTF-8 literal; the fixtures of these tests are GBK files.
constexpr auto G = &GbkFile::fixture;

// Views array bytes with the explicit size, so NUL bytes in fixtures (see Nul) stay part of the
// file.
std::string_view view(const QByteArray& b)
{
    return std::string_view(b.constData(), static_cast<std::size_t>(b.size()));
}

// Copies by size, keeping NUL and non-GBK bytes of results for a byte-exact comparison.
QByteArray bytes(const std::string& s)
{
    return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}

// A UTF-16LE file with its byte-order mark, of a UTF-8 literal.
QByteArray U16(const QByteArray& utf8)
{
    // Converts the UTF-8 literal to UTF-16LE code units; FF FE, the little-endian byte-order mark,
    // goes in front.
    const std::string u =
        Codepage::utf8ToUtf16le(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
    return QByteArray("\xFF\xFE") + QByteArray(u.data(), static_cast<qsizetype>(u.size()));
}

// UTF-8 byte-order mark; rows whose files start with it expect UTF-8 reading and writing.
const QByteArray Bom = "\xEF\xBB\xBF";
const QByteArray Fffd = "\xEF\xBF\xBD";
// Built from a count, since a QByteArray made from a C string stops at its first NUL.
const QByteArray Nul(1, '\0');

// Plain copy of Profile::Edit, so an outcome can travel in an int column of the data tables.
enum Outcome { Unchanged, Changed, Refused };

// Maps each Edit to its Outcome; Refused, and any value outside the three named ones, falls out of
// the switch to Refused.
Outcome outcomeOf(Profile::Edit e)
{
    switch (e) {
    case Profile::Edit::Unchanged:
        return Unchanged;
    case Profile::Edit::Changed:
        return Changed;
    case Profile::Edit::Refused:
        break;
    }
    return Refused;
}

} // namespace

class TestProfile : public QObject {
    Q_OBJECT

private slots:
    // Names with bytes that GBK cannot decode: two sections both read as
    // "罗\uFFFD德" (a lone 0xFF; the unassigned pair A2 A0). The exact text of
    // a listed name finds its own section and no other; the shown text finds
    // the first. A name with byte escapes is never written as a new name.
    void exactNamesFindTheirOwnBytes()
    {
        const QByteArray lone = G("罗") + "\xFF" + G("德");
        const QByteArray pair = G("罗") + "\xA2\xA0" + G("德");
        // Two sections both hold key k, and [list] holds the two names as values a and b, so
        // getString hands back their exact text.
        const QByteArray file = "[" + lone + "]\r\nk=1\r\n[" + pair + "]\r\nk=2\r\n[list]\r\na=" + lone +
                                "\r\nb=" + pair + "\r\n";
        // 144 is ample room; every value here is short, so no cut affects the checks.
        const Profile::Value a = Profile::getString(view(file), "list", "a", 144);
        const Profile::Value b = Profile::getString(view(file), "list", "b", 144);
        QCOMPARE(bytes(a.text), QByteArray("罗" + Fffd + "德"));
        QCOMPARE(bytes(b.text), bytes(a.text));
        // The shown texts are the same but the exact texts differ, because the escapes keep the
        // bytes that were replaced.
        QVERIFY(a.exact != b.exact);
        QCOMPARE(bytes(*Codepage::exactToGbk(a.exact)), lone);
        QCOMPARE(bytes(*Codepage::exactToGbk(b.exact)), pair);
        // Lookup by exact text reaches the section whose bytes match, not merely the first one
        // that shows the same.
        QCOMPARE(Profile::getString(view(file), a.exact, "k", 144).text, std::string("1"));
        QCOMPARE(Profile::getString(view(file), b.exact, "k", 144).text, std::string("2"));
        // By shown text the lookup lands on the first of the two sections, [lone], giving 1.
        QCOMPARE(Profile::getString(view(file), a.text, "k", 144).text, std::string("1"));
        // Without such bytes the exact text is the text.
        QCOMPARE(Profile::getString(view(file), a.exact, "k", 144).exact, std::string("1"));

        std::string result;
        // Deleting by b.exact removes [pair] and its k=2 only; [lone] and [list] keep their bytes,
        // raw ones included.
        QCOMPARE(Profile::deleteSection(view(file), b.exact, result), Profile::Edit::Changed);
        QCOMPARE(bytes(result), "[" + lone + "]\r\nk=1\r\n[list]\r\na=" + lone + "\r\nb=" + pair + "\r\n");
        // std::nullopt deletes key k of [pair] and leaves its header.
        QCOMPARE(Profile::writeString(view(file), b.exact, "k", std::nullopt, result),
                 Profile::Edit::Changed);
        QCOMPARE(bytes(result),
                 "[" + lone + "]\r\nk=1\r\n[" + pair + "]\r\n[list]\r\na=" + lone + "\r\nb=" + pair + "\r\n");
        // Overwriting by a.exact touches only the k of [lone]; k=2 in [pair] stays.
        QCOMPARE(Profile::writeString(view(file), a.exact, "k", "3", result), Profile::Edit::Changed);
        QCOMPARE(bytes(result), "[" + lone + "]\r\nk=3\r\n[" + pair + "]\r\nk=2\r\n[list]\r\na=" + lone +
                                    "\r\nb=" + pair + "\r\n");
        // No new section, key or value with those bytes.
        QCOMPARE(Profile::writeString(view(file), "x" + a.exact, "k", "v", result), Profile::Edit::Refused);
        // [list] exists but has no key equal to a.exact, so a new key would be needed.
        QCOMPARE(Profile::writeString(view(file), "list", a.exact, "v", result), Profile::Edit::Refused);
        // Key c is new, and its value would carry the escapes.
        QCOMPARE(Profile::writeString(view(file), "list", "c", a.exact, result), Profile::Edit::Refused);
    }

    // How a value is found and what comes back, row by row the rules the
    // Windows profile functions follow.
    void read_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("section");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QByteArray>("value");

        // Header shared by most rows; G turns each fixture into GBK bytes.
        const QByteArray s = "[s]\r\n";
        QTest::newRow("plain") << G(s + "k=v\r\n") << QByteArray("s") << QByteArray("k") << true
                               << QByteArray("v");
        QTest::newRow("missing key") << G(s + "j=v\r\n") << QByteArray("s") << QByteArray("k") << false
                                     << QByteArray();
        QTest::newRow("missing section")
            << G("[t]\r\nk=v\r\n") << QByteArray("s") << QByteArray("k") << false << QByteArray();
        // An empty file has no sections, so every lookup misses.
        QTest::newRow("empty file") << QByteArray() << QByteArray("s") << QByteArray("k") << false
                                    << QByteArray();

        // Line ends
        QTest::newRow("LF line ends")
            << G("[s]\nj=1\nk=v\n") << QByteArray("s") << QByteArray("k") << true << QByteArray("v");
        // A lone CR ends a line, as LF and CR LF do.
        QTest::newRow("CR line ends")
            << G("[s]\rj=1\rk=v\r") << QByteArray("s") << QByteArray("k") << true << QByteArray("v");
        // CR LF, LF and CR mixed in one file each end a line.
        QTest::newRow("mixed line ends")
            << G("[s]\r\nj=1\nk=v\rl=2") << QByteArray("s") << QByteArray("k") << true << QByteArray("v");
        // The last line needs no line end.
        QTest::newRow("no final line end")
            << G(s + "k=v") << QByteArray("s") << QByteArray("k") << true << QByteArray("v");

        // Blanks
        QTest::newRow("blanks around key, = and value") << G(s + " \t k \t= \t v w \t\r\n") << QByteArray("s")
                                                        << QByteArray("k") << true << QByteArray("v w");
        // Besides space and tab, vertical tab, form feed and 0x1A are trimmed from the ends of key
        // and value.
        QTest::newRow("vertical tab, form feed and ^Z are blanks")
            << G(s + "\vk\f=\x1Av\x1A\r\n") << QByteArray("s") << QByteArray("k") << true << QByteArray("v");
        QTest::newRow("inner blanks stay") << G(s + "k=inner  two  spaces\r\n") << QByteArray("s")
                                           << QByteArray("k") << true << QByteArray("inner  two  spaces");
        // Trimming touches only the ends, so "my key" keeps its inner blank and stays apart from
        // mykey.
        QTest::newRow("key with a blank is its own key")
            << G(s + "mykey=2\r\nmy key=1\r\n") << QByteArray("s") << QByteArray("my key") << true
            << QByteArray("1");
        // The requested names are trimmed the same way before comparison.
        QTest::newRow("caller's blanks around names are ignored")
            << G(s + "k=v\r\n") << QByteArray(" s ") << QByteArray("\tk\t") << true << QByteArray("v");
        // The GBK full-width space A1 A1 is not a blank, so it stays at both ends of the value.
        QTest::newRow("full-width space is no blank in a value")
            << G(s + "k=　v　\r\n") << QByteArray("s") << QByteArray("k") << true << QByteArray("　v　");
        // Untrimmed full-width spaces make the stored key differ from k, so nothing is found.
        QTest::newRow("full-width space around a key makes another key")
            << G(s + "　k　=1\r\n") << QByteArray("s") << QByteArray("k") << false << QByteArray();
        // Empty and blank-only lines are skipped, both before and inside a section.
        QTest::newRow("blank lines are ignored")
            << G("\r\n  \r\n[s]\r\n\r\n \t\r\nk=v\r\n") << QByteArray("s") << QByteArray("k") << true
            << QByteArray("v");

        // Entries
        QTest::newRow("empty value") << G(s + "k=\r\n") << QByteArray("s") << QByteArray("k") << true
                                     << QByteArray();
        // A value of blanks trims to empty but still counts as found.
        QTest::newRow("blank value") << G(s + "k=   \t \r\n") << QByteArray("s") << QByteArray("k") << true
                                     << QByteArray();
        // A line with no '=' defines no key, even if its text matches.
        QTest::newRow("line without = is no key")
            << G(s + "k\r\n") << QByteArray("s") << QByteArray("k") << false << QByteArray();
        // Only the first '=' separates key from value; later ones belong to the value.
        QTest::newRow("first = splits")
            << G(s + "a=b=c\r\n") << QByteArray("s") << QByteArray("a") << true << QByteArray("b=c");
        // x==y splits at the first '=', giving key x and value =y.
        QTest::newRow("value starting with =")
            << G(s + "x==y\r\n") << QByteArray("s") << QByteArray("x") << true << QByteArray("=y");

        // Headers
        QTest::newRow("blanks inside the brackets")
            << G("[ s1 ]\r\nk=v\r\n") << QByteArray("s1") << QByteArray("k") << true << QByteArray("v");
        // Leading blanks before '[' still make a header.
        QTest::newRow("header after blanks")
            << G("  [s]\r\nk=v\r\n") << QByteArray("s") << QByteArray("k") << true << QByteArray("v");
        // The name ends at the last ']' on the line, so [u]] names section u].
        QTest::newRow("name runs to the last ]")
            << G("[u]]\r\nk=v\r\n") << QByteArray("u]") << QByteArray("k") << true << QByteArray("v");
        QTest::newRow("inner ] is part of the name")
            << G("[v]x]\r\nk=v\r\n") << QByteArray("v]x") << QByteArray("k") << true << QByteArray("v");
        // Text after the last ']' is dropped, so "[t] trailing" names t.
        QTest::newRow("text after ] is ignored")
            << G("[t] trailing\r\nk=v\r\n") << QByteArray("t") << QByteArray("k") << true << QByteArray("v");
        // A line opening with '[' but lacking ']' is neither header nor entry, so [a] continues
        // past it and no section s exists.
        QTest::newRow("[ line without ] is ignored")
            << G("[a]\r\n[s\r\nk=v\r\n") << QByteArray("a") << QByteArray("k") << true << QByteArray("v");
        QTest::newRow("[ line without ] starts no section")
            << G("[a]\r\n[s\r\nk=v\r\n") << QByteArray("s") << QByteArray("k") << false << QByteArray();
        // A line starting with '[' is a header even with =v after it; it is not read as key [x].
        QTest::newRow("[x]=v is a header")
            << G("[a]\r\n[x]=v\r\nk=1\r\n") << QByteArray("x") << QByteArray("k") << true << QByteArray("1");
        // Since [x]=v starts a new section, k=1 belongs to x and not to a.
        QTest::newRow("[x]=v ends the section before it")
            << G("[a]\r\n[x]=v\r\nk=1\r\n") << QByteArray("a") << QByteArray("k") << false << QByteArray();

        // Comments
        QTest::newRow("; line is found by its name") << G(s + ";k=commented\r\n") << QByteArray("s")
                                                     << QByteArray(";k") << true << QByteArray("commented");
        // ';' and '#' have no special meaning at a line start; each such line is an entry whose
        // key includes the sign.
        QTest::newRow("# is no comment")
            << G(s + "#h2=x\r\n") << QByteArray("s") << QByteArray("#h2") << true << QByteArray("x");
        // A ';' after the '=' is kept as value text.
        QTest::newRow("; inside a value is part of it")
            << G(s + "k=real ; not a comment\r\n") << QByteArray("s") << QByteArray("k") << true
            << QByteArray("real ; not a comment");
        // ";[t]" is not a header, so k=v still belongs to [s].
        QTest::newRow(";[t] is no header")
            << G(s + ";[t]\r\nk=v\r\n") << QByteArray("s") << QByteArray("k") << true << QByteArray("v");

        // Lines before the first section, NUL bytes, duplicates
        QTest::newRow("lines before the first section")
            << G("k=pre\r\n[s]\r\nk=v\r\n") << QByteArray("") << QByteArray("k") << true << QByteArray("pre");
        // A NUL byte ends the value at 1, and the rest of that line is ignored.
        QTest::newRow("NUL ends the value") << G(s + "k=1") + Nul + G("x\r\nj=2\r\n") << QByteArray("s")
                                            << QByteArray("k") << true << QByteArray("1");
        // Reading resumes at the next line end, so j after the NUL is still found.
        QTest::newRow("lines after a NUL are read")
            << G(s + "k=1") + Nul + G("x\r\nj=2\r\n") << QByteArray("s") << QByteArray("j") << true
            << QByteArray("2");
        // "[s" followed by a NUL is no header, so section a runs on and holds k.
        QTest::newRow("NUL before ] spoils the header")
            << G("[a]\r\n[s") + Nul + G("]\r\nk=v\r\n") << QByteArray("a") << QByteArray("k") << true
            << QByteArray("v");
        // The second [s] is never searched, so b=2 under it is not found.
        QTest::newRow("only the first copy of a section is searched")
            << G("[s]\r\na=1\r\n[t]\r\n[s]\r\nb=2\r\n") << QByteArray("s") << QByteArray("b") << false
            << QByteArray();
        // The first of duplicate keys wins.
        QTest::newRow("first of duplicate keys")
            << G(s + "k=1\r\nk=2\r\n") << QByteArray("s") << QByteArray("k") << true << QByteArray("1");
        // [S] and [s] are one section once case is folded, and the first copy supplies k.
        QTest::newRow("case duplicates: first wins") << G("[S]\r\nk=1\r\n[s]\r\nk=2\r\n") << QByteArray("s")
                                                     << QByteArray("k") << true << QByteArray("1");

        // Names: case and GBK
        QTest::newRow("ASCII case is ignored") << G("[MySection]\r\nMyKey=v\r\n") << QByteArray("mysection")
                                               << QByteArray("MYKEY") << true << QByteArray("v");
        // 丄 and 乤 are 81 41 and 81 61, trail bytes equal to ASCII A and a; case folding must skip
        // trail bytes or the two would match.
        QTest::newRow("section 丄 is not 乤") << G("[丄]\r\nk=1\r\n[乤]\r\nk=2\r\n") << QByteArray("乤")
                                              << QByteArray("k") << true << QByteArray("2");
        QTest::newRow("key 丄 is not 乤")
            << G(s + "乤=2\r\n") << QByteArray("s") << QByteArray("丄") << false << QByteArray();
        QTest::newRow("key 乤 found among 丄")
            << G(s + "丄=1\r\n乤=2\r\n") << QByteArray("s") << QByteArray("乤") << true << QByteArray("2");
        // 乚 is 81 5D, whose trail is ']'; the header still ends at the real closing bracket.
        QTest::newRow("trail byte ] in a header")
            << G("[乚]\r\nk=v\r\n") << QByteArray("乚") << QByteArray("k") << true << QByteArray("v");
        // In [乚]] the last ']' closes, so the name is 乚].
        QTest::newRow("trail byte ] before the last ]")
            << G("[乚]]\r\nk=v\r\n") << QByteArray("乚]") << QByteArray("k") << true << QByteArray("v");
        // The ']' inside 乚 closes no header, so "[x乚" is no header and k stays in a.
        QTest::newRow("trail byte ] closes no header")
            << G("[a]\r\n[x乚\r\nk=v\r\n") << QByteArray("a") << QByteArray("k") << true << QByteArray("v");
        QTest::newRow("trail byte ] inside a value") << G("[乚乚]\r\n乚=乚]乚\r\n") << QByteArray("乚乚")
                                                     << QByteArray("乚") << true << QByteArray("乚]乚");
        // Case folding covers ASCII only; full-width Latin, Greek and Cyrillic letters are
        // compared as stored.
        QTest::newRow("full-width Latin is not folded")
            << G("[ＡＢＣ]\r\nk=1\r\n") << QByteArray("ａｂｃ") << QByteArray("k") << false << QByteArray();
        QTest::newRow("Greek is not folded")
            << G("[ΑΒΓ]\r\nk=1\r\n") << QByteArray("αβγ") << QByteArray("k") << false << QByteArray();
        QTest::newRow("Cyrillic is not folded")
            << G("[АБВ]\r\nk=1\r\n") << QByteArray("абв") << QByteArray("k") << false << QByteArray();

        // Encodings
        QTest::newRow("UTF-8 file with BOM")
            << Bom + "[球队]\r\n键=值\r\n"
            << QByteArray("球队") << QByteArray("键") << true << QByteArray("值");
        // A UTF-16 file can hold characters GBK lacks; the emoji comes back as UTF-8.
        QTest::newRow("UTF-16 file") << U16("[球队]\r\n键=值😀\r\n") << QByteArray("球队") << QByteArray("键")
                                     << true << QByteArray("值😀");
        // After the UTF-16 text of "k=a", raw bytes 00 D8 form the unit 0xD800, a high surrogate
        // with no low one after it, and mid(2) drops the second BOM; the lone unit reads as
        // U+FFFD.
        QTest::newRow("UTF-16 file with an unpaired surrogate")
            << U16("[s]\r\nk=a") + QByteArray("\x00\xD8", 2) + U16("b").mid(2) << QByteArray("s")
            << QByteArray("k") << true << QByteArray("a" + Fffd + "b");
        // Without a BOM at the start the file is GBK: EF BB decodes as 锘, and the trailing BF, a
        // lead byte at the end, as U+FFFD.
        QTest::newRow("BOM bytes of a GBK file are no BOM")
            << G("[s]\r\nk=") + Bom << QByteArray("s") << QByteArray("k") << true << QByteArray("锘" + Fffd);
        QTest::newRow("byte that is not GBK reads as U+FFFD")
            << G(s + "k=a") + "\xFF" + G("b\r\n") << QByteArray("s") << QByteArray("k") << true
            << QByteArray("a" + Fffd + "b");
        // A name holding an undecodable byte is found by its decoded text, with ASCII case still
        // ignored (X against x).
        QTest::newRow("name with a byte that is not GBK, by its decoded name")
            << QByteArray("[x\xFF]\r\nk=v\r\n") << QByteArray("X" + Fffd) << QByteArray("k") << true
            << QByteArray("v");
        // In a UTF-8 file a truncated sequence also decodes to U+FFFD.
        QTest::newRow("invalid UTF-8 in a BOM file reads as U+FFFD")
            << Bom + "[s]\r\nk=a\xE7\x90\r\n"
            << QByteArray("s") << QByteArray("k") << true << QByteArray("a" + Fffd);
    }
    void read()
    {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, section);
        QFETCH(QByteArray, key);
        QFETCH(bool, found);
        QFETCH(QByteArray, value);
        // 144 is the buffer size; every value read here is shorter, so nothing is cut.
        const Profile::Value got = Profile::getString(view(file), view(section), view(key), 144);
        QCOMPARE(got.found, found);
        QCOMPARE(bytes(got.text), value);
        // length is the GBK byte count of the text, whatever encoding the file uses.
        QCOMPARE(got.length, Codepage::gbkLength(got.text));
    }

    // Quotes around a value, the table of the Windows functions.
    void quotes_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("double quotes") << QByteArray("\"abc\"") << QByteArray("abc");
        QTest::newRow("single quotes") << QByteArray("'abc'") << QByteArray("abc");
        // Blanks outside the quotes are trimmed first, then the quotes come off.
        QTest::newRow("quotes within blanks") << QByteArray(" \"abc\" ") << QByteArray("abc");
        QTest::newRow("blanks within quotes stay") << QByteArray("\" abc \"") << QByteArray(" abc ");
        // Only the outer pair is removed; quotes inside remain.
        QTest::newRow("inner quote stays") << QByteArray("\"a\"b\"") << QByteArray("a\"b");
        QTest::newRow("doubled quotes lose one pair") << QByteArray("\"\"abc\"\"") << QByteArray("\"abc\"");
        QTest::newRow("quoted blanks") << QByteArray("\"  \"") << QByteArray("  ");
        QTest::newRow("empty double quotes") << QByteArray("\"\"") << QByteArray();
        QTest::newRow("empty single quotes") << QByteArray("''") << QByteArray();
        // The opening and closing quotes must be the same character, or nothing is stripped.
        QTest::newRow("mismatched quotes") << QByteArray("\"abc'") << QByteArray("\"abc'");
        QTest::newRow("opening quote only") << QByteArray("\"abc") << QByteArray("\"abc");
        QTest::newRow("closing quote only") << QByteArray("abc\"") << QByteArray("abc\"");
        QTest::newRow("one quote") << QByteArray("\"") << QByteArray("\"");
        QTest::newRow("quotes inside") << QByteArray("a\"b\"c") << QByteArray("a\"b\"c");
        // Quotes around GBK text come off as they do around ASCII.
        QTest::newRow("quoted GBK") << G("\"球队\"") << QByteArray("球队");
    }
    void quotes()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QByteArray, value);
        // stored is appended raw; only the quoted GBK row is already GBK, and the other rows are
        // ASCII, which is the same in both encodings.
        const QByteArray file = G("[s]\r\n") + "k=" + stored + "\r\n";
        const Profile::Value got = Profile::getString(view(file), "s", "k", 144);
        QVERIFY(got.found);
        QCOMPARE(bytes(got.text), value);
        // length counts the GBK bytes of the unquoted value, e.g. 4 for 球队.
        QCOMPARE(got.length, static_cast<std::size_t>(G(value).size()));
    }

    // The cut of a value to the reader's buffer, counted in GBK bytes.
    void cut_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("bufferSize");
        QTest::addColumn<QByteArray>("value");

        // Every row's value follows k= in section s; rows differ only in value and buffer size.
        const QByteArray s = "[s]\r\nk=";
        const QByteArray a141(141, 'a'), a142(142, 'a'), a143(143, 'a');
        // A buffer of 144 holds at most 143 bytes of value, as every row with 144 shows.
        QTest::newRow("143 bytes come back whole") << s + a143 << 144 << a143;
        QTest::newRow("144 bytes are cut to 143") << s + a143 + "b" << 144 << a143;
        QTest::newRow("200 bytes are cut to 143") << s + QByteArray(200, 'x') << 144 << QByteArray(143, 'x');
        // 141 ASCII bytes plus the two bytes of 中 make 143, which fits.
        QTest::newRow("GBK character ending at byte 143") << s + a141 + G("中") << 144 << a141 + "中";
        // 142 plus 2 would be 144, so 中 is dropped whole rather than split.
        QTest::newRow("GBK character straddling 143 and 144 is left out")
            << s + a142 + G("中") << 144 << a142;
        // 72 two-byte characters are 144 bytes; 71 of them, 142 bytes, fit.
        QTest::newRow("72 GBK characters give 71")
            << s + G(QByteArray("中").repeated(72)) << 144 << QByteArray("中").repeated(71);
        // 乚 ends with a ']' byte, and the cut still drops both of its bytes.
        QTest::newRow("trail byte ] at the cut") << s + a142 + G("乚") << 144 << a142;
        // The 0xFF byte counts as one byte, reaching 143, and comes back as U+FFFD; b is cut.
        QTest::newRow("byte that is not GBK counts one") << s + a142 + "\xFF" + "b" << 144 << a142 + Fffd;
        // A buffer of 1 leaves room for no bytes, and a buffer of 0 gives the same empty text.
        QTest::newRow("buffer of one") << s + "abc" << 1 << QByteArray();
        QTest::newRow("buffer of none") << s + "abc" << 0 << QByteArray();
        // Quotes do not count: 145 stored bytes give 143 characters back whole.
        QTest::newRow("quoted 143 characters come back whole") << s + "\"" + a143 + "\"" << 144 << a143;
        // The opening quote is dropped and the 143 bytes after it are kept; b and the closing
        // quote fall past the cut.
        QTest::newRow("quoted 144 characters are cut after the opening quote")
            << s + "\"" + a143 + "b\"" << 144 << a143;
        // The UTF-8 value is counted in GBK bytes: 中 is 3 bytes in UTF-8 but 2 in GBK, so 71 fit,
        // as in the GBK row.
        QTest::newRow("UTF-8 file is cut in GBK bytes")
            << Bom + s + QByteArray("中").repeated(72) << 144 << QByteArray("中").repeated(71);
        // 😀 has no GBK form but counts as one byte, so 142 + 1 = 143 and x is cut.
        QTest::newRow("UTF-8 file: a character GBK lacks counts one")
            << Bom + s + a142 + "😀x" << 144 << a142 + "😀";
    }
    void cut()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, bufferSize);
        QFETCH(QByteArray, value);
        // The buffer size comes straight from the row, 0 and 1 included.
        const Profile::Value got =
            Profile::getString(view(file), "s", "k", static_cast<std::size_t>(bufferSize));
        QVERIFY(got.found);
        QCOMPARE(bytes(got.text), value);
        QCOMPARE(got.length, Codepage::gbkLength(got.text));
        // The length must stay below the buffer size; max makes a zero buffer demand length 0, as
        // a buffer of one does.
        QVERIFY(got.length < static_cast<std::size_t>(std::max(bufferSize, 1)));
    }

    // Every change, compared as whole file bytes.
    void edit_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QByteArray>("section");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QByteArray>("after");

        // Operation names that edit() dispatches on.
        const QString W = "write", DK = "deleteKey", DS = "deleteSection";
        // Empty array, standing for no file, no key for deleteSection, or no value for deletes.
        const QByteArray none;

        // New files, sections and keys
        QTest::newRow("new file") << none << W << QByteArray("s") << QByteArray("k") << QByteArray("v")
                                  << int(Changed) << G("[s]\r\nk=v\r\n");
        // With no BOM the new file is GBK, so names and value are written as GBK bytes.
        QTest::newRow("new GBK file")
            << none << W << QByteArray("所有球队") << QByteArray("球队0") << QByteArray("【无所属球队】")
            << int(Changed) << G("[所有球队]\r\n球队0=【无所属球队】\r\n");
        // A new section is appended after the last line, with no blank line before it.
        QTest::newRow("new section at the end, no blank line")
            << G("[a]\r\nx=1\r\n") << W << QByteArray("b") << QByteArray("y") << QByteArray("2")
            << int(Changed) << G("[a]\r\nx=1\r\n[b]\r\ny=2\r\n");
        // The missing line end after x=1 is added first, as CR LF.
        QTest::newRow("new section after a missing final line end")
            << G("[a]\r\nx=1") << W << QByteArray("b") << QByteArray("y") << QByteArray("2") << int(Changed)
            << G("[a]\r\nx=1\r\n[b]\r\ny=2\r\n");
        // Blank lines at the end stay, and the new section follows them.
        QTest::newRow("new section after trailing blank lines")
            << G("[a]\r\nx=1\r\n\r\n") << W << QByteArray("b") << QByteArray("y") << QByteArray("2")
            << int(Changed) << G("[a]\r\nx=1\r\n\r\n[b]\r\ny=2\r\n");
        // A new key goes after the section's last non-blank line, ahead of the blank lines before
        // the next header.
        QTest::newRow("new key where another section follows")
            << G("[a]\r\nx=1\r\n\r\n[b]\r\ny=2\r\n") << W << QByteArray("a") << QByteArray("z")
            << QByteArray("3") << int(Changed) << G("[a]\r\nx=1\r\nz=3\r\n\r\n[b]\r\ny=2\r\n");
        // A comment line counts as section content, so the key goes after it.
        QTest::newRow("new key after the section's trailing comment")
            << G("[a]\r\nx=1\r\n; note\r\n[b]\r\n") << W << QByteArray("a") << QByteArray("z")
            << QByteArray("3") << int(Changed) << G("[a]\r\nx=1\r\n; note\r\nz=3\r\n[b]\r\n");
        QTest::newRow("new key in a section of its header only")
            << G("[a]\r\n[b]\r\n") << W << QByteArray("a") << QByteArray("z") << QByteArray("3")
            << int(Changed) << G("[a]\r\nz=3\r\n[b]\r\n");
        // Appending after a line without a line end first closes it with CR LF.
        QTest::newRow("new key after a last line without line end")
            << G("[a]\r\nx=1") << W << QByteArray("a") << QByteArray("z") << QByteArray("3") << int(Changed)
            << G("[a]\r\nx=1\r\nz=3\r\n");
        QTest::newRow("new key after a header without line end")
            << G("[a]") << W << QByteArray("a") << QByteArray("z") << QByteArray("3") << int(Changed)
            << G("[a]\r\nz=3\r\n");
        // The added line ends in CR LF even where the file uses LF; existing lines keep theirs.
        QTest::newRow("new key in an LF file ends in CR LF")
            << G("[a]\nx=1\n") << W << QByteArray("a") << QByteArray("z") << QByteArray("3") << int(Changed)
            << G("[a]\nx=1\nz=3\r\n");
        // [A] is another copy of a once case is folded, and the key goes into the first copy.
        QTest::newRow("new key goes to the first copy of a section")
            << G("[a]\r\nx=1\r\n[b]\r\n[A]\r\n") << W << QByteArray("a") << QByteArray("y") << QByteArray("2")
            << int(Changed) << G("[a]\r\nx=1\r\ny=2\r\n[b]\r\n[A]\r\n");
        // An empty value is written as "k=" and still reads as found.
        QTest::newRow("empty value writes key=") << G("[a]\r\n") << W << QByteArray("a") << QByteArray("k")
                                                 << QByteArray() << int(Changed) << G("[a]\r\nk=\r\n");
        // Blanks around section, key and value are trimmed before writing; the inner blank of "v
        // w" stays.
        QTest::newRow("names and value are written trimmed")
            << none << W << QByteArray("  b  ") << QByteArray("\tk ") << QByteArray("  v w  ") << int(Changed)
            << G("[b]\r\nk=v w\r\n");

        // Overwrites
        QTest::newRow("overwrite keeps place and spelling")
            << G("[MySection]\r\n  MyKey = old  \r\nb=2\r\n") << W << QByteArray("MYSECTION")
            << QByteArray("mykey") << QByteArray("new") << int(Changed)
            << G("[MySection]\r\nMyKey=new\r\nb=2\r\n");
        // An overwrite rewrites the line as key=value, so the old quotes disappear.
        QTest::newRow("overwrite drops old quotes")
            << G("[a]\r\nx=\"old\"\r\n") << W << QByteArray("a") << QByteArray("x") << QByteArray("new")
            << int(Changed) << G("[a]\r\nx=new\r\n");
        // The rewritten line keeps its own LF, and the last line stays without a line end.
        QTest::newRow("overwrite keeps the line's LF")
            << G("[a]\nx=1\ny=2") << W << QByteArray("a") << QByteArray("x") << QByteArray("9")
            << int(Changed) << G("[a]\nx=9\ny=2");
        QTest::newRow("overwrite of a last line without line end")
            << G("[a]\r\nx=1") << W << QByteArray("a") << QByteArray("x") << QByteArray("9") << int(Changed)
            << G("[a]\r\nx=9");
        // The line is rewritten up to its line end, so the NUL and "junk" are dropped and the CR
        // LF stays.
        QTest::newRow("overwrite drops what follows a NUL")
            << G("[a]\r\nx=1") + Nul + G("junk\r\n") << W << QByteArray("a") << QByteArray("x")
            << QByteArray("9") << int(Changed) << G("[a]\r\nx=9\r\n");
        // Only the first duplicate changes, since reads find only that one.
        QTest::newRow("overwrite of the first duplicate key")
            << G("[a]\r\nx=1\r\nx=2\r\n") << W << QByteArray("a") << QByteArray("x") << QByteArray("9")
            << int(Changed) << G("[a]\r\nx=9\r\nx=2\r\n");
        // A key starting with ';' is written like any other.
        QTest::newRow("overwrite a ; key found by its name")
            << G("[a]\r\n;k=1\r\n") << W << QByteArray("a") << QByteArray(";k") << QByteArray("2")
            << int(Changed) << G("[a]\r\n;k=2\r\n");
        // The stored value reads as 1 once trimmed, so writing 1 is Unchanged, the blanks stay,
        // and result stays empty.
        QTest::newRow("same value again changes nothing")
            << G("[a]\r\n x = 1 \r\n") << W << QByteArray("a") << QByteArray("x") << QByteArray("1")
            << int(Unchanged) << QByteArray();
        // Both values are compared after trimming, and the names match without case.
        QTest::newRow("same value with blanks changes nothing")
            << G("[a]\r\nx=1\r\n") << W << QByteArray("A") << QByteArray("X") << QByteArray("  1 ")
            << int(Unchanged) << QByteArray();
        // The new value is compared as it would read back: quoted "1" reads as 1, the same as the
        // stored value.
        QTest::newRow("same quoted value changes nothing")
            << G("[a]\r\nx=\"1\"\r\n") << W << QByteArray("a") << QByteArray("x") << QByteArray("\"1\"")
            << int(Unchanged) << QByteArray();
        // Values are compared with case, so ABC replaces abc.
        QTest::newRow("other case of a value is a change")
            << G("[a]\r\nx=abc\r\n") << W << QByteArray("a") << QByteArray("x") << QByteArray("ABC")
            << int(Changed) << G("[a]\r\nx=ABC\r\n");

        // Untouched lines keep their bytes
        const QByteArray odd =
            G(";header\r\nNAME：someone\r\n\r\n[a]\r\n  x = 1  \r\n; comment\r\n\r\ny\t=\t2\n"
              "noeq\r\n\x1A\r\nbad=") +
            "\xFF\x81" + G("\r\n\r\n[b]\r\n z=3");
        // Only y's line is rewritten (its tabs go, its LF stays); every other byte is kept.
        QTest::newRow("untouched lines keep their bytes: overwrite")
            << odd << W << QByteArray("a") << QByteArray("y") << QByteArray("20") << int(Changed)
            << G(";header\r\nNAME：someone\r\n\r\n[a]\r\n  x = 1  \r\n; comment\r\n\r\ny=20\n"
                 "noeq\r\n\x1A\r\nbad=") +
                   "\xFF\x81" + G("\r\n\r\n[b]\r\n z=3");
        // The new key lands after "bad=" with its raw bytes, before the blank line that precedes
        // [b].
        QTest::newRow("untouched lines keep their bytes: new key")
            << odd << W << QByteArray("a") << QByteArray("w") << QByteArray("4") << int(Changed)
            << G(";header\r\nNAME：someone\r\n\r\n[a]\r\n  x = 1  \r\n; comment\r\n\r\ny\t=\t2\n"
                 "noeq\r\n\x1A\r\nbad=") +
                   "\xFF\x81" + G("\r\nw=4\r\n\r\n[b]\r\n z=3");
        // The new section goes after z=3, which first gets a CR LF.
        QTest::newRow("untouched lines keep their bytes: new section")
            << odd << W << QByteArray("c") << QByteArray("w") << QByteArray("4") << int(Changed)
            << odd + G("\r\n[c]\r\nw=4\r\n");

        // Deletes
        QTest::newRow("delete a key") << G("[a]\r\nx=1\r\ny=2\r\n") << DK << QByteArray("a")
                                      << QByteArray("x") << none << int(Changed) << G("[a]\r\ny=2\r\n");
        // Key names match without case; removing the only key leaves [a] and [b] in place.
        QTest::newRow("delete the last key leaves the header")
            << G("[a]\r\nx=1\r\n[b]") << DK << QByteArray("a") << QByteArray("X") << none << int(Changed)
            << G("[a]\r\n[b]");
        // Deleting the last line removes only that line; the CR LF ending y=2 stays.
        QTest::newRow("delete a last line without line end")
            << G("[a]\r\ny=2\r\nx=1") << DK << QByteArray("a") << QByteArray("x") << none << int(Changed)
            << G("[a]\r\ny=2\r\n");
        // Each delete removes only the first copy of a key.
        QTest::newRow("delete peels duplicate keys one by one")
            << G("[a]\r\nx=1\r\nx=2\r\n") << DK << QByteArray("a") << QByteArray("x") << none << int(Changed)
            << G("[a]\r\nx=2\r\n");
        // A missing key, section or file gives Unchanged and no result bytes.
        QTest::newRow("delete a key that is missing")
            << G("[a]\r\ny=2\r\n") << DK << QByteArray("a") << QByteArray("x") << none << int(Unchanged)
            << QByteArray();
        QTest::newRow("delete a key of a missing section")
            << G("[a]\r\nx=2\r\n") << DK << QByteArray("b") << QByteArray("x") << none << int(Unchanged)
            << QByteArray();
        QTest::newRow("delete from an empty file")
            << none << DK << QByteArray("a") << QByteArray("x") << none << int(Unchanged) << QByteArray();
        // A section goes with its header, comments, entries and blank lines, up to the next
        // header.
        QTest::newRow("delete a section with its comments and blank lines")
            << G("[a]\r\nx=1\r\n[b]\r\n; c\r\ny=2\r\n\r\n[c]\r\nz=3\r\n") << DS << QByteArray("B") << none
            << none << int(Changed) << G("[a]\r\nx=1\r\n[c]\r\nz=3\r\n");
        // Only the first copy is deleted, and the second [a] remains.
        QTest::newRow("delete the first copy of a section")
            << G("[a]\r\nx=1\r\n[a]\r\ny=2\r\n") << DS << QByteArray("a") << none << none << int(Changed)
            << G("[a]\r\ny=2\r\n");
        // Deleting the last section also removes its last line, which has no line end.
        QTest::newRow("delete the last section") << G("[a]\r\nx=1\r\n[b]\r\ny=2") << DS << QByteArray("b")
                                                 << none << none << int(Changed) << G("[a]\r\nx=1\r\n");
        QTest::newRow("delete a missing section")
            << G("[a]\r\nx=1\r\n") << DS << QByteArray("b") << none << none << int(Unchanged) << QByteArray();
        // The undecodable byte 0xFF shows as U+FFFD, and that shown name selects the section for
        // deletion.
        QTest::newRow("delete a section named by a U+FFFD")
            << QByteArray("[a]\r\n[\xFF]\r\nk=1\r\n") << DS << QByteArray(Fffd) << none << none
            << int(Changed) << QByteArray("[a]\r\n");

        // GBK names
        QTest::newRow("write into [乚]") << G("[乚]\r\n乚=1\r\n") << W << QByteArray("乚") << QByteArray("乚")
                                         << QByteArray("2") << int(Changed) << G("[乚]\r\n乚=2\r\n");
        // The trail byte ']' is written as part of the name, and the header reads back as 乚.
        QTest::newRow("new section [乚] reads back")
            << G("[a]\r\n") << W << QByteArray("乚") << QByteArray("k") << QByteArray("v") << int(Changed)
            << G("[a]\r\n[乚]\r\nk=v\r\n");
        // Since 乤 does not match 丄, a new section is added.
        QTest::newRow("section 乤 is not 丄")
            << G("[丄]\r\nk=1\r\n") << W << QByteArray("乤") << QByteArray("k") << QByteArray("2")
            << int(Changed) << G("[丄]\r\nk=1\r\n[乤]\r\nk=2\r\n");
        QTest::newRow("key 乤 is not 丄") << G("[s]\r\n丄=1\r\n") << W << QByteArray("s") << QByteArray("乤")
                                          << QByteArray("2") << int(Changed) << G("[s]\r\n丄=1\r\n乤=2\r\n");
        QTest::newRow("delete key 乤 leaves 丄")
            << G("[s]\r\n丄=1\r\n乤=2\r\n") << DK << QByteArray("s") << QByteArray("乤") << none
            << int(Changed) << G("[s]\r\n丄=1\r\n");
        // A name containing ']' is written inside brackets as given, and reading to the last ']'
        // gives it back.
        QTest::newRow("section a]b") << none << W << QByteArray("a]b") << QByteArray("k") << QByteArray("v")
                                     << int(Changed) << G("[a]b]\r\nk=v\r\n");
        QTest::newRow("section a]b found again")
            << G("[a]b]\r\nk=v\r\n") << W << QByteArray("a]b") << QByteArray("k") << QByteArray("w")
            << int(Changed) << G("[a]b]\r\nk=w\r\n");
        // [c] is written inside brackets as [[c]] and read back by the last-']' rule.
        QTest::newRow("section [c]") << none << W << QByteArray("[c]") << QByteArray("k") << QByteArray("v")
                                     << int(Changed) << G("[[c]]\r\nk=v\r\n");
        // Found through its shown name, the header keeps its raw 0xFF byte; only the value of k
        // changes.
        QTest::newRow("section matched by a U+FFFD keeps its bytes")
            << QByteArray("[x\xFF]\r\nk=1\r\n") << W << QByteArray("x" + Fffd) << QByteArray("k")
            << QByteArray("2") << int(Changed) << QByteArray("[x\xFF]\r\nk=2\r\n");

        // Encodings
        QTest::newRow("UTF-8 file stays UTF-8")
            << Bom + "[a]\r\n"
            << W << QByteArray("球队") << QByteArray("键") << QByteArray("值") << int(Changed)
            << Bom + "[a]\r\n[球队]\r\n键=值\r\n";
        // A BOM with no content still makes the file UTF-8.
        QTest::newRow("file of a BOM alone") << Bom << W << QByteArray("s") << QByteArray("k")
                                             << QByteArray("v") << int(Changed) << Bom + "[s]\r\nk=v\r\n";
        // Unlike a GBK file (see the refused emoji row), a UTF-8 file takes the emoji.
        QTest::newRow("UTF-8 file takes what GBK lacks")
            << Bom << W << QByteArray("s") << QByteArray("k") << QByteArray("😀") << int(Changed)
            << Bom + "[s]\r\nk=😀\r\n";

        // The whole file is written back in UTF-16LE with its BOM.
        QTest::newRow("UTF-16 file stays UTF-16")
            << U16("[a]\r\nx=1\r\n[b]\r\n") << W << QByteArray("a") << QByteArray("键") << QByteArray("值")
            << int(Changed) << U16("[a]\r\nx=1\r\n键=值\r\n[b]\r\n");
        // A UTF-16 BOM alone makes the new content UTF-16.
        QTest::newRow("file of a UTF-16 BOM alone")
            << QByteArray("\xFF\xFE") << W << QByteArray("s") << QByteArray("k") << QByteArray("v")
            << int(Changed) << U16("[s]\r\nk=v\r\n");
        QTest::newRow("UTF-16 section deleted")
            << U16("[a]\r\nx=1\r\n[b]\r\ny=2\r\n") << DS << QByteArray("A") << none << none << int(Changed)
            << U16("[b]\r\ny=2\r\n");
        // The lone surrogate could not be converted back, so the edit is Refused even though the
        // change is elsewhere.
        QTest::newRow("UTF-16 file that would not convert back is not changed")
            << U16("[s]\r\nk=") + QByteArray("\x00\xD8", 2) << W << QByteArray("s") << QByteArray("j")
            << QByteArray("1") << int(Refused) << QByteArray();

        // Refused
        QTest::newRow("CR in a value") << G("[a]\r\n") << W << QByteArray("a") << QByteArray("k")
                                       << QByteArray("x\r[b]") << int(Refused) << QByteArray();
        // Any CR, LF or NUL in a name or value is refused, since each would split or end the
        // written line.
        QTest::newRow("LF in a value") << G("[a]\r\n") << W << QByteArray("a") << QByteArray("k")
                                       << QByteArray("line1\nline2=2") << int(Refused) << QByteArray();
        QTest::newRow("NUL in a value") << G("[a]\r\n") << W << QByteArray("a") << QByteArray("k")
                                        << QByteArray("x") + Nul + "y" << int(Refused) << QByteArray();
        QTest::newRow("LF in a key") << G("[a]\r\n") << W << QByteArray("a") << QByteArray("k\n[b]")
                                     << QByteArray("1") << int(Refused) << QByteArray();
        QTest::newRow("CR in a section") << G("[a]\r\n") << W << QByteArray("a\r[b]") << QByteArray("k")
                                         << QByteArray("1") << int(Refused) << QByteArray();
        QTest::newRow("NUL in a section")
            << G("[a]\r\n") << DS << QByteArray("a") + Nul << none << none << int(Refused) << QByteArray();
        QTest::newRow("CR in a key to delete") << G("[a]\r\nk=1\r\n") << DK << QByteArray("a")
                                               << QByteArray("k\r") << none << int(Refused) << QByteArray();
        // An empty section name is refused, even though lines before the first header read as
        // section "".
        QTest::newRow("empty section") << G("k=1\r\n") << W << QByteArray() << QByteArray("k")
                                       << QByteArray("2") << int(Refused) << QByteArray();
        // Names are trimmed first, so a blank name counts as empty.
        QTest::newRow("blank section")
            << G("[a]\r\n") << DS << QByteArray(" \t") << none << none << int(Refused) << QByteArray();
        QTest::newRow("empty key") << G("[a]\r\n") << W << QByteArray("a") << QByteArray(" ")
                                   << QByteArray("v") << int(Refused) << QByteArray();
        // A key holding '=' would split at that '=' when read back.
        QTest::newRow("key with =") << G("[a]\r\nk=1\r\n") << W << QByteArray("a") << QByteArray("k=1")
                                    << QByteArray("v") << int(Refused) << QByteArray();
        // A key line starting with '[' would read as a header.
        QTest::newRow("key starting with [") << G("[a]\r\n") << W << QByteArray("a") << QByteArray("[x]")
                                             << QByteArray("v") << int(Refused) << QByteArray();
        // GBK files refuse values, sections and keys that GBK cannot hold.
        QTest::newRow("value GBK cannot hold")
            << G("[a]\r\nk=1\r\n") << W << QByteArray("a") << QByteArray("k") << QByteArray("😀")
            << int(Refused) << QByteArray();
        QTest::newRow("new section GBK cannot hold")
            << G("[a]\r\n") << W << QByteArray("한") << QByteArray("k") << QByteArray("1") << int(Refused)
            << QByteArray();
        QTest::newRow("new key GBK cannot hold") << G("[a]\r\n") << W << QByteArray("a") << QByteArray("한")
                                                 << QByteArray("1") << int(Refused) << QByteArray();
        // The file's 0xFF already reads as U+FFFD, so writing U+FFFD is Unchanged, not Refused.
        QTest::newRow("value of U+FFFD the file already holds")
            << QByteArray("[a]\r\nk=\xFF\r\n") << W << QByteArray("a") << QByteArray("k") << QByteArray(Fffd)
            << int(Unchanged) << QByteArray();
    }
    void edit()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, operation);
        QFETCH(QByteArray, section);
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, value);
        QFETCH(int, outcome);
        QFETCH(QByteArray, after);

        std::string result;
        // Starts as Refused; every row names one of the three operations.
        Profile::Edit edit = Profile::Edit::Refused;
        // deleteKey is writeString with std::nullopt as the value, and any name other than write
        // or deleteKey deletes the section.
        if (operation == "write")
            edit = Profile::writeString(view(before), view(section), view(key), view(value), result);
        else if (operation == "deleteKey")
            edit = Profile::writeString(view(before), view(section), view(key), std::nullopt, result);
        else
            edit = Profile::deleteSection(view(before), view(section), result);
        // Compared as int to match the outcome column.
        QCOMPARE(int(outcomeOf(edit)), outcome);
        // On Unchanged or Refused the result string must stay empty.
        if (edit == Profile::Edit::Changed)
            QCOMPARE(bytes(result), after);
        else
            QCOMPARE(bytes(result), QByteArray());

        // What was written reads back, as the reader of the Windows functions sees it.
        if (operation == "write" && edit != Profile::Edit::Refused) {
            // An Unchanged write leaves the file as it was, so the key is read from before.
            const QByteArray file = edit == Profile::Edit::Changed ? after : before;
            // A buffer of 1000 keeps values from being cut.
            const Profile::Value back = Profile::getString(view(file), view(section), view(key), 1000);
            QVERIFY(back.found);
            // The written value is placed alone in a UTF-8 file, so it passes the same trimming
            // and quote rules without GBK limits; the edited file must read back the same text.
            const QByteArray alone = Bom + "[s]\r\nk=" + value + "\r\n";
            QCOMPARE(bytes(back.text), bytes(Profile::getString(view(alone), "s", "k", 1000).text));
        }
    }
};

// Runs the slots without creating a QApplication.
QTEST_APPLESS_MAIN(TestProfile)
#include "tst_profile.moc"
