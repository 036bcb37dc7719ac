/*
 * Checks ProfileDocument against the Profile functions by keeping a Twin of the same bytes: a
 * plain string edited only through Profile::writeString and Profile::deleteSection, and a
 * ProfileDocument given each call directly. After every call the results must match, and after
 * every edit the full bytes must match too. readsAgree then sweeps all fixture section and key
 * names through getString. Fixture files are built as GBK or UTF-16 from UTF-8 literals, and
 * failures print bytes percent-encoded so line ends and non-ASCII bytes stay visible.
 */
#include "profile/Codepage.h"
#include "profile/Profile.h"
#include "profile/ProfileDocument.h"

#include <QByteArray>
#include <QRandomGenerator>
#include <QTest>

#include <string>
#include <vector>

// A ProfileDocument must answer every call as the Profile functions answer it
// on the same bytes, and change its bytes as they would: each test runs one
// sequence of calls both ways and compares after every call.

namespace {

using namespace std::string_literals;

std::string G(const char* utf8)
{
    const auto gbk = Codepage::utf8ToGbk(utf8);
    // Aborts the whole run rather than letting a fixture silently lose characters in conversion.
    if (!gbk)
        qFatal("fixture text that GBK cannot hold");
    return *gbk;
}

std::string U16(const char* utf8)
{
    // The two leading bytes are the UTF-16LE byte-order mark, followed by the converted text.
    return "\xFF\xFE" + Codepage::utf8ToUtf16le(utf8);
}

QByteArray shown(const std::string& bytes)
{
    // Everything outside the unreserved set becomes %XX except "[]=;", so structure stays
    // readable: "[a]\r\nk=1" shows as [a]%0D%0Ak=1.
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())).toPercentEncoding("[]=;");
}

// The calls: a read, a write, a key delete or a section delete.
struct Call {
    // Read uses section and key, Write uses all three fields, DeleteKey ignores value, and
    // DeleteSection uses only section.
    enum Kind { Read, Write, DeleteKey, DeleteSection } kind;
    std::string section;
    std::string key;
    std::string value;
};

// Names that meet every way a name is found: case folding, GBK characters
// whose trail byte is an ASCII letter or ']', blanks around the name, a name
// GBK cannot hold, U+FFFD (only found by decoding), the nameless section.
const std::vector<std::string>& sectionNames()
{
    // "u]" and "t" match the headers "[u]]" and "[t] y" in one fixture row, so those headers get
    // looked up by name.
    static const std::vector<std::string> names{
        "a", "A",  " a ", "b", "B", "c", "丄", "乤", "乚", "所有角色", "\xEF\xBF\xBD", "\xF0\x9F\x98\x80",
        "",  "u]", "t",
    };
    return names;
}

const std::vector<std::string>& keyNames()
{
    // ";k", "=" and "[k" begin with a comment, separator or header mark, testing how each side
    // parses such a key.
    static const std::vector<std::string> names{"k",     "K",  " k",           "j", "x",
                                                "角色1", ";k", "\xEF\xBF\xBD", "=", "[k"};
    return names;
}

const std::vector<std::string>& values()
{
    // Includes the empty value, surrounding blanks, quotes and an embedded CR LF, each of which a
    // writer could alter.
    static const std::vector<std::string> list{"1",     "2", " v ", "\"q\"", "", "小岳", "\xF0\x9F\x98\x80",
                                               "a\r\nb"};
    return list;
}

class Twin {
public:
    // m_plain is declared before m_document, so it copies bytes before the move empties it;
    // reordering the members would start the plain side from a moved-from string.
    explicit Twin(std::string bytes) : m_plain(bytes), m_document(std::move(bytes)) {}

    // Runs the call both ways; false (with the difference reported) when
    // they part.
    bool run(const Call& call, QString& difference)
    {
        const std::string& section = call.section;
        switch (call.kind) {
        case Call::Read: {
            // Both sides get the same size limit of 144, so a truncated result must also match in
            // length.
            const Profile::Value want = Profile::getString(m_plain, section, call.key, 144);
            const Profile::Value got = m_document.getString(section, call.key, 144);
            if (got.found != want.found || got.text != want.text || got.length != want.length) {
                difference = QStringLiteral("read [%1] %2: got %3/%4, want %5/%6")
                                 .arg(QString::fromStdString(section), QString::fromStdString(call.key),
                                      QString::fromStdString(got.text), QString::number(got.found),
                                      QString::fromStdString(want.text), QString::number(want.found));
                return false;
            }
            return true;
        }
        case Call::Write:
        case Call::DeleteKey: {
            // An empty optional asks writeString to delete the key instead of writing it.
            const std::optional<std::string_view> value =
                call.kind == Call::Write ? std::optional<std::string_view>(call.value) : std::nullopt;
            std::string result;
            const Profile::Edit want = Profile::writeString(m_plain, section, call.key, value, result);
            // The plain side adopts result only on Changed, so any other outcome leaves its bytes
            // as they were.
            if (want == Profile::Edit::Changed)
                m_plain = result;
            // The document is edited after the plain side, and compare then checks both the
            // outcome and the resulting bytes.
            return compare(m_document.writeString(section, call.key, value), want, difference);
        }
        case Call::DeleteSection: {
            std::string result;
            const Profile::Edit want = Profile::deleteSection(m_plain, section, result);
            if (want == Profile::Edit::Changed)
                m_plain = result;
            return compare(m_document.deleteSection(section), want, difference);
        }
        }
        // Only reached for a kind outside the enum; it counts as a mismatch.
        return false;
    }

