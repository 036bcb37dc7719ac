/*
 * Tests the browser window: its menu bar and bookmark drop-down, its placement on screen, the
 * program links and menu commands that load pages, and the address prompt. Further tests cover the
 * history buttons, the caption timer, popups, the suppressed context menu, what closing writes to
 * KVTconfig.ini, cookies across profiles and shutdown. init starts a fresh Fixture and serves a
 * set of titled pages; openShared sends a link and waits for the page's title. Tests read the
 * settings file back as GBK bytes and compare it with lines built through GbkFile::lines, with
 * "%1" replaced by the server root.
 */
#include "app/Start.h"
#include "app/main/Main.h"
#include "forms/FormRegistry.h"
#include "forms/LayoutTable.h"
#include "forms/Timer.h"
#include "tests/app/tools/browser/BrowserFixture.h"
#include "tests/support/GbkFile.h"
#include "tests/support/TextFit.h"
#include "tests/support/X11Frames.h"

#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSignalSpy>
#include <QWebEngineProfile>

using namespace BrowserTest;

namespace {

// Runs a script in the page and waits for its end.
void runScript(QWebEngineView* view, const QString& script)
{
    // The result is ignored; the callback only marks that the page has run the script. Tests use
    // this round trip so that events the page sent earlier have come back.
    bool done = false;
    view->page()->runJavaScript(script, [&done](const QVariant&) { done = true; });
    QTRY_VERIFY_WITH_TIMEOUT(done, PageWait);
}

// Whether the window shows with its whole frame in the middle of the screen,
// read from the window system as soon as the window is on show.
bool centredByItsFrame(Form* window)
{
    if (!QTest::qWaitForWindowExposed(window))
        return false;
    // The frame is read from the X11 window system, so it includes the decorations that the Qt
    // geometry leaves out.
    const QRect frame = X11Frames::frameOf(window);
    const QRect screen = window->screen()->geometry();
    // Integer halves of the spare space. With a 1920x1080 screen at 0,0 and a 1035x560 frame, the
    // frame belongs at (442, 260), since 885/2 truncates to 442.
    const QPoint centred(screen.x() + (screen.width() - frame.width()) / 2,
                         screen.y() + (screen.height() - frame.height()) / 2);
    if (frame.topLeft() == centred)
        return true;
    // On a mismatch, the real and the expected figures are logged before returning false, so a
    // failing QVERIFY comes with numbers to compare.
    qWarning("%s: frame %d,%d %dx%d, centred at %d,%d", qPrintable(window->objectName()), frame.x(),
             frame.y(), frame.width(), frame.height(), centred.x(), centred.y());
    return false;
}

} // namespace

class TestBrowser : public QObject {
    Q_OBJECT

    Fixture m_fixture;

    // The titles served here are the ones tests wait for in order to know which page loaded.
    void servePages()
    {
        m_fixture.server->setPage(QStringLiteral("/"), WebServer::titled(QStringLiteral("论坛首页")));
        m_fixture.server->setPage(QStringLiteral("/forum-4-1.html"),
                                  WebServer::titled(QStringLiteral("讨论区")));
        m_fixture.server->setPage(QStringLiteral("/plugin.php"), WebServer::titled(QStringLiteral("签到")));
        m_fixture.server->setPage(QStringLiteral("/thread-4-1-1.html"),
                                  WebServer::titled(QStringLiteral("更新")));
        m_fixture.server->setPage(QStringLiteral("/thread-163-1-1.html"),
                                  WebServer::titled(QStringLiteral("网络书签")));
        m_fixture.server->setPage(QStringLiteral("/a.html"), WebServer::titled(QStringLiteral("甲")));
        m_fixture.server->setPage(QStringLiteral("/b.html"), WebServer::titled(QStringLiteral("乙")));
    }

    // The shared window, opened on the page.
    Form* openShared(const QString& path, const QString& title)
    {
        // Returns nullptr if no browser window was created or the title does not appear within
        // PageWait.
        m_fixture.links->OpenInBrowser(m_fixture.server->address(path));
        Form* shared = browserWindows().value(0);
        if (!shared)
            return nullptr;
        const bool shown = QTest::qWaitFor([&] { return viewOf(shared)->title() == title; }, PageWait);
        return shown ? shared : nullptr;
    }

private slots:
    void init()
    {
        m_fixture.start();
        servePages();
    }
    void cleanup() { m_fixture.end(); }

