/*
 * Table-driven checks of OpenableWebAddress, OpenableTypedAddress and WebAddressText. rule passes
 * each text to both openers. The fromFile column is what an address read from a file must become,
 * and the typed column is what the same text becomes when the user types it; an empty expectation
 * means the text is refused. Every accepted URL is turned back into text with WebAddressText and
 * opened again, and the result must be the same URL. shownText fixes WebAddressText itself: the
 * text is decoded as QUrl shows it, except that blanks at the end stay encoded.
 */
#include "common/WebAddress.h"

#include <QTest>

class TestWebAddress : public QObject {
    Q_OBJECT
private slots:
    void rule_data();
    void rule();
    void shownText_data();
    void shownText();
};

void TestWebAddress::rule_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("fromFile"); // empty: refused
    QTest::addColumn<QString>("typed");

    // Adds one row: text is the input, and fromFile and typed are the expected toString results of
    // the two openers.
    auto row = [](const char* name, const QString& text, const QString& fromFile, const QString& typed) {
        QTest::newRow(name) << text << fromFile << typed;
    };
    // Most inputs are handled alike by both openers, so both repeats one expectation in the two
    // columns; only the single-word rows differ and use row.
    auto both = [&row](const char* name, const QString& text, const QString& opened) {
        row(name, text, opened, opened);
    };
    both("http", "http://bbs.x.cn/a.html", "http://bbs.x.cn/a.html");
    both("https, query kept", "https://x.cn/p.php?a=1&b=2", "https://x.cn/p.php?a=1&b=2");
    // Text without a scheme is given http, here and in the host:port forms below.
    both("scheme-less", "www.x.cn/a.html", "http://www.x.cn/a.html");
    both("blanks around", "  www.x.cn/  ", "http://www.x.cn/");
    both("host:port", "127.0.0.1:8080/a", "http://127.0.0.1:8080/a");
    both("IPv4:port", "127.0.0.1:8080", "http://127.0.0.1:8080");
    both("[IPv6]:port", "[::1]:8080", "http://[::1]:8080");
    both("name with scheme", "http://localhost:8080/", "http://localhost:8080/");
    // As QUrl shows an address with %20 in it (the browser's last page).
    both("shown with a blank", "http://www.x.cn/a b.html", "http://www.x.cn/a b.html");
    both("scheme-less with a blank", "www.x.cn/a b.html", "http://www.x.cn/a b.html");
    // Blanks at the end, which the address's text keeps encoded.
    both("encoded blank at the end of the path", "http://x.cn/a%20", "http://x.cn/a ");
    both("encoded wide space at the end of the query", "http://x.cn/?q=%E3%80%80", "http://x.cn/?q=　");
    both("encoded blanks at the end of the fragment", "http://x.cn/#a%20%C2%A0", "http://x.cn/#a \u00A0");
    // A single word in a file is a note; typed, it names a host.
    row("single word", "none", "", "http://none");
    // When typed, a non-ASCII word becomes a host in its xn-- encoded form, as QUrl::toString
    // shows it.
    row("single word, Chinese", "暂无链接", "", "http://xn--gzuo3c4nr10m");
    // A port after a single word still leaves the file's text refused.
    row("single word:port", "localhost:8080", "", "http://localhost:8080");
    row("single word:port/path", "localhost:8080/a.html", "", "http://localhost:8080/a.html");
    both("empty", "", "");
    both("blanks only", "   ", "");
    // Every scheme other than http and https is refused, whatever its letter case, and so is a
    // bare absolute path.
    both("javascript", "javascript:alert(document.cookie)", "");
    both("javascript, upper case", "JavaScript:alert(1)", "");
    both("file", "file:///etc/passwd", "");
    both("absolute path", "/etc/passwd", "");
    both("data", "data:text/html,<script>alert(1)</script>", "");
    both("about", "about:blank", "");
    both("mailto", "mailto:a@x.cn", "");
    both("view-source", "view-source:http://x.cn/", "");
    both("ftp", "ftp://x.cn/a", "");
    both("http without host", "http://", "");
    // Text QUrl cannot parse, and a host containing a blank, are refused rather than opened as
    // some other address.
    both("unparsable", "http://[::1", "");
    both("blank in the host", "http://x y.cn/", "");
    // A path of about two million characters is refused by both openers.
    both("over-long", QStringLiteral("http://x.cn/") + QString(2 * 1024 * 1024, u'a'), "");
}

void TestWebAddress::rule()
{
    QFETCH(QString, text);
    QFETCH(QString, fromFile);
    QFETCH(QString, typed);
    const QUrl url = OpenableWebAddress(text);
    // The text is compared first and then the emptiness, so an empty expectation means an empty
    // QUrl and not just one that prints as empty.
    QCOMPARE(url.toString(), fromFile);
    QCOMPARE(url.isEmpty(), fromFile.isEmpty());
    // What is shown and stored of an address opens the same page again.
    if (!url.isEmpty())
        QCOMPARE(OpenableWebAddress(WebAddressText(url)), url);
    // The typed opener gets the same checks, with its own round trip through WebAddressText.
    const QUrl typedUrl = OpenableTypedAddress(text);
    QCOMPARE(typedUrl.toString(), typed);
    QCOMPARE(typedUrl.isEmpty(), typed.isEmpty());
    if (!typedUrl.isEmpty())
        QCOMPARE(OpenableTypedAddress(WebAddressText(typedUrl)), typedUrl);
}

// The text of an address as QUrl shows it, but for blanks at its end.
void TestWebAddress::shownText_data()
{
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<QString>("text");
    QTest::newRow("plain") << QUrl("http://x.cn/a.html") << "http://x.cn/a.html";
    QTest::newRow("a blank inside shown") << QUrl("http://x.cn/a%20b") << "http://x.cn/a b";
    QTest::newRow("Chinese shown") << QUrl("http://x.cn/%E8%AE%BA") << "http://x.cn/论";
    // A single trailing blank stays as %20 in the shown text, so opening that text again keeps it.
    QTest::newRow("a blank at the end") << QUrl("http://x.cn/a%20") << "http://x.cn/a%20";
    // Only the trailing run stays encoded; the inner blank is shown decoded.
    QTest::newRow("blanks inside and at the end")
        << QUrl("http://x.cn/a%20b%20%20") << "http://x.cn/a b%20%20";
    QTest::newRow("a wide space at the end")
        << QUrl("http://x.cn/?q=%E3%80%80") << "http://x.cn/?q=%E3%80%80";
    // An empty QUrl gives empty text.
    QTest::newRow("none") << QUrl() << "";
}

void TestWebAddress::shownText()
{
    QFETCH(QUrl, url);
    QFETCH(QString, text);
    QCOMPARE(WebAddressText(url), text);
}

QTEST_APPLESS_MAIN(TestWebAddress)
#include "tst_webaddress.moc"