    const std::string& plain() const { return m_plain; }
    const ProfileDocument& document() const { return m_document; }

private:
    bool compare(Profile::Edit got, Profile::Edit want, QString& difference)
    {
        if (got != want) {
            difference = QStringLiteral("edit %1, want %2").arg(int(got)).arg(int(want));
            return false;
        }
        // Bytes are compared even when neither side reports a change, so a document that rewrites
        // bytes without reporting it is caught.
        if (m_document.bytes() != m_plain) {
            difference =
                QStringLiteral("bytes\n  got  %1\n  want %2")
                    .arg(QString::fromLatin1(shown(m_document.bytes())), QString::fromLatin1(shown(m_plain)));
            return false;
        }
        return true;
    }

    std::string m_plain;
    ProfileDocument m_document;
};

// Every key of every name read back: what the document's index finds must
// be what a pass over the whole file finds.
bool readsAgree(Twin& twin, QString& difference)
{
    // 15 section names by 10 key names gives 150 reads per sweep, and the first mismatch stops it.
    for (const std::string& section : sectionNames())
        for (const std::string& key : keyNames())
            if (!twin.run({Call::Read, section, key, {}}, difference))
                return false;
    return true;
}

} // namespace

class TestProfileDocument : public QObject {
    Q_OBJECT

private slots:
    void sameAsTheProfileFunctions_data()
    {
        QTest::addColumn<QByteArray>("file");
        const auto row = [](const char* name, const std::string& bytes) {
            // Built from data and size so embedded NUL bytes survive; a C-string constructor would
            // cut them off.
            QTest::newRow(name) << QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
        };
        row("empty file", "");
        row("plain", "[a]\r\nk=1\r\nj=2\r\n[b]\r\nk=3\r\n");
        row("duplicate sections, the later in other case",
            "[a]\r\nk=1\r\n[A]\r\nk=2\r\nj=3\r\n[b]\r\n[a]\r\nx=4\r\n");
        row("duplicate keys", "[a]\r\nk=1\r\nK=2\r\n[b]\r\n");
        row("GBK trail bytes that are letters or ]", G("[丄]\r\nk=1\r\n[乤]\r\nk=2\r\n[乚]\r\nk=3\r\n"));
        row("every kind of line end, no final one", "[a]\rk=1\n[b]\r\nk=2\r\r\n[c]\nk=3");
        row("a section without a final line end", "[b]\r\nk=1\r\n[a]");
        row("lone CR before an empty line", "[a]\r\nk=1\rj=2\n\n[b]\r\nk=3\r\n");
        // The s suffix makes a std::string whose length includes the NUL; a plain literal would
        // end at it.
        row("NUL in a header line", "[a\0]\r\nk=1\r\n[a]\r\nk=2\r\n"s);
        row("NUL after a value", "[a]\r\nk=1\0junk\r\n[b]\r\n"s);
        row("blank lines and comments", "\r\n;c\r\n[a]\r\n\r\n;k=1\r\nk=2\r\n \t\r\n\r\n[b]\r\n\r\n");
        row("lines before the first header", "k=0\r\nj=1\r\n[a]\r\nk=1\r\n");
        row("header with blanks and text after it", "  [ a ] x\r\nk=1\r\n[u]]\r\nk=2\r\n[t] y\r\nk=3\r\n");
        row("invalid GBK in a name", "[\x81]\r\nk=1\r\n[\xFF]\r\nk=2\r\n[a]\r\nk=3\r\n");
        row("header without ]", "[a\r\nk=1\r\n[a]\r\nk=2\r\n");
        row("quoted values", "[a]\r\nk=\"1\"\r\nj='2\r\n");
        row("UTF-8", "\xEF\xBB\xBF[a]\r\nk=\xC3\xA9\r\n[\xE4\xB8\x84]\r\nk=2\r\n");
        row("UTF-8 bytes that are not UTF-8", "\xEF\xBB\xBF[\xE4\xB8]\r\nk=1\r\n[a]\r\nk=2\r\n");
        row("UTF-16", U16("[a]\r\nk=1\r\n[所有角色]\r\n角色1=小岳\r\n"));
        row("no header at all", "k=1\r\nj=2");
    }

