/*
 * Checks the five columns of the comparison window. An import button copies the fixture's shown
 * texts into its column, and a column's clear button or the clear-all button empties them. The
 * button each column shows follows its character cell. Every test gets a fresh ComparisonFixture
 * in init, dropped in cleanup. Settings written with writeSettings must come before open, because
 * the window takes its grid and buttons from the file when it opens. The fixture's dialog recorder
 * keeps every message box raised, answered beforehand through answerMessage.
 */
#include "tests/app/compare/ComparisonFixture.h"
#include "tests/support/OffscreenWarnings.h"

#include <QTest>

#include <memory>

// Import into a column, clearing one column and clearing all, and which
// buttons the window shows for a grid read from the file.
class TestColumns : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { OffscreenWarnings::silence(); }
    void init() { m_fixture = std::make_unique<ComparisonFixture>(); }
    void cleanup() { m_fixture.reset(); }

    void importWithoutValuesIsRefused();
    void importCopiesTheBuildAsShown_data();
    void importCopiesTheBuildAsShown();
    void importByKeyboard();
    void clearOneColumn();
    void clearAllAsksNothing();
    void buttonsFollowTheFile_data();
    void buttonsFollowTheFile();
    void handEditedColumnIsOverwrittenWhole();
    void cellsShowMarkupAsTyped();

private:
    std::unique_ptr<ComparisonFixture> m_fixture;
};

void TestColumns::importWithoutValuesIsRefused()
{
    // Column 2 of the file holds a character and a 跑动 value, so the window opens with that
    // column's clear button and with clear-all enabled; the refused import must leave both as they
    // are.
    QVERIFY(m_fixture->writeSettings({"[wza]", "juese2=甲", "paodong2=61"}));
    Nldb* window = m_fixture->open();
    const QStringList before = window->gridTexts();
    // With no build shown the import has nothing to copy; the answer is queued before the click so
    // that the recorder can answer the message box it raises.
    m_fixture->shown.reset();
    m_fixture->dialogs.answerMessage(MsgResult::Ok);

    window->ComDR[2]->click();

    QCOMPARE(m_fixture->dialogs.boxes().size(), 1);
    const DialogRecorder::Box& box = m_fixture->dialogs.boxes().first();
    QCOMPARE(box.text, QStringLiteral("能力值为空！请先设定出能力值后再试！"));
    QCOMPARE(box.title, QStringLiteral("砚澄提示！"));
    QCOMPARE(box.style.icon, MsgIcon::Exclamation);
    QCOMPARE(box.style.buttons, MsgButtons::Ok);
    // The refusal leaves every cell's text as the file gave it.
    QCOMPARE(window->gridTexts(), before);
    QCOMPARE(ComparisonFixture::buttonsShown(window), QStringLiteral("导 入|清 除|导 入|导 入|导 入"));
    QVERIFY(window->ComClear->isEnabled());
}

void TestColumns::importCopiesTheBuildAsShown_data()
{
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("expected");
    const QStringList full = ComparisonFixture::build(QStringLiteral("甲"));
    QTest::newRow("finished build") << full << full;

    // Right after the level step: no training, no VIP chosen yet.
    QStringList levelStep = full;
    levelStep[4].clear();
    levelStep[5].clear();
    QStringList filled = full;
    filled[4] = QStringLiteral("无训练");
    filled[5] = QStringLiteral("无VIP");
    // Training at index 4 and VIP at index 5 come in as 无训练 and 无VIP when empty, while the empty
    // texts of the next row stay empty.
    QTest::newRow("after the level step") << levelStep << filled;

    // Copied, not read: no trimming, "06" stays, an empty caption and an
    // empty height stay empty.
    QStringList odd = full;
    odd[2].clear();
    odd[6] = QStringLiteral(" 7 ");
    odd[7] = QStringLiteral("06");
    odd[18].clear();
    QTest::newRow("texts as they stand") << odd << odd;
}

void TestColumns::importCopiesTheBuildAsShown()
{
    QFETCH(QStringList, shown);
    QFETCH(QStringList, expected);
    Nldb* window = m_fixture->open();
    // An empty grid opens with clear-all disabled, and a single import is enough to enable it.
    QVERIFY(!window->ComClear->isEnabled());
    m_fixture->shown = shown;

    window->ComDR[3]->click();

    QCOMPARE(ComparisonFixture::column(window, 3), expected);
    // Only the clicked column changes: each of the others keeps Nldb::Rows empty texts.
    for (int c : {0, 1, 2, 4})
        QCOMPARE(ComparisonFixture::column(window, c), QStringList(Nldb::Rows, QString()));
    QCOMPARE(ComparisonFixture::buttonsShown(window), QStringLiteral("导 入|导 入|导 入|清 除|导 入"));
    QVERIFY(window->ComClear->isEnabled());
    QVERIFY(m_fixture->dialogs.boxes().isEmpty());
}

// Space on the focused import button imports; the focus goes to the
// column's clear button, which has taken its place.
void TestColumns::importByKeyboard()
{
    Nldb* window = m_fixture->open();
    window->activateWindow();
    // QApplication::focusWidget reports focus only within the active window, so the test waits for
    // activation before setting focus.
    QVERIFY(QTest::qWaitForWindowActive(window));
    m_fixture->shown = ComparisonFixture::build(QStringLiteral("乙"));
    window->ComDR[1]->setFocus();
    QTest::keyClick(window->ComDR[1], Qt::Key_Space);
    QCOMPARE(window->Cells[0][1]->caption(), QStringLiteral("乙"));
    QCOMPARE(QApplication::focusWidget(), window->ComClearN[1]);
}

