#include "profile/ProfileFile.h"
#include "tests/app/compare/ComparisonFixture.h"
#include "tests/support/GbkFile.h"
#include "tests/support/OffscreenWarnings.h"
#include "tests/support/Pointer.h"

#include <QTest>

#include <memory>

namespace {

const QStringList Stems{"juese",    "zhiye",   "shengao",  "dengji", "xunlian", "vip",    "paodong",
                        "tantiao",  "duikang", "chuanqiu", "yunqiu", "lanban",  "gaimao", "qiangduan",
                        "zhongtou", "sanfen",  "guanlan",  "jintou", "Zonghe"};

// "key=value" lines of the given columns (1 to 5) in the file's key order,
// each column's values from its build (an empty list: all empty); with
// skipEmpty, only the keys whose value is not empty.
QStringList keyLines(const QList<QStringList>& columns, bool skipEmpty, const QStringList& leaveOut = {})
{
    QStringList lines;
    for (int c = 0; c < columns.size(); ++c) {
        for (int row = 0; row < Stems.size(); ++row) {
            const QString key = Stems[row] + QString::number(c + 1);
            const QString value = columns[c].isEmpty() ? QString() : columns[c][row];
            if ((skipEmpty && value.isEmpty()) || leaveOut.contains(key))
                continue;
            lines << key + u'=' + value;
        }
    }
    return lines;
}

QList<QStringList> noBuilds()
{
    return QList<QStringList>(5, QStringList());
}

} // namespace

// Section wza of KVTconfig.ini (read at every opening, written whole at every
// closing), the second window, and which grid the file keeps.
class TestStorage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { OffscreenWarnings::silence(); }
    void init() { m_fixture = std::make_unique<ComparisonFixture>(); }
    void cleanup() { m_fixture.reset(); }

    void fileAfterClosingAndNextOpening();
    void missingFileIsNotCreatedByOpening();
    void cellTheFileCannotHoldIsSkipped();
    void savedInOneReplacement_data();
    void savedInOneReplacement();
    void secondWindowSequence();
    void firstClosedBeforeSecond();
    void reopenedFirstOpensAnotherSecond();
    void shutdownKeepsTheFirstWindowsGrid();

private:
    std::unique_ptr<ComparisonFixture> m_fixture;
};

// Closing writes all 95 keys, empty ones too, existing keys in their place
// and new ones at the end of the section; the next opening removes the empty
// ones. The other sections are left as they are, byte for byte.
void TestStorage::fileAfterClosingAndNextOpening()
{
    const QStringList before{"[kvt]",   "fver=2.5",      "[wza]", "juese1=甲",
                             "zhiye1=", "paodong1= 61 ", "[wzi]", "sq1=论坛"};
    QVERIFY(m_fixture->writeSettings(before));
    Nldb* window = m_fixture->open();
    QCOMPARE(window->Cells[6][0]->caption(), QStringLiteral("61"));
    QCOMPARE(m_fixture->settingsBytes(), GbkFile::lines({"[kvt]", "fver=2.5", "[wza]", "juese1=甲",
                                                         "paodong1= 61 ", "[wzi]", "sq1=论坛"}));

    const QStringList second = ComparisonFixture::build(QStringLiteral("乙"));
    m_fixture->shown = second;
    window->ComDR[1]->click();
    QVERIFY(window->unload());

    QStringList first(19, QString());
    first[0] = QStringLiteral("甲");
    first[6] = QStringLiteral("61");
    QList<QStringList> grid = noBuilds();
    grid[0] = first;
    grid[1] = second;
    // " 61 " already reads as 61: the profile functions leave that line alone.
    const QStringList closed = QStringList{"[kvt]", "fver=2.5", "[wza]", "juese1=甲", "paodong1= 61 "} +
                               keyLines(grid, false, {"juese1", "paodong1"}) +
                               QStringList{"[wzi]", "sq1=论坛"};
    QCOMPARE(m_fixture->settingsBytes(), GbkFile::lines(closed));

    Nldb* again = m_fixture->open();
    QCOMPARE(ComparisonFixture::column(again, 1), second);
    QCOMPARE(ComparisonFixture::buttonsShown(again), QStringLiteral("清 除|清 除|导 入|导 入|导 入"));
    const QStringList reopened = QStringList{"[kvt]", "fver=2.5", "[wza]", "juese1=甲", "paodong1= 61 "} +
                                 keyLines(grid, true, {"juese1", "paodong1"}) +
                                 QStringList{"[wzi]", "sq1=论坛"};
    QCOMPARE(m_fixture->settingsBytes(), GbkFile::lines(reopened));
}

