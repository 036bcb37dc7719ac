/*
 * Tests the notice window that Main opens from its link: its look and layout, that a second click
 * only reuses the open window, how each way of leaving it treats Main, and how its two web pages
 * hand new windows and downloads to the shared browser window. Each init serves the two notice
 * pages, each one full-page link asking for a new window, plus three titled pages, and shows a
 * fresh Main that the fixture's links report as the main window. Most tests begin with
 * openNotices, and the helpers find the window, its pages and its frame lines by object name.
 */
#include "app/main/Main.h"
#include "app/tools/Community.h"
#include "forms/Colors.h"
#include "forms/Label.h"
#include "forms/LayoutTable.h"
#include "forms/Line.h"
#include "tests/app/tools/browser/BrowserFixture.h"
#include "tests/app/tools/browser/PageDialogHand.h"
#include "tests/support/Pointer.h"
#include "tests/support/TextFit.h"

#include <QScreen>
#include <QWebEngineHistory>

using namespace BrowserTest;

namespace {

// The link's text colour at rest and under the pointer; windowAsDesigned and hover compare against
// these.
const QColor LinkColour = Colors::rgb(255, 192, 192);
const QColor LinkHoverColour = Colors::rgb(0, 192, 192);

// The loaded notice windows (the library's class is reached by its object
// names, as the program reaches it only through its hook).
QList<Form*> noticeWindows()
{
    // Collects every loaded form named WZGG, so an empty list means no notice window is open; the
    // leaving and reopening tests rely on that.
    QList<Form*> windows;
    for (Form* form : FormRegistry::loaded())
        if (form->objectName() == QLatin1String("WZGG"))
            windows << form;
    return windows;
}

Form* noticeWindow()
{
    // value(0) yields nullptr on an empty list, so callers can test for an open window without a
    // size check.
    return noticeWindows().value(0);
}

QWebEngineView* pageOf(QWidget* window, const char* name)
{
    // Returns nullptr when no descendant of the window carries that object name.
    return window->findChild<QWebEngineView*>(QLatin1String(name));
}

QList<Line*> buttonFrame(QWidget* window)
{
    // The four lines that draw the raised frame of the close label, in name order; a line that is
    // not found is appended as nullptr.
    QList<Line*> lines;
    for (const char* name : {"Line1", "Line2", "Line3", "Line4"})
        lines << window->findChild<Line*>(QLatin1String(name));
    return lines;
}

void runScript(QWebEngineView* view, const QString& script)
{
    // runJavaScript returns at once; the callback sets done and the wait spins events up to
    // PageWait, so a script of "1" also serves as a barrier for earlier page work.
    bool done = false;
    view->page()->runJavaScript(script, [&done](const QVariant&) { done = true; });
    QTRY_VERIFY_WITH_TIMEOUT(done, PageWait);
}

// A page whose whole surface is one link that asks for a new window.
QByteArray openerPage(const QString& title)
{
    // The link is fixed at 0,0 and covers the whole viewport, so a click at a view's centre always
    // lands on it, and target _blank makes the engine ask for a new window for /b.html.
    return WebServer::titled(title, QStringLiteral("<a id=\"blank\" href=\"/b.html\" target=\"_blank\" "
                                                   "style=\"position:fixed;left:0;top:0;width:100%;"
                                                   "height:100%\">乙</a>"));
}

} // namespace

class TestNotices : public QObject {
    Q_OBJECT

    Fixture m_fixture;
    // QPointer becomes null if Main is deleted elsewhere, so cleanup then deletes nullptr, which
    // does nothing.
    QPointer<Main> m_main; // a close of every window may delete it

    // Main counts as minimised by its window-state flag, not by its visibility.
    bool mainMinimised() const { return m_main->windowState().testFlag(Qt::WindowMinimized); }

    // Main's link 霁原公告, then both pages shown.
    Form* openNotices()
    {
        Pointer::click(m_main->Frame3->L_GG);
        // Returns nullptr if the click made no window or either page misses its title within
        // PageWait, so each test can simply QVERIFY the result.
        Form* window = noticeWindow();
        if (!window)
            return nullptr;
        const bool shown = QTest::qWaitFor(
            [&] {
                return pageOf(window, "GG1")->title() == QStringLiteral("公告标题") &&
                       pageOf(window, "GG2")->title() == QStringLiteral("公告列表");
            },
            PageWait);
        return shown ? window : nullptr;
    }

private slots:
    void init()
    {
        m_fixture.start();
        m_fixture.server->setPage(QStringLiteral("/notice/title.html"),
                                  openerPage(QStringLiteral("公告标题")));
        m_fixture.server->setPage(QStringLiteral("/notice/list.html"),
                                  openerPage(QStringLiteral("公告列表")));
        m_fixture.server->setPage(QStringLiteral("/"), WebServer::titled(QStringLiteral("论坛首页")));
        m_fixture.server->setPage(QStringLiteral("/a.html"), WebServer::titled(QStringLiteral("甲")));
        m_fixture.server->setPage(QStringLiteral("/b.html"), WebServer::titled(QStringLiteral("乙")));
        // A new Main per test; the hook reads m_main each time it is called, so it always reports
        // the current one.
        m_main = new Main;
        m_main->show();
        m_fixture.links->MainWindow = [this]() -> Form* { return m_main; };
    }