// The clear-all button follows the 跑动 cells: still enabled while another
// column holds a build, disabled with the last one.
void TestColumns::clearOneColumn()
{
    Nldb* window = m_fixture->open();
    // Columns 2 and 3 each get a build named after their index, 角色1 and 角色2, so the column that
    // survives can be told apart.
    for (int c : {1, 2}) {
        m_fixture->shown = ComparisonFixture::build(QStringLiteral("角色%1").arg(c));
        window->ComDR.at(static_cast<std::size_t>(c))->click();
    }

    window->ComClearN[2]->click();
    QCOMPARE(ComparisonFixture::column(window, 2), QStringList(Nldb::Rows, QString()));
    QCOMPARE(ComparisonFixture::column(window, 1), ComparisonFixture::build(QStringLiteral("角色1")));
    QCOMPARE(ComparisonFixture::buttonsShown(window), QStringLiteral("导 入|清 除|导 入|导 入|导 入"));
    // Column 2 still holds a build, so clear-all stays enabled.
    QVERIFY(window->ComClear->isEnabled());

    window->ComClearN[1]->click();
    QCOMPARE(ComparisonFixture::buttonsShown(window), QStringLiteral("导 入|导 入|导 入|导 入|导 入"));
    QVERIFY(!window->ComClear->isEnabled());
}

void TestColumns::clearAllAsksNothing()
{
    Nldb* window = m_fixture->open();
    for (int c : {0, 3, 4}) {
        m_fixture->shown = ComparisonFixture::build(QStringLiteral("角色%1").arg(c));
        window->ComDR.at(static_cast<std::size_t>(c))->click();
    }
    // Clear-all raises no box to confirm, so no answer is queued for it.
    window->ComClear->click();
    QVERIFY(m_fixture->dialogs.boxes().isEmpty());
    // Five columns of 19 rows make 95 texts, all of them empty.
    QCOMPARE(window->gridTexts(), QStringList(95, QString()));
    QCOMPARE(ComparisonFixture::buttonsShown(window), QStringLiteral("导 入|导 入|导 入|导 入|导 入"));
    QVERIFY(!window->ComClear->isEnabled());
}

// At opening the character cell decides a column's button and the 跑动
// cells alone the clear-all button, whatever else a hand-edited file holds.
void TestColumns::buttonsFollowTheFile_data()
{
    QTest::addColumn<QStringList>("wza");
    QTest::addColumn<QString>("buttons");
    QTest::addColumn<bool>("clearAll");
    // The file's keys number the columns 1 to 5: juese<n> is the character cell and paodong<n> the
    // 跑动 cell, as the expected buttons show.
    QTest::newRow("no file section") << QStringList() << "导 入|导 入|导 入|导 入|导 入" << false;
    QTest::newRow("two whole builds") << QStringList{"juese1=甲", "paodong1=61", "juese4=乙", "paodong4=58"}
                                      << "清 除|导 入|导 入|清 除|导 入" << true;
    QTest::newRow("texts without a character")
        << QStringList{"zhiye2=SF", "shengao2=偏高", "tantiao2=50", "Zonghe2=600"}
        << "导 入|导 入|导 入|导 入|导 入" << false;
    QTest::newRow("character without 跑动")
        << QStringList{"juese3=丙", "tantiao3=50", "Zonghe3=600"} << "导 入|导 入|清 除|导 入|导 入" << false;
    // The last two rows split the rules: a character alone gives the clear button without
    // clear-all, and a 跑动 value alone gives clear-all without the clear button.
    QTest::newRow("跑动 without a character")
        << QStringList{"paodong5=40"} << "导 入|导 入|导 入|导 入|导 入" << true;
}

void TestColumns::buttonsFollowTheFile()
{
    QFETCH(QStringList, wza);
    QFETCH(QString, buttons);
    QFETCH(bool, clearAll);
    // The first row writes no file at all.
    if (!wza.isEmpty())
        QVERIFY(m_fixture->writeSettings(QStringList{"[wza]"} + wza));
    Nldb* window = m_fixture->open();
    QCOMPARE(ComparisonFixture::buttonsShown(window), buttons);
    QCOMPARE(window->ComClear->isEnabled(), clearAll);
}

// A column whose character cell is empty takes an import, which writes all
// 19 cells over what the file left there.
void TestColumns::handEditedColumnIsOverwrittenWhole()
{
    QVERIFY(m_fixture->writeSettings({"[wza]", "zhiye2=C", "xunlian2=训练Ⅰ", "jintou2=99", "Zonghe2=999"}));
    Nldb* window = m_fixture->open();
    QStringList shown = ComparisonFixture::build(QStringLiteral("丁"));
    // Index 4 comes back as 无训练, while index 17, also empty, stays empty and so wipes out the
    // file's jintou2=99.
    shown[4].clear();
    shown[17].clear();
    m_fixture->shown = shown;
    window->ComDR[1]->click();
    QStringList expected = shown;
    expected[4] = QStringLiteral("无训练");
    QCOMPARE(ComparisonFixture::column(window, 1), expected);
}

void TestColumns::cellsShowMarkupAsTyped()
{
    Nldb* window = m_fixture->open();
    m_fixture->shown = ComparisonFixture::build(QStringLiteral("<b>甲</b>"));
    window->ComDR[0]->click();
    QCOMPARE(window->Cells[0][0]->caption(), QStringLiteral("<b>甲</b>"));
    // Unloading writes the grid out, and the reopened window reads the markup back unchanged.
    QVERIFY(window->unload());
    Nldb* again = m_fixture->open();
    QCOMPARE(again->Cells[0][0]->caption(), QStringLiteral("<b>甲</b>"));
}

QTEST_MAIN(TestColumns)
#include "tst_columns.moc"