void TestStorage::missingFileIsNotCreatedByOpening()
{
    Nldb* window = m_fixture->open();
    QVERIFY(!m_fixture->env.folder().exists(QStringLiteral("KVTconfig.ini")));
    QCOMPARE(window->gridTexts(), QStringList(95, QString()));
    QVERIFY(window->unload());
    QCOMPARE(m_fixture->settingsBytes(), GbkFile::lines(QStringList{"[wza]"} + keyLines(noBuilds(), false)));
}

// A text that GBK cannot hold is lost alone: every other cell is stored.
void TestStorage::cellTheFileCannotHoldIsSkipped()
{
    Nldb* window = m_fixture->open();
    QStringList shown = ComparisonFixture::build(QStringLiteral("甲"));
    shown[1] = QStringLiteral("S\u0327F"); // a combining cedilla, which GBK lacks
    m_fixture->shown = shown;
    window->ComDR[0]->click();
    QVERIFY(window->unload());
    QList<QStringList> grid = noBuilds();
    grid[0] = ComparisonFixture::build(QStringLiteral("甲"));
    QCOMPARE(m_fixture->settingsBytes(),
             GbkFile::lines(QStringList{"[wza]"} + keyLines(grid, false, {"zhiye1"})));
}

// A grid is stored with one replacement of the file, a cell the file cannot
// hold included: that cell alone is left out (its key keeps what the file
// held), and a program ended while closing leaves the old grid or the new one.
// A file in UTF-8 holds what GBK lacks, and keeps it.
void TestStorage::savedInOneReplacement_data()
{
    QTest::addColumn<bool>("utf8");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("stored");
    QTest::newRow("GBK file, a name with an emoji") << false << QStringLiteral("甲😀") << false;
    QTest::newRow("GBK file, a line break in a name") << false << QStringLiteral("甲\n乙") << false;
    QTest::newRow("GBK file, a name it holds") << false << QStringLiteral("甲") << true;
    QTest::newRow("UTF-8 file, a name with an emoji") << true << QStringLiteral("甲😀") << true;
}

