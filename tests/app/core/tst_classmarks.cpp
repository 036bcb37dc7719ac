/*
 * Checks, without a window, that each class reference row adds up to its total and which row a
 * record's class picks. It also runs CaptionSum over a twelve-entry array and tests SumClassMark,
 * which compares a caption total with a row's total and yields a caption and a kind. The kind is
 * checked as a QColor through ClassMarkForeColor and Colors::fromBgr.
 */
#include "app/core/CaptionArithmetic.h"
#include "app/core/ClassMarks.h"
#include "app/core/ClassReferenceValues.h"
#include "forms/Colors.h"

#include <QTest>

// The class reference rows and the arithmetic of the marks and the sum,
// without a window.
class TestClassMarks : public QObject {
    Q_OBJECT
private slots:
    void rowTotalsAreTheirSums();
    void rowOfClass_data();
    void rowOfClass();
    void sum_data();
    void sum();
    void sumMark_data();
    void sumMark();
};

void TestClassMarks::rowTotalsAreTheirSums()
{
    // Each row's stored total must equal the sum of its values, and the row at index 2 must total
    // 290.
    for (const ClassReferenceRow& row : ClassReferenceValues()) {
        int sum = 0;
        for (int value : row.values)
            sum += value;
        QCOMPARE(sum, row.total);
    }
    QCOMPARE(ClassReferenceValues()[2].total, 290);
}

void TestClassMarks::rowOfClass_data()
{
    QTest::addColumn<QString>("recordClass");
    QTest::addColumn<QString>("row");
    // Only exact names match: "G", "F" and "C" pick their own row, and "可选择" picks F. Lower case,
    // "SG", an empty class or a leading blank all fall back to G.
    QTest::newRow("G") << "G"
                       << "G";
    QTest::newRow("F") << "F"
                       << "F";
    QTest::newRow("可选择") << "可选择"
                            << "F";
    QTest::newRow("C") << "C"
                       << "C";
    QTest::newRow("lower-case c") << "c"
                                  << "G";
    QTest::newRow("a position") << "SG"
                                << "G";
    QTest::newRow("empty") << ""
                           << "G";
    QTest::newRow("blank around") << " C"
                                  << "G";
}

void TestClassMarks::rowOfClass()
{
    QFETCH(QString, recordClass);
    QFETCH(QString, row);
    QCOMPARE(QString::fromLatin1(ClassReferenceRowFor(recordClass).name), row);
}

void TestClassMarks::sum_data()
{
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QString>("sum");
    QTest::newRow("stored two digits")
        << QStringList{"07", "40", "40", "40", "40", "10", "10", "40", "20", "40", "10", "10"} << "307";
    QTest::newRow("12abc counts 12") << QStringList{"12abc", "", "", "", "", "", "", "", "", "", "", ""}
                                     << "12";
    // QStringList(12) gives twelve empty strings, which sum to 0.
    QTest::newRow("all empty") << QStringList(12) << "0";
    QTest::newRow("twenty nines and one")
        << QStringList{"99999999999999999999", "01", "", "", "", "", "", "", "", "", "", ""}
        << "100000000000000000000";
    QTest::newRow("words count 0") << QStringList{"可设置", "x1", "", "", "", "", "", "", "", "", "", "5"}
                                   << "5";
}

void TestClassMarks::sum()
{
    QFETCH(QStringList, captions);
    QFETCH(QString, sum);
    std::array<QString, 12> values;
    // CaptionSum takes a std::array of twelve, so every list in the table must have twelve
    // entries.
    for (size_t i = 0; i < 12; ++i)
        values[i] = captions.at(int(i));
    QCOMPARE(BaseSettings::CaptionSum(values), sum);
}

void TestClassMarks::sumMark_data()
{
    QTest::addColumn<QString>("total");
    QTest::addColumn<int>("rowTotal");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QColor>("colour");
    // Above the row's total the caption is an up arrow with the difference, 300 - 290 = 10, in
    // red. A level total gives an empty caption in black. A total below gives a down arrow in
    // teal, 280 - 250 = 30.
    QTest::newRow("C 300 against 290") << "300" << 290 << "↑10" << QColor(255, 0, 0);
    QTest::newRow("F 281 against 280") << "281" << 280 << "↑1" << QColor(255, 0, 0);
    QTest::newRow("level") << "280" << 280 << "" << QColor(0, 0, 0);
    QTest::newRow("below") << "250" << 280 << "↓30" << QColor(0, 128, 128);
    QTest::newRow("no values") << "0" << 290 << "↓290" << QColor(0, 128, 128);
    // The difference stays exact beyond 64 bits: 10^20 - 290 = 99999999999999999710.
    QTest::newRow("huge total") << "100000000000000000000" << 290 << "↑99999999999999999710"
                                << QColor(255, 0, 0);
}

void TestClassMarks::sumMark()
{
    QFETCH(QString, total);
    QFETCH(int, rowTotal);
    QFETCH(QString, caption);
    QFETCH(QColor, colour);
    const ClassMark mark = SumClassMark(total, rowTotal);
    QCOMPARE(mark.caption, caption);
    QCOMPARE(Colors::fromBgr(ClassMarkForeColor(mark.kind)), colour);
}

QTEST_MAIN(TestClassMarks)
#include "tst_classmarks.moc"