    void windowAsDesigned()
    {
        // An empty address still creates and shows the shared window.
        m_fixture.links->OpenInBrowser(QString());
        Form* shared = browserWindows().value(0);
        QVERIFY(shared);
        QVERIFY(shared->isVisible());
        QCOMPARE(shared->caption(), QStringLiteral("网页浏览 - KVT2012"));
        QVERIFY(shared->parentWidget() == nullptr);
        QVERIFY(!shared->isModal());
        QVERIFY(LayoutTable::problemsOf(shared).isEmpty());
        QVERIFY(TextFit::showsTextsWhole(shared));

        auto* bar = shared->findChild<QMenuBar*>();
        QVERIFY(bar);
        QVERIFY(!bar->isNativeMenuBar());
        // Each top entry is listed as objectName=text, with " (disabled)" added for disabled ones.
        // The step* separators appear as disabled "|" entries.
        QStringList top;
        for (QAction* entry : bar->actions())
            top << entry->objectName() + QLatin1Char('=') + entry->text() +
                       (entry->isEnabled() ? QString() : QStringLiteral(" (disabled)"));
        QCOMPARE(top,
                 (QStringList{"ieShuqian=★ 书签", "ieURL=访问 …", "step5=| (disabled)", "ieBack=← 后退",
                              "ieForward=→ 前进", "step1=| (disabled)", "ieRefresh=○  刷新", "ieStop=●  停止",
                              "step2=| (disabled)", "ieHome=☆ 主页", "ieQiandao=※ 签到", "step3=| (disabled)",
                              "ieUpdate=√ 更新", "ieAbout=＠ 关于"}));
        // Separators are listed as "-". The entries ieURL1 to ieURL10 carry their designed texts
        // "1" to "10" here.
        QStringList dropDown;
        for (QAction* entry : entryOf(shared, "ieShuqian")->menu()->actions())
            dropDown << entry->objectName() + QLatin1Char('=') + (entry->isSeparator() ? "-" : entry->text());
        QCOMPARE(dropDown, (QStringList{"ieWLSQ=∷ 网络书签 ∷", "step0=-", "ieURL1=1", "ieURL2=2", "ieURL3=3",
                                        "ieURL4=4", "ieURL5=5", "ieURL6=6", "ieURL7=7", "ieURL8=8",
                                        "ieURL9=9", "ieURL10=10", "step4=-", "ieEdit=☆ 管理本地书签 ☆"}));
        // No bookmark names stored: every bookmark entry is hidden.
        for (int n = 1; n <= 10; ++n)
            QVERIFY(!entryOf(shared, QByteArray("ieURL" + QByteArray::number(n)).constData())->isVisible());

        // The browser control fills the client area below the menu bar,
        // 15285 x 7425 twips at first, and follows the window's size.
        QWebEngineView* view = viewOf(shared);
        // At 15 twips per pixel, 15285 by 7425 twips gives 1019 by 495 pixels.
        QCOMPARE(view->size(), QSize(1019, 495));
        QCOMPARE(view->geometry().bottom(), shared->height() - 1);
        // Growing the window by 100 by 50 grows the view by the same amounts, to 1119 by 545, and
        // its bottom stays on the window's last row.
        shared->resize(shared->width() + 100, shared->height() + 50);
        QTRY_COMPARE(view->size(), QSize(1119, 545));
    }

    // Both web windows show centred by their whole frames (under openbox
    // too: tests/app/tools/browser/CMakeLists.txt). The browser, which Qt
    // gives a platform window anew as it shows for its web view, was put a
    // title bar higher than centred.
    void windowsAreCentredByTheirFrames()
    {
        m_fixture.links->OpenInBrowser(QString());
        Form* shared = browserWindows().value(0);
        QVERIFY(shared);
        QVERIFY(centredByItsFrame(shared));
        entryOf(shared, "ieEdit")->trigger();
        // The editor is found by its object name "Edit" among the loaded forms.
        Form* editor = nullptr;
        for (Form* form : FormRegistry::loaded())
            if (form->objectName() == QLatin1String("Edit"))
                editor = form;
        QVERIFY(editor);
        QVERIFY(centredByItsFrame(editor));
    }

