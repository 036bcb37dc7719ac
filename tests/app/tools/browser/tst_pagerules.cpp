/*
 * Checks what the program's browser windows let a page do: open a popup only on a real click or
 * key, close only windows pages opened, get "no" to every permission request, and never use a qrc
 * resource as an image, a page or a new window. Each test function puts pages on the fixture's web
 * server, opens the shared window with openShared, and acts on its view through viewOf. It then
 * checks the list of browser windows and the server's request counts. init registers /b.html and
 * /c.html on the server before every test function, and cleanup ends the fixture after it.
 */
#include "forms/FormRegistry.h"
#include "tests/app/tools/browser/BrowserFixture.h"
#include "tests/support/GbkFile.h"

#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>

using namespace BrowserTest;

namespace {

// A resource compiled into the program. The tests offer it as an image source, a link target and a
// navigation target, and each one expects the engine to refuse it.
const QString QtLogo = QStringLiteral("qrc:/qt-project.org/qmessagebox/images/qtlogo-64.png");

// True when any loaded form has the object name "Edit". windowCloseClosesOnlyPopups uses it to see
// that the editor it opened is gone after the popup closes.
bool isEditorOpen()
{
    for (Form* form : FormRegistry::loaded())
        if (form->objectName() == QLatin1String("Edit"))
            return true;
    return false;
}

// Two links side by side, each half the page: a click on the left one, then
// one on the right one, come to the program in that order.
QByteArray twoLinks(const QString& title, const QString& leftHref, const QString& rightHref)
{
    // %1 is the href, %2 the left offset and %3 the label. Each link is fixed and half the page
    // wide, so a click at a quarter of the view's width hits the left link and one at three
    // quarters hits the right link.
    const QString link = QStringLiteral("<a href=\"%1\" target=\"_blank\" style=\"position:fixed;top:0;"
                                        "height:100%;width:50%;left:%2\">%3</a>");
    return WebServer::titled(title, link.arg(leftHref, QStringLiteral("0"), QStringLiteral("左")) +
                                        link.arg(rightHref, QStringLiteral("50%"), QStringLiteral("右")));
}

} // namespace

// What a page may do besides showing itself, as in any browser: a new window
// only for the user's gesture, window.close() of the windows pages opened,
// no permission, and no content but the web's.
class TestPageRules : public QObject {
    Q_OBJECT

    Fixture m_fixture;

    // Opens the server page in the shared browser window and takes the first browser window. A
    // matching title is the sign the page has loaded. It returns nullptr if there is no window or
    // the title does not come within PageWait, so every caller verifies the result.
    Form* openShared(const QString& path, const QString& title)
    {
        m_fixture.links->OpenInBrowser(m_fixture.server->address(path));
        Form* shared = browserWindows().value(0);
        if (!shared || !QTest::qWaitFor([&] { return viewOf(shared)->title() == title; }, PageWait))
            return nullptr;
        return shared;
    }

private slots:
    // The flag is put in the environment here, before any test function creates a page.
    void initTestCase()
    {
        // A camera and a microphone for the engine to ask about.
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--use-fake-device-for-media-stream");
    }

    // Blocked popups point at /b.html (乙) and allowed ones at /c.html (丙). The tests count server
    // requests for each path to tell them apart.
    void init()
    {
        m_fixture.start();
        m_fixture.server->setPage(QStringLiteral("/b.html"), WebServer::titled(QStringLiteral("乙")));
        m_fixture.server->setPage(QStringLiteral("/c.html"), WebServer::titled(QStringLiteral("丙")));
    }
    void cleanup() { m_fixture.end(); }

    // In every row, scripts aim window.open or a scripted click at /b.html, while the user's
    // gesture leads to /c.html. In the "five window.open" row the link is "#" and its handler
    // opens /c.html five times; the test still expects one request for /c.html.
    void popupsOnlyForTheUsersGesture_data()
    {
        QTest::addColumn<QString>("href");
        QTest::addColumn<QString>("moreBody");
        QTest::addColumn<bool>("byKey");
        QTest::addRow("window.open at load and later, then a click on a link")
            << "/c.html"
            << "<script>window.open('/b.html'); window.open('/b.html', 'w', 'width=200,height=200');"
               "setTimeout(function () { window.open('/b.html'); }, 0);</script>"
            << false;
        QTest::addRow("a script's click on a link, then the user's")
            << "/c.html"
            << "<a id=\"scripted\" href=\"/b.html\" target=\"_blank\"></a>"
               "<script>document.getElementById('scripted').click();</script>"
            << false;
        QTest::addRow("five window.open in one click")
            << "#"
            << "<script>document.getElementById('link').onclick = function () {"
               "for (var i = 0; i < 5; ++i) window.open('/c.html'); return false; };</script>"
            << false;
        QTest::addRow("Enter on the focused link")
            << "/c.html"
            << "<script>document.getElementById('link').focus();</script>" << true;
    }

