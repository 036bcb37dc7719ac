#include "app/main/Main.h"
#include "forms/FormRegistry.h"
#include "forms/Timer.h"
#include "tests/app/tools/browser/BrowserFixture.h"
#include "tests/app/tools/browser/PageDialogHand.h"
#include "tests/support/GbkFile.h"

#include <QMenuBar>
#include <QPointer>
#include <QTimer>

using namespace BrowserTest;

// The boxes of a page's alert, confirm and prompt: they say they come from
// the web site, they hold only their own browser window, the window and Main
// can be closed while one is up, and a page that keeps asking can be stopped.
class TestPageDialogs : public QObject {
    Q_OBJECT

    Fixture m_fixture;

    // The page's title is the program's own box title: the boxes must not
    // take it.
    const QString PageTitle = QStringLiteral("砚澄提示：");

    QString site() const { return QUrl(m_fixture.server->root()).authority(); }

    Form* openAsker()
    {
        m_fixture.links->OpenInBrowser(m_fixture.server->address(QStringLiteral("ask.html")));
        Form* shared = browserWindows().value(0);
        if (!shared || !QTest::qWaitFor([&] { return viewOf(shared)->title() == PageTitle; }, PageWait))
            return nullptr;
        return shared;
    }

    // Starts a script without waiting for its end: its boxes wait for the user.
    static void startScript(QWebEngineView* view, const QString& script)
    {
        view->page()->runJavaScript(script);
    }

private slots:
    void init()
    {
        m_fixture.start();
        m_fixture.server->setPage(QStringLiteral("/ask.html"), WebServer::titled(PageTitle));
    }
    void cleanup() { m_fixture.end(); }