    void linksOpenTheirPages_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<QString>("title");
        // Rows give the clicked control's name, the settings to store and the title expected; an
        // empty title means no page may load.
        QTest::addRow("网页浏览 without lurl: forum home") << "L_IE" << QStringList{} << "论坛首页";
        QTest::addRow("网页浏览 with lurl: that page")
            << "L_IE" << QStringList{"[wzi]", "lurl=%1b.html"} << "乙";
        QTest::addRow("网页浏览 with a javascript lurl: nothing loads")
            << "L_IE" << QStringList{"[wzi]", "lurl=javascript:document.title='x'"} << "";
        QTest::addRow("详细资料 with no record link: the board") << "Label_XXZL" << QStringList{} << "讨论区";
        QTest::addRow("立马签到: the sign-in page") << "Qiandao" << QStringList{} << "签到";
    }

    void linksOpenTheirPages()
    {
        QFETCH(QString, link);
        QFETCH(QStringList, settings);
        QFETCH(QString, title);
        // Replaces "%1" so the stored lurl points at the test server.
        for (QString& line : settings)
            line.replace(QStringLiteral("%1"), m_fixture.server->root());
        // An empty list writes no file, so those rows run with no settings file at all.
        if (!settings.isEmpty())
            QVERIFY(m_fixture.env->folder().writeGbk(QStringLiteral("KVTconfig.ini"), settings));
        const QByteArray settingsBefore = m_fixture.env->folder().readBytes(QStringLiteral("KVTconfig.ini"));

        // Qiandao lives on the Start form and the other links on Main's frames, so only the form
        // that is needed is built.
        std::unique_ptr<Main> main;
        std::unique_ptr<Start> start;
        Control* label = nullptr;
        if (link == QLatin1String("Qiandao")) {
            start = std::make_unique<Start>();
            label = start->Qiandao;
        } else {
            main = std::make_unique<Main>();
            main->Frame1->Label_XXZL->setEnabled(true); // a character is loaded
            label = link == QLatin1String("L_IE") ? static_cast<Control*>(main->Frame3->L_IE)
                                                  : main->Frame1->Label_XXZL;
        }
        // The form is shown so that the mouse click reaches a visible widget.
        label->window()->show();
        QTest::mouseClick(label, Qt::LeftButton);

        Form* shared = browserWindows().value(0);
        QVERIFY(shared);
        QVERIFY(shared->isVisible());
        if (title.isEmpty()) {
            // A refused address leaves the fresh window on no page at all.
            QTest::qWait(0);
            QVERIFY(viewOf(shared)->url().isEmpty());
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(viewOf(shared)->title(), title, PageWait);
        }
        // The read of lurl writes nothing back.
        QCOMPARE(m_fixture.env->folder().readBytes(QStringLiteral("KVTconfig.ini")), settingsBefore);
        // With no record link, Label_XXZL stores the board's address in RecordLink.
        if (main && link == QLatin1String("Label_XXZL"))
            QCOMPARE(main->RecordLink, m_fixture.server->address(QStringLiteral("forum-4-1.html")));
        // Main is destroyed here, inside the test, before cleanup runs.
        if (main)
            main.reset();
    }

    void aLinkWhileOpenNavigatesTheSharedWindow()
    {
        Form* shared = openShared(QStringLiteral("a.html"), QStringLiteral("甲"));
        QVERIFY(shared);
        m_fixture.links->OpenInBrowser(m_fixture.server->address(QStringLiteral("b.html")));
        QTRY_COMPARE_WITH_TIMEOUT(viewOf(shared)->title(), QStringLiteral("乙"), PageWait);
        // The second link reuses the open window; no new window is made.
        QCOMPARE(browserWindows().size(), 1);
    }

    void menuCommandsOpenTheirPages_data()
    {
        // Rows give the entry to trigger, the settings before, the expected title and the settings
        // expected after. An empty "after" list means readBytes must return empty bytes.
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("settingsAfter");
        QTest::addRow("☆ 主页") << QByteArray("ieHome") << QStringList{} << "论坛首页" << QStringList{};
        QTest::addRow("※ 签到") << QByteArray("ieQiandao") << QStringList{} << "签到" << QStringList{};
        QTest::addRow("√ 更新") << QByteArray("ieUpdate") << QStringList{} << "更新" << QStringList{};
        // Without iurl, ieWLSQ opens the thread page and writes that address as iurl.
        QTest::addRow("∷ 网络书签 ∷ without iurl: the thread, stored in iurl")
            << QByteArray("ieWLSQ") << QStringList{} << "网络书签"
            << QStringList{"[wzi]", "iurl=%1thread-163-1-1.html"};
        QTest::addRow("∷ 网络书签 ∷ with iurl: that page, the file untouched")
            << QByteArray("ieWLSQ") << QStringList{"[wzi]", "iurl=%1b.html"} << "乙"
            << QStringList{"[wzi]", "iurl=%1b.html"};
        // Bookmark 3 opens url3 and leaves the file as stored.
        QTest::addRow("bookmark 3") << QByteArray("ieURL3")
                                    << QStringList{"[wzi]", "name3=乙页", "url3=%1b.html"} << "乙"
                                    << QStringList{"[wzi]", "name3=乙页", "url3=%1b.html"};
    }

    void menuCommandsOpenTheirPages()
    {
        QFETCH(QByteArray, entry);
        QFETCH(QStringList, settings);
        QFETCH(QString, title);
        QFETCH(QStringList, settingsAfter);
        // Both lists get the server root, so the before and after files can be compared byte for
        // byte.
        for (QStringList* lines : {&settings, &settingsAfter})
            for (QString& line : *lines)
                line.replace(QStringLiteral("%1"), m_fixture.server->root());
        if (!settings.isEmpty())
            QVERIFY(m_fixture.env->folder().writeGbk(QStringLiteral("KVTconfig.ini"), settings));
        Form* shared = openShared(QStringLiteral("a.html"), QStringLiteral("甲"));
        QVERIFY(shared);

        QAction* command = entryOf(shared, entry.constData());
        // For ieURL3 this also checks that name3 made its entry visible when the window loaded.
        QVERIFY(command->isVisible());
        command->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(viewOf(shared)->title(), title, PageWait);
        QCOMPARE(m_fixture.env->folder().readBytes(QStringLiteral("KVTconfig.ini")),
                 settingsAfter.isEmpty() ? QByteArray() : GbkFile::lines(settingsAfter));
    }

    void addressPrompt_data()
    {
        // nullopt stands for a cancelled prompt and an empty string for an emptied one. "%1" is
        // the root without its scheme, and "%p" is the server's port.
        QTest::addColumn<std::optional<QString>>("answer");
        QTest::addColumn<QString>("title");
        QTest::addRow("cancelled: unchanged") << std::optional<QString>() << "甲";
        QTest::addRow("emptied: unchanged") << std::optional<QString>(QString()) << "甲";
        QTest::addRow("without a scheme: opened as http") << std::optional<QString>("%1b.html") << "乙";
        QTest::addRow("a host without a dot, with its port: opened as http")
            << std::optional<QString>("localhost:%p/b.html") << "乙";
        QTest::addRow("javascript: refused")
            << std::optional<QString>("javascript:document.title='x'") << "甲";
        QTest::addRow("file: refused") << std::optional<QString>("file:///etc/hostname") << "甲";
    }

    void addressPrompt()
    {
        QFETCH(std::optional<QString>, answer);
        QFETCH(QString, title);
        if (answer) {
            answer->replace(QStringLiteral("%1"), m_fixture.server->root().mid(int(qstrlen("http://"))));
            // With the same root, "localhost:%p/b.html" becomes "localhost:5000/b.html".
            answer->replace(QStringLiteral("%p"), QString::number(QUrl(m_fixture.server->root()).port()));
        }
        Form* shared = openShared(QStringLiteral("a.html"), QStringLiteral("甲"));
        QVERIFY(shared);
        // The answer is queued before the trigger, so the prompt returns it.
        m_fixture.dialogs->answerInput(answer);
        entryOf(shared, "ieURL")->trigger();
        QCOMPARE(m_fixture.dialogs->boxes().size(), 1);
        const DialogRecorder::Box box = m_fixture.dialogs->boxes().at(0);
        QCOMPARE(box.title, QStringLiteral("访问网址..."));
        QCOMPARE(box.text,
                 QStringLiteral("请输入网站地址，\r\n然后点“确定”进行访问。\r\n要返回请点“取消”。"));
        // The prompt is prefilled with the address of the current page.
        QCOMPARE(box.defaultText, m_fixture.server->address(QStringLiteral("a.html")));
        if (title == QLatin1String("甲")) {
            // Nothing was asked of the server after the first page.
            runScript(viewOf(shared), QStringLiteral("1"));
            QCOMPARE(m_fixture.server->requests().count(QStringLiteral("/b.html")), 0);
        }
        QTRY_COMPARE_WITH_TIMEOUT(viewOf(shared)->title(), title, PageWait);
    }

    void backAndForwardFollowTheHistory()
    {
        m_fixture.links->OpenInBrowser(QString());
        Form* shared = browserWindows().value(0);
        QAction* back = entryOf(shared, "ieBack");
        QAction* forward = entryOf(shared, "ieForward");
        // Enabled at design, until the control's first report.
        QVERIFY(back->isEnabled());
        QVERIFY(forward->isEnabled());

        // After the first real page there is no history in either direction, so both entries
        // become disabled.
        m_fixture.links->OpenInBrowser(m_fixture.server->address(QStringLiteral("a.html")));
        QTRY_COMPARE_WITH_TIMEOUT(viewOf(shared)->title(), QStringLiteral("甲"), PageWait);
        QTRY_VERIFY_WITH_TIMEOUT(!back->isEnabled() && !forward->isEnabled(), PageWait);

        m_fixture.links->OpenInBrowser(m_fixture.server->address(QStringLiteral("b.html")));
        QTRY_COMPARE_WITH_TIMEOUT(viewOf(shared)->title(), QStringLiteral("乙"), PageWait);
        QTRY_VERIFY_WITH_TIMEOUT(back->isEnabled() && !forward->isEnabled(), PageWait);

        // Each step checks the page title first and then the pair of enabled states the control
        // reports for it.
        back->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(viewOf(shared)->title(), QStringLiteral("甲"), PageWait);
        QTRY_VERIFY_WITH_TIMEOUT(!back->isEnabled() && forward->isEnabled(), PageWait);

        forward->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(viewOf(shared)->title(), QStringLiteral("乙"), PageWait);
        QTRY_VERIFY_WITH_TIMEOUT(back->isEnabled() && !forward->isEnabled(), PageWait);
    }

    void captionRule()
    {
        Form* shared = openShared(QStringLiteral("a.html"), QStringLiteral("甲"));
        QVERIFY(shared);
        QCOMPARE(shared->caption(), QStringLiteral("网页浏览 - KVT2012"));
        // The caption keeps the designed text until Timer1 runs; tick() runs it once, after which
        // the caption is the page title followed by " - 【Kvt Explorer】".
        auto* timer = shared->findChild<Timer*>(QStringLiteral("Timer1"));
        QCOMPARE(timer->interval(), 500);
        QVERIFY(timer->tick());
        QCOMPARE(shared->caption(), QStringLiteral("甲 - 【Kvt Explorer】"));
    }

    void popupsForNewWindowRequests_data()
    {
        QTest::addColumn<QString>("href");
        QTest::addColumn<QString>("script");
        // Two ways to ask for a new window: a link with target _blank, or an onclick on the
        // element with id "link" that calls window.open, with href "#" so that the link itself
        // goes nowhere.
        QTest::addRow("link with target _blank") << "/b.html"
                                                 << "";
        QTest::addRow("window.open") << "#"
                                     << "<script>document.getElementById('link').onclick = function () {"
                                        "window.open('/b.html'); return false; };</script>";
    }

    // The user's click asks for them (see tst_pagerules for what else may).
    void popupsForNewWindowRequests()
    {
        QFETCH(QString, href);
        QFETCH(QString, script);
        m_fixture.server->setPage(QStringLiteral("/opener.html"),
                                  linkPage(QStringLiteral("开窗"), href, QStringLiteral("_blank"), script));
        Form* shared = openShared(QStringLiteral("opener.html"), QStringLiteral("开窗"));
        QVERIFY(shared);
        QVERIFY(clickPage(viewOf(shared)));
        QTRY_COMPARE_WITH_TIMEOUT(browserWindows().size(), 2, PageWait);
        Form* popup = browserWindows().at(1);
        QVERIFY(popup->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(viewOf(popup)->title(), QStringLiteral("乙"), PageWait);
        QCOMPARE(viewOf(shared)->title(), QStringLiteral("开窗"));
        // The full menu and a caption timer of its own.
        QCOMPARE(popup->findChild<QMenuBar*>()->actions().size(), 14);
        QVERIFY(popup->findChild<Timer*>(QStringLiteral("Timer1"))->tick());
        QCOMPARE(popup->caption(), QStringLiteral("乙 - 【Kvt Explorer】"));

        // The links keep addressing the shared window.
        m_fixture.links->OpenInBrowser(m_fixture.server->address(QStringLiteral("a.html")));
        QTRY_COMPARE_WITH_TIMEOUT(viewOf(shared)->title(), QStringLiteral("甲"), PageWait);
        QCOMPARE(viewOf(popup)->title(), QStringLiteral("乙"));

        // A popup's close leaves the shared window the shared one.
        QVERIFY(popup->unload());
        m_fixture.links->OpenInBrowser(m_fixture.server->address(QStringLiteral("b.html")));
        QTRY_COMPARE_WITH_TIMEOUT(viewOf(shared)->title(), QStringLiteral("乙"), PageWait);
        QCOMPARE(browserWindows(), QList<Form*>{shared});
    }

    void noContextMenu()
    {
        // The page changes its title when a contextmenu event reaches it, so the title shows that
        // the right click was delivered.
        m_fixture.server->setPage(
            QStringLiteral("/menu.html"),
            WebServer::titled(QStringLiteral("菜单"),
                              QStringLiteral("<script>document.addEventListener('contextmenu', "
                                             "function () { document.title = '右键'; });</script>"
                                             "<div style=\"height:400px\">区</div>")));
        Form* shared = openShared(QStringLiteral("menu.html"), QStringLiteral("菜单"));
        QVERIFY(shared);
        // The right click is sent to the view's focus proxy, the widget that takes its input.
        QWidget* surface = viewOf(shared)->focusProxy();
        QVERIFY(surface);
        QTest::mouseClick(surface, Qt::RightButton, {}, QPoint(50, 50));
        QTRY_COMPARE_WITH_TIMEOUT(viewOf(shared)->title(), QStringLiteral("右键"), PageWait);
        // The request for a menu comes back from the page before a script's answer does.
        runScript(viewOf(shared), QStringLiteral("1"));
        // After the barrier script and one event pass, no visible top-level QMenu may exist.
        QCoreApplication::processEvents();
        for (QWidget* top : QApplication::topLevelWidgets())
            QVERIFY2(!(qobject_cast<QMenu*>(top) && top->isVisible()), "a context menu is shown");
    }

    void closeWritesLurl_data()
    {
        QTest::addColumn<bool>("loaded");
        QTest::addRow("a page: its address") << true;
        QTest::addRow("no page: empty, written too") << false;
    }

    void closeWritesLurl()
    {
        QFETCH(bool, loaded);
        // In the unloaded case, the comma expression opens a window with no address and then takes
        // it.
        Form* shared = loaded ? openShared(QStringLiteral("a.html"), QStringLiteral("甲"))
                              : (m_fixture.links->OpenInBrowser(QString()), browserWindows().value(0));
        QVERIFY(shared);
        QVERIFY(shared->unload());
        // The whole file must be just [wzi] and the lurl line; with no page, lurl is written
        // empty.
        QCOMPARE(m_fixture.env->folder().readBytes(QStringLiteral("KVTconfig.ini")),
                 GbkFile::lines({"[wzi]", QStringLiteral("lurl=") +
                                              (loaded ? m_fixture.server->address(QStringLiteral("a.html"))
                                                      : QString())}));
        // Forgotten: the next link opens a new shared window.
        m_fixture.links->OpenInBrowser(QString());
        QCOMPARE(browserWindows().size(), 1);
        QVERIFY(browserWindows().at(0) != shared);
    }

    void aboutEntry()
    {
        m_fixture.links->OpenInBrowser(QString());
        entryOf(browserWindows().value(0), "ieAbout")->trigger();
        // The fixture counts about requests; one trigger gives 1.
        QCOMPARE(m_fixture.aboutShown, 1);
    }

    void cookiesSurviveANewProfile()
    {
        // Max-Age makes the cookie persistent, so the engine writes it to disk rather than keeping
        // it for the session only.
        m_fixture.server->setPage(QStringLiteral("/login.html"), WebServer::titled(QStringLiteral("登录")),
                                  "Set-Cookie: login=yes; Max-Age=86400; Path=/\r\n");
        // This page puts document.cookie into its title, so the expected title "cookie:login=yes"
        // proves that the new profile sent the cookie.
        m_fixture.server->setPage(
            QStringLiteral("/who.html"),
            WebServer::titled(QStringLiteral("谁"), QStringLiteral("<script>document.title = "
                                                                   "'cookie:' + document.cookie;"
                                                                   "</script>")));
        QVERIFY(openShared(QStringLiteral("login.html"), QStringLiteral("登录")));
        // All forms are unloaded and the web windows ended, so no view holds the profile;
        // webViewCount then confirms none is left.
        FormRegistry::unloadAll();
        m_fixture.endWebWindows();
        QCOMPARE(webViewCount(), 0);
        // The profile's storage lives in the KVTbrowser folder of the fixture's folder.
        QVERIFY(m_fixture.env->folder().exists(QStringLiteral("KVTbrowser")));
        // The engine stores its cookies on a thread of its own after the
        // profile has gone; a new profile reads them from the file, so it
        // waits for them to be there, as a program started later would.
        QTRY_VERIFY_WITH_TIMEOUT(
            m_fixture.env->folder().readBytes(QStringLiteral("KVTbrowser/Cookies")).contains("login"),
            PageWait);

        Form* shared = openShared(QStringLiteral("who.html"), QStringLiteral("cookie:login=yes"));
        QVERIFY(shared);
    }

    void shutdownWithBrowserPopupAndEditorOpen()
    {
        m_fixture.server->setPage(
            QStringLiteral("/opener.html"),
            linkPage(QStringLiteral("开窗"), QStringLiteral("/b.html"), QStringLiteral("_blank")));
        Form* shared = openShared(QStringLiteral("opener.html"), QStringLiteral("开窗"));
        QVERIFY(shared);
        QVERIFY(clickPage(viewOf(shared)));
        QTRY_COMPARE_WITH_TIMEOUT(browserWindows().size(), 2, PageWait);
        QTRY_COMPARE_WITH_TIMEOUT(viewOf(browserWindows().at(1))->title(), QStringLiteral("乙"), PageWait);
        entryOf(shared, "ieEdit")->trigger();
        // The editor opens without being modal, so unloadAll is not blocked by a modal window.
        QVERIFY(QApplication::activeModalWidget() == nullptr);

        // Any warning mentioning WebEnginePage during the shutdown fails the test.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*WebEnginePage.*")));
        // As Main's UnloadAllForms: from the last loaded window to the first.
        QVERIFY(FormRegistry::unloadAll());
        // Only the shared window writes lurl, so the file holds the opener's address and not the
        // popup's b.html.
        QCOMPARE(m_fixture.env->folder().readBytes(QStringLiteral("KVTconfig.ini")),
                 GbkFile::lines({"[wzi]", QStringLiteral("lurl=") +
                                              m_fixture.server->address(QStringLiteral("opener.html"))}));
        m_fixture.endWebWindows();
        QCOMPARE(webViewCount(), 0);
    }
};

KVT_BROWSER_TEST_MAIN(TestBrowser)
#include "tst_browser.moc"
