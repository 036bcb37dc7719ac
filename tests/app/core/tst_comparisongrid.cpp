#include "app/core/ComparisonGrid.h"
#include "common/SettingsFormat.h"

#include <QSet>
#include <QTest>

using namespace ComparisonGrid;

// The comparison's rules without a window: the keys of section wza and their
// order, the place beside Main, and what an import puts into a column.
class TestComparisonGrid : public QObject {
    Q_OBJECT
private slots:
    void keysInFileOrder();
    void placement_data();
    void placement();
    void importedTexts_data();
    void importedTexts();
};

// The 95 keys, read and written column by column, each top to bottom, with
// the stems of the files earlier versions wrote (Zonghe with its capital).
void TestComparisonGrid::keysInFileOrder()
{
    const QStringList stems{"juese",    "zhiye",   "shengao",  "dengji", "xunlian", "vip",    "paodong",
                            "tantiao",  "duikang", "chuanqiu", "yunqiu", "lanban",  "gaimao", "qiangduan",
                            "zhongtou", "sanfen",  "guanlan",  "jintou", "Zonghe"};
    QStringList expected;
    for (int column = 1; column <= 5; ++column)
        for (const QString& stem : stems)
            expected << stem + QString::number(column);

    QStringList keys;
    for (int i = 0; i < CellCount; ++i) {
        const CellPlace place = PlaceInKeyOrder(i);
        keys << SettingsFormat::comparisonKey(place.row, place.column);
    }
    QCOMPARE(keys, expected);
    QCOMPARE(SettingsFormat::ComparisonSection, QStringLiteral("wza"));
}

void TestComparisonGrid::placement_data()
{
    QTest::addColumn<int>("screenRight");
    QTest::addColumn<int>("mainLeft");
    QTest::addColumn<int>("expectedLeft");
    // Main 4710 wide, the window 6300: right of Main needs more than 6300
    // twips between Main's right edge plus the gap and the screen's edge.
    QTest::newRow("room on the right") << 19245 << 1500 << 6360;
    QTest::newRow("room one twip wider than the window") << 12661 << 1500 << 6360;
    QTest::newRow("room exactly the window's width: left") << 12660 << 1500 << -4950;
    QTest::newRow("too little room: left of Main") << 19245 << 8500 << 2050;
    QTest::newRow("near both edges: negative, kept") << 12000 << 1500 << -4950;
    QTest::newRow("Main off the left edge") << 9000 << -900 << -7350;
}

void TestComparisonGrid::placement()
{
    QFETCH(int, screenRight);
    QFETCH(int, mainLeft);
    QFETCH(int, expectedLeft);
    QCOMPARE(PlacedLeft(screenRight, mainLeft, 4710, 6300), expectedLeft);
}

void TestComparisonGrid::importedTexts_data()
{
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("expected");
    const QStringList values{"61", "58", "06", "70", "66", "44", "39", "52", "75", "80", "47", "63", "661"};
    const QStringList full = QStringList{"甲", "SF", "偏高", "45级", "训练Ⅳ", "VIP"} + values;
    QTest::newRow("finished build: as shown") << full << full;
    QTest::newRow("level step only: training and VIP filled")
        << QStringList{"甲", "C", "175", "31级", "", ""} + values
        << QStringList{"甲", "C", "175", "31级", "无训练", "无VIP"} + values;
    QTest::newRow("training chosen, VIP not")
        << QStringList{"甲", "C", "175", "31级", "训练Ⅰ", ""} + values
        << QStringList{"甲", "C", "175", "31级", "训练Ⅰ", "无VIP"} + values;
    QTest::newRow("empty height and values stay empty, blanks stay")
        << QStringList{"甲", "PG", "", "1级", "", "无VIP"} + QStringList{" 5", "", "06"} + values.mid(3)
        << QStringList{"甲", "PG", "", "1级", "无训练", "无VIP"} + QStringList{" 5", "", "06"} +
               values.mid(3);
}

void TestComparisonGrid::importedTexts()
{
    QFETCH(QStringList, shown);
    QFETCH(QStringList, expected);
    QCOMPARE(ImportedTexts(shown), expected);
}

QTEST_APPLESS_MAIN(TestComparisonGrid)
#include "tst_comparisongrid.moc"