    void popupsOnlyForTheUsersGesture()
    {
        QFETCH(QString, href);
        QFETCH(QString, moreBody);
        QFETCH(bool, byKey);
        m_fixture.server->setPage(QStringLiteral("/opener.html"),
                                  linkPage(QStringLiteral("开窗"), href, QStringLiteral("_blank"), moreBody));
        Form* shared = openShared(QStringLiteral("opener.html"), QStringLiteral("开窗"));
        QVERIFY(shared);
        // Nor does a script that the program runs count as the user's.
        viewOf(shared)->page()->runJavaScript(QStringLiteral("window.open('/b.html')"));
        // pageAnswers has to succeed on the shared view before the gesture is sent.
        QVERIFY(pageAnswers(viewOf(shared)));
        if (byKey) {
            QTest::keyClick(viewOf(shared)->focusProxy(), Qt::Key_Return);
        } else {
            QVERIFY(clickPage(viewOf(shared)));
        }
        // Two windows in all: the shared one and the single popup that the gesture allowed.
        QTRY_COMPARE_WITH_TIMEOUT(browserWindows().size(), 2, PageWait);
        Form* popup = browserWindows().at(1);
        QTRY_COMPARE_WITH_TIMEOUT(viewOf(popup)->title(), QStringLiteral("丙"), PageWait);
        // The page is asked again before the window count is checked a second time, so a popup
        // that arrives late is not missed. /b.html must never be requested, and /c.html exactly
        // once.
        QVERIFY(pageAnswers(viewOf(shared)));
        QCOMPARE(browserWindows().size(), 2);
        QCOMPARE(m_fixture.server->requests().count(QStringLiteral("/b.html")), 0);
        QCOMPARE(m_fixture.server->requests().count(QStringLiteral("/c.html")), 1);
    }

    void windowCloseClosesOnlyPopups_data()
    {
        QTest::addColumn<bool>("byOpener");
        QTest::addRow("a popup's page closes its window") << false;
        QTest::addRow("the opener closes the popup") << true;
    }

    // The click handler keeps the popup in window.popup, so that in the byOpener row the opener
    // page can call close on it.
    void windowCloseClosesOnlyPopups()
    {
        QFETCH(bool, byOpener);
        m_fixture.server->setPage(
            QStringLiteral("/opener.html"),
            linkPage(QStringLiteral("开窗"), QStringLiteral("#"), QString(),
                     QStringLiteral("<script>document.getElementById('link').onclick = function () {"
                                    "window.popup = window.open('/c.html'); return false; };</script>")));
        Form* shared = openShared(QStringLiteral("opener.html"), QStringLiteral("开窗"));
        QVERIFY(shared);
        QVERIFY(clickPage(viewOf(shared)));
        QTRY_COMPARE_WITH_TIMEOUT(browserWindows().size(), 2, PageWait);
        Form* popup = browserWindows().at(1);
        QTRY_COMPARE_WITH_TIMEOUT(viewOf(popup)->title(), QStringLiteral("丙"), PageWait);
        // Opens the editor from the shared window's menu entry, so the test can see that the
        // popup's close also closes it.
        entryOf(shared, "ieEdit")->trigger();
        QVERIFY(isEditorOpen());

        // The shared window is the program's: its page cannot close it.
        viewOf(shared)->page()->runJavaScript(QStringLiteral("window.close()"));
        QVERIFY(pageAnswers(viewOf(shared)));
        if (byOpener)
            viewOf(shared)->page()->runJavaScript(QStringLiteral("window.popup.close()"));
        else
            viewOf(popup)->page()->runJavaScript(QStringLiteral("window.close()"));
        // Only the shared window remains, whichever page called close.
        QTRY_COMPARE_WITH_TIMEOUT(browserWindows(), QList<Form*>{shared}, PageWait);
        // The user's close: the popup's address in lurl, the editor closed.
        QCOMPARE(m_fixture.env->folder().readBytes(QStringLiteral("KVTconfig.ini")),
                 GbkFile::lines({"[wzi]", QStringLiteral("lurl=") +
                                              m_fixture.server->address(QStringLiteral("c.html"))}));
        QVERIFY(!isEditorOpen());
        // The shared window is still loaded and shown even though its own page called
        // window.close().
        QVERIFY(shared->isLoaded());
        QVERIFY(shared->isVisible());
    }

