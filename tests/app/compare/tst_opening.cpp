#include "forms/Twips.h"
#include "tests/app/compare/ComparisonFixture.h"
#include "tests/support/OffscreenWarnings.h"

#include <QTest>

#include <memory>

// Main's link opens the one program-wide comparison window beside Main, or
// only shows it while it is open; closed, it opens anew.
class TestOpening : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { OffscreenWarnings::silence(); }
    void init() { m_fixture = std::make_unique<ComparisonFixture>(); }
    void cleanup() { m_fixture.reset(); }

    void placedBesideMain_data();
    void placedBesideMain();
    void openWindowIsOnlyShownAgain();
    void minimisedWindowComesBack();
    void closedWindowOpensAnew();
    void withoutMainTheGridStillLoads();
    void framesLineUpWithMain();

private:
    std::unique_ptr<ComparisonFixture> m_fixture;
};

// The room right of Main, free = W - L - M - 150, against the window's outer
// width w (frames included, as the window system gives them): the screen's
// right edge W is set so that free is w plus the offset.
void TestOpening::placedBesideMain_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("mainLeft");
    QTest::addColumn<bool>("right");
    QTest::newRow("free > w: right of Main") << 15 << 1500 << true;
    QTest::newRow("free = w: left of Main") << 0 << 1500 << false;
    QTest::newRow("free < w: left of Main") << -15 << 8505 << false;
    QTest::newRow("no room either side: negative left kept") << -1500 << 1500 << false;
}

void TestOpening::placedBesideMain()
{
    QFETCH(int, offset);
    QFETCH(int, mainLeft);
    QFETCH(bool, right);
    m_fixture->main->moveTwips(mainLeft, 2400);
    const int mainWidth = m_fixture->main->outerWidthTwips();
    // The window's outer width, from a window of the class shown once.
    auto* probe = new Nldb;
    probe->show();
    const int width = probe->outerWidthTwips();
    delete probe;
    m_fixture->screenRight = mainLeft + mainWidth + 150 + width + offset;

    Nldb* window = m_fixture->open();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->outerWidthTwips(), width);
    QCOMPARE(window->leftTwips(), right ? mainLeft + mainWidth + 150 : mainLeft - width - 150);
    QCOMPARE(window->topTwips(), 2400);
    if (mainLeft == 1500 && !right)
        QVERIFY(window->leftTwips() < 0);
}

// Neither moved after Main (nor after a changed screen) nor read again.
void TestOpening::openWindowIsOnlyShownAgain()
{
    QVERIFY(m_fixture->writeSettings({"[wza]", "juese1=甲", "paodong1=61"}));
    Nldb* window = m_fixture->open();
    const int rightOfMain = ComparisonFixture::MainLeft + m_fixture->main->outerWidthTwips() + 150;
    QCOMPARE(window->leftTwips(), rightOfMain);
    QCOMPARE(window->Cells[0][0]->caption(), QStringLiteral("甲"));

    m_fixture->main->moveTwips(3000, 1200);
    m_fixture->screenRight = 9000;
    QVERIFY(m_fixture->writeSettings({"[wza]", "juese1=乙", "juese2=丙"}));
    window->Cells[6][0]->setCaption(QStringLiteral("62"));
    window->hide();

    QCOMPARE(m_fixture->open(), window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->leftTwips(), rightOfMain);
    QCOMPARE(window->topTwips(), ComparisonFixture::MainTop);
    QCOMPARE(window->Cells[0][0]->caption(), QStringLiteral("甲"));
    QCOMPARE(window->Cells[0][1]->caption(), QString());
    QCOMPARE(window->Cells[6][0]->caption(), QStringLiteral("62"));
}

void TestOpening::minimisedWindowComesBack()
{
    Nldb* window = m_fixture->open();
    window->setWindowState(Qt::WindowMinimized);
    QCOMPARE(m_fixture->open(), window);
    QVERIFY(!(window->windowState() & Qt::WindowMinimized));
    QCOMPARE(window->leftTwips(), ComparisonFixture::MainLeft + m_fixture->main->outerWidthTwips() + 150);
}

// After its closing the link loads a new window: placed again, read again,
// its "不够用？" enabled again.
void TestOpening::closedWindowOpensAnew()
{
    QPointer<Nldb> first = m_fixture->open();
    first->Zj->setEnabled(false);
    QVERIFY(first->unload());
    QCOMPARE(Nldb::firstWindow(), nullptr);

    const int width = first->outerWidthTwips();
    m_fixture->main->moveTwips(8505, 1200);
    m_fixture->screenRight = 12000;
    QVERIFY(m_fixture->writeSettings({"[wza]", "juese3=丁"}));
    Nldb* again = m_fixture->open();
    QVERIFY(again);
    QVERIFY(again != first.data());
    QCOMPARE(again->leftTwips(), 8505 - width - 150);
    QCOMPARE(again->topTwips(), 1200);
    QCOMPARE(again->Cells[0][2]->caption(), QStringLiteral("丁"));
    QVERIFY(again->Zj->isEnabled());
}

// Placement is the step that needs Main; without it the window keeps the
// place of its first show and still reads its grid.
void TestOpening::withoutMainTheGridStillLoads()
{
    m_fixture->links.MainWindow = []() -> Form* { return nullptr; };
    QVERIFY(m_fixture->writeSettings({"[wza]", "juese5=戊", "paodong5=40"}));
    Nldb* window = m_fixture->open();
    QVERIFY(window->isVisible());
    QCOMPARE(window->Cells[0][4]->caption(), QStringLiteral("戊"));
    QCOMPARE(ComparisonFixture::buttonsShown(window), QStringLiteral("导 入|导 入|导 入|导 入|清 除"));
    QVERIFY(window->ComClear->isEnabled());
}

// Frame to frame: the window's frame top is Main's frame top, 150 twips right
// of Main's frame; a second window adjoins the first's frame with that same
// top. Under a window manager (kvt_add_x11_wm_run) the frames have title bars
// of its making, and a window is where it put it once it is on show: the
// places are waited for, bounded only against a hang.
void TestOpening::framesLineUpWithMain()
{
    QVERIFY(QTest::qWaitForWindowExposed(m_fixture->main));
    const QRect mainFrame = m_fixture->main->frameGeometry();
    Nldb* first = m_fixture->open();
    QVERIFY(first);
    QVERIFY(QTest::qWaitForWindowExposed(first));
    QTRY_COMPARE(first->frameGeometry().topLeft(),
                 QPoint(mainFrame.right() + 1 + Twips::toPixels(150), mainFrame.top()));

    first->Zj_Click();
    Nldb* second = ComparisonFixture::newestOtherThan(first);
    QVERIFY(second);
    QVERIFY(QTest::qWaitForWindowExposed(second));
    QTRY_COMPARE(second->frameGeometry().topLeft(),
                 QPoint(first->frameGeometry().right() + 1, mainFrame.top()));
    QCOMPARE(second->topTwips(), m_fixture->main->topTwips());
    QCOMPARE(m_fixture->main->frameGeometry(), mainFrame);
}

QTEST_MAIN(TestOpening)
#include "tst_opening.moc"
