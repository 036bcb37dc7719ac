/*
 * Tests that text in a link box is opened only when it is an http or https address with a host and
 * no inner blank. Blanks around the text are trimmed and the scheme is lower-cased first.
 * webAddress checks LinkAddress::webAddress directly from a data table. The other two tests drive
 * a shown editor: they double-click lianjie or lianjie2, or click two labels. They then read the
 * addresses the fixture's environment recorded as opened.
 */
#include "EditorFixture.h"

#include "dbtool/LinkAddress.h"
#include "forms/CommandButton.h"
#include "forms/Label.h"
#include "forms/TextBox.h"
#include "tests/support/Pointer.h"

#include <QTest>

using editor::Editor;

class TestLinks : public QObject {
    Q_OBJECT
private slots:
    void webAddress_data();
    void webAddress();
    void linkBoxesOpenOnlyWebAddresses_data();
    void linkBoxesOpenOnlyWebAddresses();
    void downloadAndSharingLabels();
};

void TestLinks::webAddress_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("opened"); // empty: nothing is opened

    const QString thread = QStringLiteral("http://bbs.kvt2012.net/thread-302-1-1.html");
    QTest::newRow("http") << thread << thread;
    QTest::newRow("https with query") << "https://bbs.kvt2012.net/forum.php?mod=viewthread&tid=1"
                                      << "https://bbs.kvt2012.net/forum.php?mod=viewthread&tid=1";
    // Spaces around the address are trimmed before it is checked, so the opened address is the
    // bare thread address.
    QTest::newRow("blanks around") << "  " + thread + " " << thread;
    // Tabs and a trailing CR LF are trimmed in the same way as spaces.
    QTest::newRow("tab and line end around") << "\t" + thread + "\r\n" << thread;
    QTest::newRow("upper-case scheme") << "HTTP://bbs.kvt2012.net/"
                                       << "http://bbs.kvt2012.net/";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("blanks only") << "   "
                                 << "";
    // A scheme with no host is refused; this text stands in the box before anything is typed.
    QTest::newRow("design text http://") << "http://"
                                         << "";
    QTest::newRow("no scheme") << "bbs.kvt2012.net/thread-1-1-1.html"
                               << "";
    QTest::newRow("file address") << "file:///etc/passwd"
                                  << "";
    QTest::newRow("local file") << "/usr/bin/xterm"
                                << "";
    QTest::newRow("windows path") << "C:\\Windows\\system32\\cmd.exe"
                                  << "";
    QTest::newRow("network share") << "\\\\server\\share\\run.bat"
                                   << "";
    QTest::newRow("other scheme") << "ftp://bbs.kvt2012.net/db.dat"
                                  << "";
    QTest::newRow("script") << "javascript:alert(1)"
                            << "";
    // A blank inside the address rejects it rather than being percent-encoded.
    QTest::newRow("blank inside") << "http://bbs.kvt2012.net/a b.html"
                                  << "";
    QTest::newRow("no host") << "http:///thread-1.html"
                             << "";
}

void TestLinks::webAddress()
{
    QFETCH(QString, text);
    QFETCH(QString, opened);
    const QUrl url = LinkAddress::webAddress(text);
    // An invalid QUrl is turned into an empty string, so one "opened" column covers both the
    // accepted and the refused case.
    QCOMPARE(url.isValid() ? url.toString() : QString(), opened);
}

void TestLinks::linkBoxesOpenOnlyWebAddresses_data()
{
    QTest::addColumn<bool>("skillEditor");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("opens");
    // Every case runs once for each box; the row name starts with the box name, so a failure shows
    // which editor it came from.
    for (bool skills : {false, true}) {
        const char* box = skills ? "lianjie2" : "lianjie";
        QTest::addRow("%s: web address", box)
            << skills << " http://bbs.kvt2012.net/thread-9-1-1.html " << true;
        QTest::addRow("%s: local program", box) << skills << "C:\\Windows\\system32\\cmd.exe" << false;
        QTest::addRow("%s: file address", box) << skills << "file:///home" << false;
        QTest::addRow("%s: empty", box) << skills << "" << false;
    }
}

void TestLinks::linkBoxesOpenOnlyWebAddresses()
{
    QFETCH(bool, skillEditor);
    QFETCH(QString, text);
    QFETCH(bool, opens);
    Editor editor;
    KVT_data* w = editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // lianjie2 belongs to the skill editor, which is shown only after qiehuan is clicked.
    if (skillEditor)
        w->qiehuan->click();
    TextBox* box = skillEditor ? w->lianjie2 : w->lianjie;
    box->setText(text);

    Pointer::doubleClick(box);

    // The expected address is the trimmed one, since the text in the web row has spaces around it.
    const QList<QUrl> expected{opens ? QUrl(QStringLiteral("http://bbs.kvt2012.net/thread-9-1-1.html"))
                                     : QUrl()};
    // A refused text must record no address at all, so the expected list is emptied rather than
    // holding one invalid QUrl.
    QCOMPARE(editor.env.openedUrls(), opens ? expected : QList<QUrl>());
    // Refused text is dropped without a message box.
    QCOMPARE(editor.dialogs.boxes().size(), 0);
}

void TestLinks::downloadAndSharingLabels()
{
    Editor editor;
    KVT_data* w = editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(w));

    Pointer::click(w->Label35);
    Pointer::click(w->Label36);

    // The recorded addresses follow the click order: Label35 first, then Label36.
    QCOMPARE(editor.env.openedUrls(),
             (QList<QUrl>{QUrl(QStringLiteral("http://bbs.kvt2012.net/thread-150-1-1.html")),
                          QUrl(QStringLiteral("http://bbs.kvt2012.net/thread-239-1-1.html"))}));
}

QTEST_MAIN(TestLinks)
#include "tst_links.moc"