    // Each row pairs a script with the title it sets when the request is refused. For geolocation,
    // error code 1 is the standard PERMISSION_DENIED. Any grant would set the title to "granted"
    // instead.
    void permissionsAnsweredNo_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("answer");
        const QString media = QStringLiteral(
            "navigator.mediaDevices.getUserMedia(%1).then(function () { document.title = 'granted'; },"
            "function (e) { document.title = e.name; });");
        QTest::addRow("location") << "navigator.geolocation.getCurrentPosition("
                                     "function () { document.title = 'granted'; },"
                                     "function (e) { document.title = 'error ' + e.code; });"
                                  << "error 1";
        QTest::addRow("notifications") << "Notification.requestPermission().then("
                                          "function (p) { document.title = p; });"
                                       << "denied";
        QTest::addRow("camera") << media.arg(QStringLiteral("{video: true}")) << "NotAllowedError";
        QTest::addRow("microphone") << media.arg(QStringLiteral("{audio: true}")) << "NotAllowedError";
        QTest::addRow("camera and microphone")
            << media.arg(QStringLiteral("{audio: true, video: true}")) << "NotAllowedError";
    }

    void permissionsAnsweredNo()
    {
        QFETCH(QString, script);
        QFETCH(QString, answer);
        Form* shared = openShared(QStringLiteral("b.html"), QStringLiteral("乙"));
        QVERIFY(shared);
        viewOf(shared)->page()->runJavaScript(script);
        QTRY_COMPARE_WITH_TIMEOUT(viewOf(shared)->title(), answer, PageWait);
    }

    // The img's onerror sets the title to 'refused'. openShared waits for that title, so an image
    // that loads (title 'loaded') makes openShared return nullptr and the test fail.
    void programResourcesAreNoImage()
    {
        m_fixture.server->setPage(
            QStringLiteral("/image.html"),
            WebServer::titled(QStringLiteral("图"), QStringLiteral("<img src=\"%1\" "
                                                                   "onload=\"document.title='loaded'\" "
                                                                   "onerror=\"document.title='refused'\">")
                                                        .arg(QtLogo)));
        Form* shared = openShared(QStringLiteral("image.html"), QStringLiteral("refused"));
        QVERIFY(shared);
    }

    // The link opens the resource in the same tab (_self). The test then tries the resource a
    // second time by setting location.href from a script.
    void programResourcesAreNoPage()
    {
        m_fixture.server->setPage(QStringLiteral("/opener.html"),
                                  linkPage(QStringLiteral("开窗"), QtLogo, QStringLiteral("_self")));
        Form* shared = openShared(QStringLiteral("opener.html"), QStringLiteral("开窗"));
        QVERIFY(shared);
        // The end of each try: started, then ended one way or another.
        QList<QWebEngineLoadingInfo::LoadStatus> ends;
        // Only end statuses for the resource URL are kept, so each attempt adds exactly one entry.
        // The first entry comes from the click and the second from the script.
        connect(viewOf(shared)->page(), &QWebEnginePage::loadingChanged, this,
                [&ends](const QWebEngineLoadingInfo& info) {
                    if (info.url() == QUrl(QtLogo) &&
                        info.status() != QWebEngineLoadingInfo::LoadStartedStatus)
                        ends << info.status();
                });
        QVERIFY(clickPage(viewOf(shared)));
        QTRY_COMPARE_WITH_TIMEOUT(ends.size(), 1, PageWait);
        viewOf(shared)->page()->runJavaScript(QStringLiteral("location.href = '%1'").arg(QtLogo));
        QTRY_COMPARE_WITH_TIMEOUT(ends.size(), 2, PageWait);
        // Neither attempt may succeed. The view stays on opener.html with its title and a single
        // history entry, so a refused navigation leaves no trace in history.
        QVERIFY(!ends.contains(QWebEngineLoadingInfo::LoadSucceededStatus));
        QCOMPARE(viewOf(shared)->url(), QUrl(m_fixture.server->address(QStringLiteral("opener.html"))));
        QCOMPARE(viewOf(shared)->title(), QStringLiteral("开窗"));
        QCOMPARE(viewOf(shared)->history()->count(), 1);
    }

    // The left link targets the resource and the right one /c.html, both with _blank. The right
    // link's popup marks that the earlier left click has been handled, so two windows at that
    // point means the left click opened none.
    void programResourcesAreNoWindow()
    {
        m_fixture.server->setPage(QStringLiteral("/opener.html"),
                                  twoLinks(QStringLiteral("开窗"), QtLogo, QStringLiteral("/c.html")));
        Form* shared = openShared(QStringLiteral("opener.html"), QStringLiteral("开窗"));
        QVERIFY(shared);
        QWebEngineView* view = viewOf(shared);
        QVERIFY(pageAnswers(view));
        QTest::mouseClick(view->focusProxy(), Qt::LeftButton, {},
                          QPoint(view->width() / 4, view->height() / 2));
        QTest::mouseClick(view->focusProxy(), Qt::LeftButton, {},
                          QPoint(view->width() * 3 / 4, view->height() / 2));
        QTRY_COMPARE_WITH_TIMEOUT(browserWindows().size(), 2, PageWait);
        QTRY_COMPARE_WITH_TIMEOUT(viewOf(browserWindows().at(1))->title(), QStringLiteral("丙"), PageWait);
        // The page is asked again, then the window count is checked once more to catch a window
        // that arrives late from the left click.
        QVERIFY(pageAnswers(view));
        QCOMPARE(browserWindows().size(), 2);
    }
};

KVT_BROWSER_TEST_MAIN(TestPageRules)
#include "tst_pagerules.moc"