    void boxesOfTheWebSite_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("prompt");
        QTest::addColumn<QString>("preset");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QString>("answer"); // a button's caption, else the text typed
        QTest::addColumn<QString>("result"); // what the page got
        const QStringList okOnly{"确定"};
        const QStringList okCancel{"确定", "取消"};
        QTest::addRow("alert") << "alert('提醒'); 'done'" << false << "" << okOnly << "确定"
                               << "done";
        QTest::addRow("confirm, OK") << "String(confirm('提醒'))" << false << "" << okCancel << "确定"
                                     << "true";
        QTest::addRow("confirm, Cancel") << "String(confirm('提醒'))" << false << "" << okCancel << "取消"
                                         << "false";
        QTest::addRow("prompt, typed") << "String(prompt('提醒', '甲'))" << true << "甲" << okCancel << "丙"
                                       << "丙";
        QTest::addRow("prompt, preset kept")
            << "String(prompt('提醒', '甲'))" << true << "甲" << okCancel << "确定"
            << "甲";
        QTest::addRow("prompt, Cancel")
            << "String(prompt('提醒', '甲'))" << true << "甲" << okCancel << "取消"
            << "null";
        // The keys: Enter takes the answer, Escape is a cancel.
        QTest::addRow("prompt, typed, Enter")
            << "String(prompt('提醒', '甲'))" << true << "甲" << okCancel << "丙⏎"
            << "丙";
        QTest::addRow("prompt, Escape") << "String(prompt('提醒', '甲'))" << true << "甲" << okCancel << "⎋"
                                        << "null";
        QTest::addRow("confirm, Enter") << "String(confirm('提醒'))" << false << "" << okCancel << "⏎"
                                        << "true";
        QTest::addRow("confirm, Escape") << "String(confirm('提醒'))" << false << "" << okCancel << "⎋"
                                         << "false";
        QTest::addRow("alert, Enter") << "alert('提醒'); 'done'" << false << "" << okOnly << "⏎"
                                      << "done";
    }

    void boxesOfTheWebSite()
    {
        QFETCH(QString, script);
        QFETCH(bool, prompt);
        QFETCH(QString, preset);
        QFETCH(QStringList, buttons);
        QFETCH(QString, answer);
        QFETCH(QString, result);
        Form* shared = openAsker();
        QVERIFY(shared);
        PageDialogHand hand;
        // A button's caption, a key alone (⏎ Enter, ⎋ Escape), or text typed (then ⏎).
        if (buttons.contains(answer))
            hand.then(PageDialogHand::click(answer));
        else if (answer == QStringLiteral("⏎"))
            hand.then(PageDialogHand::key(Qt::Key_Return));
        else if (answer == QStringLiteral("⎋"))
            hand.then(PageDialogHand::key(Qt::Key_Escape));
        else if (answer.endsWith(QStringLiteral("⏎")))
            hand.then(PageDialogHand::type(answer.chopped(1), Qt::Key_Return));
        else
            hand.then(PageDialogHand::type(answer));
        QString got;
        bool done = false;
        viewOf(shared)->page()->runJavaScript(script, [&](const QVariant& value) {
            got = value.toString();
            done = true;
        });
        QTRY_VERIFY_WITH_TIMEOUT(done, PageWait);
        QCOMPARE(got, result);

        QCOMPARE(hand.seen().size(), 1);
        const PageDialogHand::Box box = hand.seen().at(0);
        QCOMPARE(box.title, QStringLiteral("来自网页的消息 - ") + site());
        QCOMPARE(box.text, QStringLiteral("提醒"));
        QCOMPARE(box.promptShown, prompt);
        QCOMPARE(box.defaultText, preset);
        QCOMPARE(box.buttons, buttons);
        QVERIFY(!box.stopOffered);
        // Modal to its own window only: nothing else is held.
        QVERIFY(!box.anyModalWindow);
        QVERIFY(!box.pageEnabled);
        QVERIFY(!box.menusEnabled);
        QVERIFY(viewOf(shared)->isEnabled());
        QVERIFY(shared->findChild<QMenuBar*>()->isEnabled());
        QVERIFY(shared->findChildren<QDialog*>().isEmpty());
    }

    // The user closes the browser window while a box is up: the close runs as
    // always, the box goes with the window, and the page is answered no.
    void closingTheWindowEndsItsBox()
    {
        Form* shared = openAsker();
        QVERIFY(shared);
        QPointer<Form> window(shared);
        PageDialogHand hand;
        bool closed = false;
        hand.then([&](QDialog*) { closed = shared->unload(); });
        startScript(viewOf(shared), QStringLiteral("confirm('关吗？')"));
        QTRY_COMPARE_WITH_TIMEOUT(hand.seen().size(), 1, PageWait);
        QTRY_VERIFY_WITH_TIMEOUT(closed, PageWait);
        // Nothing modal held the window's close.
        QVERIFY(!hand.seen().at(0).anyModalWindow);
        QVERIFY(browserWindows().isEmpty());
        QCOMPARE(m_fixture.env->folder().readBytes(QStringLiteral("KVTconfig.ini")),
                 GbkFile::lines({"[wzi]", QStringLiteral("lurl=") +
                                              m_fixture.server->address(QStringLiteral("ask.html"))}));
        // Gone once the engine's call has returned.
        QTRY_VERIFY_WITH_TIMEOUT(window.isNull(), PageWait);
        QCOMPARE(webViewCount(), 0);
        QCOMPARE(hand.seen().size(), 1);
        QCOMPARE(hand.pendingActions(), 0);
    }

    // Main's close while a box is up ends the program as it always does.
    void mainClosesWhileABoxIsUp()
    {
        Form* shared = openAsker();
        QVERIFY(shared);
        QPointer<Main> main = new Main;
        main->show();
        PageDialogHand hand;
        hand.then([&](QDialog*) {
            main->close();
            while (main && main->Timer3->tick()) {
            }
        });
        startScript(viewOf(shared), QStringLiteral("alert('别关')"));
        // Only a guard against a hang: the sweep of Main's close ends the loop.
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        guard.start(PageWait);
        QCOMPARE(QCoreApplication::exec(), 0);
        QCOMPARE(hand.seen().size(), 1);
        QVERIFY(!hand.seen().at(0).anyModalWindow);
        QVERIFY(FormRegistry::loaded().isEmpty());
        QCOMPARE(m_fixture.env->folder().readBytes(QStringLiteral("KVTconfig.ini")),
                 GbkFile::lines({"[wzi]", QStringLiteral("lurl=") +
                                              m_fixture.server->address(QStringLiteral("ask.html"))}));
        delete main.data();
    }

    void stopOffer_data()
    {
        QTest::addColumn<bool>("stop");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QList<bool>>("offered");
        // Five alerts, then a confirm and a prompt, all from one script.
        QTest::addRow("stopped at the third box") << true << "false,null" << QList<bool>{false, false, true};
        QTest::addRow("never stopped")
            << false << "true,甲" << QList<bool>{false, false, true, true, true, true, true};
    }

    void stopOffer()
    {
        QFETCH(bool, stop);
        QFETCH(QString, result);
        QFETCH(QList<bool>, offered);
        Form* shared = openAsker();
        QVERIFY(shared);
        PageDialogHand hand;
        for (int n = 0; n < offered.size(); ++n)
            hand.then(stop && n == 2 ? PageDialogHand::stopThem()
                                     : PageDialogHand::click(QStringLiteral("确定")));
        startScript(viewOf(shared),
                    QStringLiteral("for (var i = 1; i <= 5; ++i) alert('第' + i + '个'); "
                                   "document.title = confirm('还要？') + ',' + prompt('名字', '甲');"));
        QTRY_COMPARE_WITH_TIMEOUT(viewOf(shared)->title(), result, PageWait);
        QList<bool> seenOffers;
        for (const PageDialogHand::Box& box : hand.seen())
            seenOffers << box.stopOffered;
        QCOMPARE(seenOffers, offered);
        QCOMPARE(hand.seen().at(2).text, QStringLiteral("第3个"));

        // A new page asks afresh, without the offer at first.
        hand.then(PageDialogHand::click(QStringLiteral("确定")));
        viewOf(shared)->reload();
        QTRY_COMPARE_WITH_TIMEOUT(viewOf(shared)->title(), PageTitle, PageWait);
        QVERIFY(pageAnswers(viewOf(shared)));
        startScript(viewOf(shared), QStringLiteral("alert('又来了')"));
        QTRY_COMPARE_WITH_TIMEOUT(hand.seen().size(), offered.size() + 1, PageWait);
        QTRY_COMPARE_WITH_TIMEOUT(hand.pendingActions(), 0, PageWait);
        QVERIFY(!hand.seen().last().stopOffered);
    }
};

KVT_BROWSER_TEST_MAIN(TestPageDialogs)
#include "tst_pagedialogs.moc"
