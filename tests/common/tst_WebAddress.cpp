/*
 * Checks OpenableWebAddress against a table of typed texts. Each row pairs a text with the address
 * string it should open, where an empty string means the text is refused. rule() compares the
 * result's string form and its emptiness with the row, then checks that the string of an accepted
 * address is accepted again and gives the same address. The rows accept http and https addresses,
 * with or without a scheme, and refuse the rest.
 */
#include "common/WebAddress.h"

#include <QTest>

class tst_WebAddress : public QObject {
    Q_OBJECT
private slots:
    void rule_data();
    void rule();
};

void tst_WebAddress::rule_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("opened"); // empty: refused

    QTest::newRow("http") << "http://bbs.x.cn/a.html"
                          << "http://bbs.x.cn/a.html";
    QTest::newRow("https, query kept") << "https://x.cn/p.php?a=1&b=2"
                                       << "https://x.cn/p.php?a=1&b=2";
    // A text with a dot-named host and a path but no scheme is given the http scheme.
    QTest::newRow("scheme-less") << "www.x.cn/a.html"
                                 << "http://www.x.cn/a.html";
    QTest::newRow("blanks around") << "  www.x.cn/  "
                                   << "http://www.x.cn/";
    // A host with a port and a path is taken as an address. Compare "single word:port" below,
    // which has no path and is refused.
    QTest::newRow("host:port") << "127.0.0.1:8080/a"
                               << "http://127.0.0.1:8080/a";
    QTest::newRow("name with scheme") << "http://localhost:8080/"
                                      << "http://localhost:8080/";
    // As QUrl shows an address with %20 in it (the browser's last page).
    QTest::newRow("shown with a blank") << "http://www.x.cn/a b.html"
                                        << "http://www.x.cn/a b.html";
    QTest::newRow("scheme-less with a blank") << "www.x.cn/a b.html"
                                              << "http://www.x.cn/a b.html";
    // Single words are refused whatever their script, so placeholder texts in a field do not open
    // as addresses.
    QTest::newRow("single word") << "none"
                                 << "";
    QTest::newRow("single word, Chinese") << "暂无链接"
                                          << "";
    QTest::newRow("single word:port") << "localhost:8080"
                                      << "";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("blanks only") << "   "
                                 << "";
    // Schemes other than http and https are refused, whatever their case. So are bare absolute
    // paths.
    QTest::newRow("javascript") << "javascript:alert(document.cookie)"
                                << "";
    QTest::newRow("javascript, upper case") << "JavaScript:alert(1)"
                                            << "";
    QTest::newRow("file") << "file:///etc/passwd"
                          << "";
    QTest::newRow("absolute path") << "/etc/passwd"
                                   << "";
    QTest::newRow("data") << "data:text/html,<script>alert(1)</script>"
                          << "";
    QTest::newRow("ftp") << "ftp://x.cn/a"
                         << "";
    // A scheme with no host is refused, as is text that QUrl cannot parse.
    QTest::newRow("http without host") << "http://"
                                       << "";
    QTest::newRow("unparsable") << "http://[::1"
                                << "";
    // A blank is accepted in a path but refused in a host.
    QTest::newRow("blank in the host") << "http://x y.cn/"
                                       << "";
    // The prefix plus 2 MiB of 'a' is refused.
    QTest::newRow("over-long") << QStringLiteral("http://x.cn/") + QString(2 * 1024 * 1024, u'a') << "";
}

void tst_WebAddress::rule()
{
    QFETCH(QString, text);
    QFETCH(QString, opened);
    const QUrl url = OpenableWebAddress(text);
    // Both checks are needed: the string comparison alone would pass for a non-empty QUrl whose
    // string form is empty.
    QCOMPARE(url.toString(), opened);
    QCOMPARE(url.isEmpty(), opened.isEmpty());
    // What is shown of an address opens the same page again.
    if (!url.isEmpty())
        QCOMPARE(OpenableWebAddress(url.toString()), url);
}

// QTEST_APPLESS_MAIN is used because the test needs no application object.
QTEST_APPLESS_MAIN(tst_WebAddress)
#include "tst_WebAddress.moc"