void TestStorage::savedInOneReplacement()
{
    QFETCH(bool, utf8);
    QFETCH(QString, name);
    QFETCH(bool, stored);
    const QByteArray bom = utf8 ? QByteArray("\xEF\xBB\xBF") : QByteArray();
    const auto file = [&](const QStringList& lines) {
        return utf8 ? bom + (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8()
                    : GbkFile::lines(lines);
    };
    QVERIFY(m_fixture->env.folder().writeBytes(
        QStringLiteral("KVTconfig.ini"), file({"[kvt]", "fver=2.5", "[wza]", "juese1=旧", "zhiye1=C"})));
    Nldb* window = m_fixture->open();
    QStringList build = ComparisonFixture::build(name);
    m_fixture->shown = build;
    window->ComClearN[0]->click();
    window->ComDR[0]->click();
    window->ComDR[3]->click();

    const unsigned long before = ProfileFile::replaceCount();
    QVERIFY(window->unload());
    QCOMPARE(ProfileFile::replaceCount() - before, 1UL);

    QList<QStringList> grid = noBuilds();
    grid[0] = build;
    grid[3] = build;
    // A key the file cannot take keeps its old value, or stays missing.
    const QStringList wza =
        QStringList{QStringLiteral("juese1=") + (stored ? name : QStringLiteral("旧")),
                    QStringLiteral("zhiye1=SF")} +
        keyLines(grid, false,
                 stored ? QStringList{"juese1", "zhiye1"} : QStringList{"juese1", "zhiye1", "juese4"});
    QCOMPARE(m_fixture->settingsBytes(), file(QStringList{"[kvt]", "fver=2.5", "[wza]"} + wza));
}

// A, A opens B, B closes, A closes, A opens again.
void TestStorage::secondWindowSequence()
{
    const QStringList saved = ComparisonFixture::build(QStringLiteral("甲"));
    QVERIFY(m_fixture->writeSettings(QStringList{"[wza]"} + keyLines({saved}, false)));
    QPointer<Nldb> a = m_fixture->open();
    a->show();
    m_fixture->shown = ComparisonFixture::build(QStringLiteral("乙"));
    a->ComDR[1]->click();
    // Little room on the screen: B goes against A's right edge all the same.
    m_fixture->screenRight = a->leftTwips() + a->outerWidthTwips() + 15;

    Pointer::click(a->Zj);

    QPointer<Nldb> b = ComparisonFixture::newestOtherThan(a);
    QVERIFY(b);
    QVERIFY(b->isVisible());
    QCOMPARE(b->caption(), QStringLiteral("能力对比㈡ - 能力助手 - KVT2012"));
    QCOMPARE(a->caption(), QStringLiteral("能力对比 - 能力助手 - KVT2012"));
    QCOMPARE(b->leftTwips(), a->leftTwips() + a->outerWidthTwips());
    QVERIFY(b->leftTwips() + b->outerWidthTwips() > m_fixture->screenRight);
    QCOMPARE(b->topTwips(), ComparisonFixture::MainTop);
    QVERIFY(!a->Zj->isEnabled());
    QVERIFY(!b->Zj->isEnabled());
    // B shows the file, not A's unsaved import.
    QCOMPARE(ComparisonFixture::column(b, 0), saved);
    QCOMPARE(ComparisonFixture::column(b, 1), QStringList(19, QString()));
    QCOMPARE(Nldb::firstWindow(), a.data());

    // A's disabled link opens nothing more.
    Pointer::click(a->Zj);
    QCOMPARE(FormRegistry::loaded().size(), 3);

    m_fixture->shown = ComparisonFixture::build(QStringLiteral("丙"));
    b->ComDR[2]->click();
    b->close();
    QVERIFY(!b || !b->isLoaded());
    QVERIFY(a->Zj->isEnabled());
    QCOMPARE(m_fixture->settingsBytes(),
             GbkFile::lines(QStringList{"[wza]"} + keyLines({saved, {}, m_fixture->shown.value()}, false) +
                            keyLines(noBuilds(), false).mid(3 * 19)));

    a->close();
    QCOMPARE(Nldb::firstWindow(), nullptr);
    QList<QStringList> aGrid = noBuilds();
    aGrid[0] = saved;
    aGrid[1] = ComparisonFixture::build(QStringLiteral("乙"));
    QCOMPARE(m_fixture->settingsBytes(), GbkFile::lines(QStringList{"[wza]"} + keyLines(aGrid, false)));

    Nldb* again = m_fixture->open();
    QCOMPARE(again->caption(), QStringLiteral("能力对比 - 能力助手 - KVT2012"));
    QVERIFY(again->Zj->isEnabled());
    QCOMPARE(ComparisonFixture::column(again, 1), aGrid[1]);
}

// The file keeps the grid of the window closed last; closing B never brings
// a closed A back.
void TestStorage::firstClosedBeforeSecond()
{
    QPointer<Nldb> a = m_fixture->open();
    m_fixture->shown = ComparisonFixture::build(QStringLiteral("甲"));
    a->ComDR[0]->click();
    a->Zj_Click();
    Nldb* b = ComparisonFixture::newestOtherThan(a);
    QVERIFY(b);
    m_fixture->shown = ComparisonFixture::build(QStringLiteral("乙"));
    b->ComDR[4]->click();

    QVERIFY(a->unload());
    QVERIFY(b->unload());

    QCOMPARE(Nldb::firstWindow(), nullptr);
    QCOMPARE(FormRegistry::loaded().size(), 1); // Main alone
    QList<QStringList> bGrid = noBuilds();
    bGrid[4] = m_fixture->shown.value();
    QCOMPARE(m_fixture->settingsBytes(), GbkFile::lines(QStringList{"[wza]"} + keyLines(bGrid, false)));
}

// A first window opened again while an older second window is still open
// starts with its link enabled and may open a second window of its own.
void TestStorage::reopenedFirstOpensAnotherSecond()
{
    Nldb* a = m_fixture->open();
    a->Zj_Click();
    QVERIFY(a->unload());
    Nldb* a2 = m_fixture->open();
    QVERIFY(a2->Zj->isEnabled());
    a2->Zj_Click();
    QVERIFY(!a2->Zj->isEnabled());
    int comparisonWindows = 0;
    for (Form* form : FormRegistry::loaded())
        comparisonWindows += qobject_cast<Nldb*>(form) ? 1 : 0;
    QCOMPARE(comparisonWindows, 3);
}

// The shutdown unloads the newest window first: B's grid is written, then
// A's over it.
void TestStorage::shutdownKeepsTheFirstWindowsGrid()
{
    Nldb* a = m_fixture->open();
    m_fixture->shown = ComparisonFixture::build(QStringLiteral("甲"));
    a->ComDR[0]->click();
    a->Zj_Click();
    Nldb* b = ComparisonFixture::newestOtherThan(a);
    QVERIFY(b);
    m_fixture->shown = ComparisonFixture::build(QStringLiteral("乙"));
    b->ComDR[1]->click();

    QVERIFY(FormRegistry::unloadAll());

    QList<QStringList> aGrid = noBuilds();
    aGrid[0] = ComparisonFixture::build(QStringLiteral("甲"));
    QCOMPARE(m_fixture->settingsBytes(), GbkFile::lines(QStringList{"[wza]"} + keyLines(aGrid, false)));
}

QTEST_MAIN(TestStorage)
#include "tst_storage.moc"