    // Every write, delete and read of a fixed list, with all reads compared
    // after each change.
    void sameAsTheProfileFunctions()
    {
        QFETCH(QByteArray, file);
        // toStdString keeps every byte, NULs included, so both twins start from the fixture
        // exactly.
        Twin twin(file.toStdString());
        QString difference;
        QVERIFY2(readsAgree(twin, difference), qPrintable(difference));
        // 15 names times 4 calls, then 15 section deletes, then 15 writes make 90 calls. Each is
        // followed by a 150-read sweep, so the index is checked after every change.
        std::vector<Call> calls;
        for (const std::string& section : sectionNames()) {
            calls.push_back({Call::Write, section, "k", "new"});
            calls.push_back({Call::Write, section, "x", "added"});
            calls.push_back({Call::DeleteKey, section, "j", {}});
            calls.push_back({Call::Write, section, "j", " spaced "});
        }
        // The deletes come after the writes, so they remove sections that were just created or
        // extended, and the last writes then rebuild on the shrunken file.
        for (const std::string& section : sectionNames())
            calls.push_back({Call::DeleteSection, section, {}, {}});
        for (const std::string& section : sectionNames())
            calls.push_back({Call::Write, section, "k", "again"});
        for (const Call& call : calls) {
            QVERIFY2(twin.run(call, difference), qPrintable(difference));
            QVERIFY2(readsAgree(twin, difference), qPrintable(difference));
        }
    }

    // Long runs of calls drawn at random (with a fixed seed) from the names,
    // keys and values above, over a few starting files.
    void randomCallsAgree_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<quint32>("seed");
        QTest::newRow("from an empty file") << QByteArray() << 1u;
        QTest::newRow("GBK with duplicates")
            << QByteArray::fromStdString(G("[a]\r\nk=1\r\n[丄]\r\n[A]\r\nk=2\r\n")) << 2u;
        QTest::newRow("odd line ends") << QByteArray("k=0\r[a]\nk=1\r\r\n[b]\rj=2") << 3u;
        QTest::newRow("UTF-8") << QByteArray("\xEF\xBB\xBF[a]\r\nk=1\r\n") << 4u;
    }

    void randomCallsAgree()
    {
        QFETCH(QByteArray, file);
        QFETCH(quint32, seed);
        QRandomGenerator random(seed);
        const auto pick = [&random](const std::vector<std::string>& from) {
            // bounded(n) returns a value in [0, n), so every index is valid for a non-empty list.
            return from[random.bounded(static_cast<quint32>(from.size()))];
        };
        Twin twin(file.toStdString());
        QString difference;
        for (int i = 0; i < 3000; ++i) {
            // Values 0 to 2 give reads (30%), 3 to 6 writes (40%), 7 to 8 key deletes (20%) and 9
            // section deletes (10%).
            const quint32 what = random.bounded(10u);
            const Call call{what < 3   ? Call::Read
                            : what < 7 ? Call::Write
                            : what < 9 ? Call::DeleteKey
                                       : Call::DeleteSection,
                            pick(sectionNames()), pick(keyNames()), pick(values())};
            QVERIFY2(twin.run(call, difference), qPrintable(QStringLiteral("call %1: ").arg(i) + difference));
        }
        // The random reads only sample names, so a full sweep at the end checks every name against
        // the final bytes.
        QVERIFY2(readsAgree(twin, difference), qPrintable(difference));
    }

    // Moved out, the bytes are the file; the document starts again empty.
    void releaseGivesTheBytes()
    {
        ProfileDocument document("[a]\r\nk=1\r\n");
        QCOMPARE(document.writeString("b", "k", std::string_view("2")), Profile::Edit::Changed);
        // The new section is appended after the last line with CR LF endings, and release hands
        // back the edited bytes.
        QCOMPARE(document.release(), std::string("[a]\r\nk=1\r\n[b]\r\nk=2\r\n"));
        QCOMPARE(document.bytes(), std::string());
        // After release the document holds no bytes and no index, so a key read earlier is no
        // longer found.
        QVERIFY(!document.getString("a", "k", 144).found);
    }
};

// Runs the tests without creating an application object, since nothing here needs an event loop.
QTEST_APPLESS_MAIN(TestProfileDocument)
#include "tst_profiledocument.moc"