    void cleanup()
    {
        delete m_main.data();
        m_fixture.end();
    }

    void windowAsDesigned()
    {
        // The pixel at 250,488 is the bottom strip's background, the same point hover uses as
        // background.
        Form* window = openNotices();
        QVERIFY(window);
        QVERIFY(mainMinimised());
        QVERIFY(window->isVisible());
        QCOMPARE(window->caption(), QStringLiteral("霄溟公告 - KVT2012"));
        QVERIFY(window->windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(window->parentWidget() == nullptr);
        QVERIFY(!window->isModal());
        QVERIFY(LayoutTable::problemsOf(window).isEmpty());
        QVERIFY(TextFit::showsTextsWhole(window));
        QCOMPARE(window->size(), QSize(441, 504));
        const QRect screen = window->screen()->geometry();
        QCOMPARE(window->frameGeometry().center().x(), screen.center().x());
        // The vertical centre may differ by one pixel from the screen's, to allow for rounding
        // when the two heights differ in parity.
        QVERIFY(qAbs(window->frameGeometry().center().y() - screen.center().y()) <= 1);
        QCOMPARE(window->grab().toImage().pixelColor(250, 488), QColor(128, 0, 128));

        // The title strip is as wide as the notice list, 90 twips wider than the window.
        QCOMPARE(pageOf(window, "GG1")->geometry(), QRect(0, 0, 447, 21));
        // The list starts at y 21, just under the 21-pixel title strip, and is 448 high, so its
        // last row is 469.
        QCOMPARE(pageOf(window, "GG2")->geometry(), QRect(0, 21, 447, 448));
        // The request log shows the window fetched both of the paths init serves.
        QVERIFY(m_fixture.server->requests().contains(QStringLiteral("/notice/title.html")));
        QVERIFY(m_fixture.server->requests().contains(QStringLiteral("/notice/list.html")));

        auto* link = window->findChild<Label*>(QStringLiteral("Label2"));
        QCOMPARE(link->caption(), QStringLiteral("澜庭社(") + QString::fromLatin1(KVT_FORUM_HOST).toUpper() +
                                      QLatin1Char(')'));
        // The community's name and its one slogan, as the other windows give them.
        QCOMPARE(link->toolTip(), QStringLiteral("澜庭社：") + Community::Slogan());
        QCOMPARE(link->foreColor(), LinkColour);
        QVERIFY(link->fontUnderline());
        QVERIFY(!link->fontBold());
        QCOMPARE(link->fontSize(), 9.0);
        auto* close = window->findChild<Label*>(QStringLiteral("Queding"));
        QCOMPARE(close->caption(), QStringLiteral("关 闭"));
        QCOMPARE(close->foreColor(), Colors::rgb(255, 255, 0));
        QVERIFY(close->fontBold());
        QCOMPARE(close->fontSize(), 9.0);

        // One expected line: its object name, colour, border width and endpoints in the order x1,
        // y1, x2, y2.
        struct Drawn {
            const char* name;
            QColor colour;
            int width;
            QList<int> points;
        };
        const QColor frame = Colors::rgb(64, 0, 64);
        const QColor white = Colors::rgb(255, 255, 255);
        const QColor black = Colors::rgb(0, 0, 0);
        const Drawn lines[] = {
            {"Line9", frame, 2, {-5, 7050, 6600, 7050}},   {"Line10", frame, 2, {0, 7540, 6600, 7540}},
            {"Line11", frame, 2, {20, 7040, 20, 7560}},    {"Line12", frame, 2, {6595, 7050, 6595, 7560}},
            {"Line1", white, 1, {5760, 7130, 6413, 7130}}, {"Line3", white, 1, {5760, 7130, 5760, 7455}},
            {"Line2", black, 1, {5760, 7450, 6420, 7450}}, {"Line4", black, 1, {6410, 7130, 6410, 7455}},
        };
        for (const Drawn& drawn : lines) {
            auto* line = window->findChild<Line*>(QLatin1String(drawn.name));
            // QVERIFY2 puts the line's name in the failure message when it is missing.
            QVERIFY2(line, drawn.name);
            QCOMPARE(line->color(), drawn.colour);
            QCOMPARE(line->borderWidth(), drawn.width);
            QCOMPARE((QList<int>{line->x1(), line->y1(), line->x2(), line->y2()}), drawn.points);
        }
        // The close label's frame starts hidden; hover shows when it appears.
        for (Line* line : buttonFrame(window))
            QVERIFY(line->isHidden());
    }

    void openingWhileOpenOnlyActivates()
    {
        Form* window = openNotices();
        QVERIFY(window);
        // A second click of Main's link while the window is open must neither add a window nor
        // reload the list page, hence one request.
        Pointer::click(m_main->Frame3->L_GG);
        QCOMPARE(noticeWindows(), QList<Form*>{window});
        QCOMPARE(m_fixture.server->requests().count(QStringLiteral("/notice/list.html")), 1);
    }

    void reopeningMakesANewWindow()
    {
        QPointer<Form> first = openNotices();
        QVERIFY(first);
        // Closing by the close label takes the window off the loaded list at once, but the object
        // itself goes only with deferred deletes.
        Pointer::click(first->findChild<Label*>(QStringLiteral("Queding")));
        QVERIFY(!noticeWindow());
        // Running the posted DeferredDelete events makes the deletion happen now, which clears the
        // QPointer.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!first);
        QVERIFY(!mainMinimised());

        Form* second = openNotices();
        QVERIFY(second);
        QVERIFY(mainMinimised());
        // Each opening loads both pages afresh, so two openings give two requests for each.
        QCOMPARE(m_fixture.server->requests().count(QStringLiteral("/notice/title.html")), 2);
        QCOMPARE(m_fixture.server->requests().count(QStringLiteral("/notice/list.html")), 2);
    }

    // Only the close label gives Main back; the community link opens the
    // forum home page in the shared browser window.
    void mainOnTheWaysOut_data()
    {
        // way is a label's object name to click, or "close" for the window's own close.
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("mainRestored");
        QTest::addColumn<bool>("forumOpened");
        QTest::addRow("关 闭: Main restored") << "Queding" << true << false;
        QTest::addRow("community link: forum, Main minimised") << "Label2" << false << true;
        QTest::addRow("close box: Main minimised") << "close" << false << false;
    }

    void mainOnTheWaysOut()
    {
        QFETCH(QString, way);
        QFETCH(bool, mainRestored);
        QFETCH(bool, forumOpened);
        Form* window = openNotices();
        QVERIFY(window);
        QVERIFY(mainMinimised());
        // close() returns true only when the window accepted the close.
        if (way == QLatin1String("close"))
            QVERIFY(window->close());
        else
            Pointer::click(window->findChild<Label*>(way));
        QVERIFY(!noticeWindow());
        QVERIFY(!window->isVisible());
        QCOMPARE(mainMinimised(), !mainRestored);
        if (forumOpened) {
            Form* shared = browserWindows().value(0);
            QVERIFY(shared);
            QVERIFY(shared->isVisible());
            // The forum home is the page init serves at "/".
            QTRY_COMPARE_WITH_TIMEOUT(viewOf(shared)->title(), QStringLiteral("论坛首页"), PageWait);
        } else {
            QVERIFY(browserWindows().isEmpty());
        }
    }

    // A notice that asks for a new window opens in the shared browser window,
    // after the pages that window showed; no window of its own is made.
    void newWindowsGoToTheSharedBrowser_data()
    {
        // view names the page that is clicked; script, when not empty, makes the link's click call
        // window.open instead of following the link.
        QTest::addColumn<QByteArray>("view");
        QTest::addColumn<bool>("sharedOpen");
        QTest::addColumn<QString>("script");
        QTest::addRow("notice list link, browser open: its history kept") << QByteArray("GG2") << true << "";
        QTest::addRow("notice list link, no browser: one made and shown") << QByteArray("GG2") << false << "";
        QTest::addRow("title strip link, browser open") << QByteArray("GG1") << true << "";
        QTest::addRow("window.open of a click in the notice list")
            << QByteArray("GG2") << true
            << "document.getElementById('blank').onclick = function () { window.open('/b.html'); return "
               "false; }";
    }

    void newWindowsGoToTheSharedBrowser()
    {
        QFETCH(QByteArray, view);
        QFETCH(bool, sharedOpen);
        QFETCH(QString, script);
        Form* shared = nullptr;
        if (sharedOpen) {
            // Loading a.html first gives the shared window one history entry, so after b.html
            // there are two and back returns to the first.
            m_fixture.links->OpenInBrowser(m_fixture.server->address(QStringLiteral("a.html")));
            shared = browserWindows().value(0);
            QVERIFY(shared);
            QTRY_COMPARE_WITH_TIMEOUT(viewOf(shared)->title(), QStringLiteral("甲"), PageWait);
        }
        Form* window = openNotices();
        QVERIFY(window);
        QWebEngineView* notices = pageOf(window, view.constData());
        const QString noticeTitle = notices->title();
        // A click of the pointer, as a user's: the link covers the page.
        runScript(notices, script.isEmpty() ? QStringLiteral("1") : script);
        // Input to QWebEngineView goes to its focusProxy; the view's centre lies on the full-page
        // link.
        QTest::mouseClick(notices->focusProxy(), Qt::LeftButton, {}, notices->rect().center());

        QTRY_VERIFY_WITH_TIMEOUT(!browserWindows().isEmpty(), PageWait);
        if (!shared)
            shared = browserWindows().value(0);
        QTRY_COMPARE_WITH_TIMEOUT(viewOf(shared)->title(), QStringLiteral("乙"), PageWait);
        QVERIFY(shared->isVisible());
        QCOMPARE(browserWindows().size(), 1);
        // Three views in all: the two notice pages and the one in the shared browser window.
        QCOMPARE(webViewCount(), 3);
        // The notice page keeps its own title, so it did not follow the link itself, and the
        // notice window stays open.
        QCOMPARE(notices->title(), noticeTitle);
        QCOMPARE(noticeWindow(), window);
        QWebEngineHistory* history = viewOf(shared)->history();
        if (sharedOpen) {
            // With the shared window open beforehand its history runs a.html then b.html, and
            // ieBack steps back to the first page.
            QCOMPARE(history->count(), 2);
            QCOMPARE(history->backItem().url(), QUrl(m_fixture.server->address(QStringLiteral("a.html"))));
            entryOf(shared, "ieBack")->trigger();
            QTRY_COMPARE_WITH_TIMEOUT(viewOf(shared)->title(), QStringLiteral("甲"), PageWait);
        } else {
            QCOMPARE(history->count(), 1);
        }
    }

    // A notice page's window.open that no click asked for opens nothing.
    void noNewWindowWithoutAClick()
    {
        Form* window = openNotices();
        QVERIFY(window);
        QWebEngineView* notices = pageOf(window, "GG2");
        // A window.open with no user click before it.
        runScript(notices, QStringLiteral("window.open('/a.html')"));
        // Then the user's click, which does.
        QTest::mouseClick(notices->focusProxy(), Qt::LeftButton, {}, notices->rect().center());
        QTRY_VERIFY_WITH_TIMEOUT(!browserWindows().isEmpty(), PageWait);
        QTRY_COMPARE_WITH_TIMEOUT(viewOf(browserWindows().at(0))->title(), QStringLiteral("乙"), PageWait);
        // A barrier so any request from the earlier script would have arrived before the counts
        // are checked.
        runScript(notices, QStringLiteral("1"));
        QCOMPARE(m_fixture.server->requests().count(QStringLiteral("/a.html")), 0);
        // Only b.html, from the click, reached the browser window.
        QCOMPARE(viewOf(browserWindows().at(0))->history()->count(), 1);
    }

    // A download of a notice page is offered by the shared browser window,
    // made and shown for it when there is none.
    void downloadsGoToTheSharedBrowser()
    {
        // The list page becomes a link to patch.dat in the same view; the attachment header on
        // that response makes the engine treat it as a download.
        m_fixture.server->setPage(
            QStringLiteral("/notice/list.html"),
            linkPage(QStringLiteral("公告列表"), QStringLiteral("/patch.dat"), QStringLiteral("_self")));
        m_fixture.server->setPage(QStringLiteral("/patch.dat"), "patch",
                                  "Content-Disposition: attachment; filename=\"patch.dat\"\r\n");
        Form* window = openNotices();
        QVERIFY(window);
        // The save box's answer is set before the click, so the recorder has it ready when the box
        // appears.
        m_fixture.dialogs->answerSaveFile(std::nullopt);
        QVERIFY(clickPage(pageOf(window, "GG2")));
        QTRY_COMPARE_WITH_TIMEOUT(m_fixture.dialogs->boxes().size(), 1, PageWait);
        const DialogRecorder::Box box = m_fixture.dialogs->boxes().at(0);
        QCOMPARE(box.kind, DialogRecorder::Kind::SaveFile);
        // The offered path ends in the file name given in the header.
        QVERIFY(box.defaultText.endsWith(QStringLiteral("/patch.dat")));
        QCOMPARE(browserWindows().size(), 1);
        // The save box belongs to the shared browser window, not to the notice window.
        QCOMPARE(box.owner, browserWindows().at(0));
        QVERIFY(browserWindows().at(0)->isVisible());
        QCOMPARE(noticeWindow(), window);
    }

    // Each path of the pointer and the looks it leaves: the link's colour and
    // the raised frame of the close label. Only the window's own background
    // undoes them (a frame line is background: lines take no pointer).
    void hover_data()
    {
        // path lists the stops of the pointer in order; linkLit and frameShown are the looks
        // expected after the last stop.
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<bool>("linkLit");
        QTest::addColumn<bool>("frameShown");
        QTest::addRow("link") << QStringList{"Label2"} << true << false;
        QTest::addRow("close label") << QStringList{"Queding"} << false << true;
        QTest::addRow("link, background") << QStringList{"Label2", "background"} << false << false;
        QTest::addRow("close label, background") << QStringList{"Queding", "background"} << false << false;
        QTest::addRow("close label, straight onto the notice list")
            << QStringList{"Queding", "GG2"} << false << true;
        QTest::addRow("link, straight onto the title strip") << QStringList{"Label2", "GG1"} << true << false;
        QTest::addRow("close label, then the link") << QStringList{"Queding", "Label2"} << true << true;
        QTest::addRow("close label, notice list, background")
            << QStringList{"Queding", "GG2", "background"} << false << false;
        QTest::addRow("close label, the strip's frame line")
            << QStringList{"Queding", "Line9"} << false << false;
    }

    void hover()
    {
        QFETCH(QStringList, path);
        QFETCH(bool, linkLit);
        QFETCH(bool, frameShown);
        Form* window = openNotices();
        QVERIFY(window);
        // The bottom strip between the link and the close label.
        const QPoint background(250, 488);
        // Starting on the background gives every path the resting looks first.
        Pointer::move(window, background);
        for (const QString& stop : path) {
            if (stop == QLatin1String("background"))
                Pointer::move(window, background);
            else if (stop == QLatin1String("Line9"))
                Pointer::move(window, QPoint(250, 470));
            else
                Pointer::move(window->findChild<QWidget*>(stop));
        }
        QCOMPARE(window->findChild<Label*>(QStringLiteral("Label2"))->foreColor(),
                 linkLit ? LinkHoverColour : LinkColour);
        for (Line* line : buttonFrame(window))
            QCOMPARE(!line->isHidden(), frameShown);
    }

    // The pages show no dialog of their own.
    void pagesAreSilent()
    {
        Form* window = openNotices();
        QVERIFY(window);
        QWebEngineView* notices = pageOf(window, "GG2");
        // The recorder's count before the script, so the check afterwards shows the script added
        // no box.
        const qsizetype boxes = m_fixture.dialogs->boxes().size();
        PageDialogHand noBoxes; // fails the test at any page dialog
        runScript(notices, QStringLiteral("alert('提醒'); document.title = confirm('确认？') + ',' + "
                                          "prompt('名字', '甲')"));
        // With no box shown, confirm gives false and prompt gives null, which the script writes
        // into the title as "false,null".
        QTRY_COMPARE_WITH_TIMEOUT(notices->title(), QStringLiteral("false,null"), PageWait);
        QCOMPARE(m_fixture.dialogs->boxes().size(), boxes);
    }

    void shutdownWithNoticesAndBrowserOpen()
    {
        Form* window = openNotices();
        QVERIFY(window);
        m_fixture.links->OpenInBrowser(m_fixture.server->address(QStringLiteral("a.html")));
        QTRY_COMPARE_WITH_TIMEOUT(viewOf(browserWindows().value(0))->title(), QStringLiteral("甲"), PageWait);
        // The notice window's two pages plus the browser window's view.
        QCOMPARE(webViewCount(), 3);
        m_main->FadeOutDone = true; // Main's close goes at once
        // Any warning that mentions WebEnginePage during the shutdown fails the test.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*WebEnginePage.*")));
        // unloadAll must report success with both windows open.
        QVERIFY(FormRegistry::unloadAll());
        m_fixture.endWebWindows();
        // After the fixture ends its web windows, no web view is left.
        QCOMPARE(webViewCount(), 0);
    }
};

KVT_BROWSER_TEST_MAIN(TestNotices)
#include "tst_notices.moc"
