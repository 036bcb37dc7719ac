/*
 * Checks the three number helpers of app/Numbers.h against data rows: StrictNumber, which takes a
 * whole text as one number or refuses it; LenientNumber, which reads whatever number starts the
 * text and gives 0 when there is none; and NumberText, which turns a value back into text. Each
 * check reads its row through QFETCH, so the row name shows which case failed.
 */
#include "app/Numbers.h"

#include <QtTest>

class TestNumbers : public QObject {
    Q_OBJECT
private slots:
    // Accepted: ASCII blanks around the number, a sign and one decimal point. Refused: nothing
    // left after the blanks, anything inside or after the digits, a lone sign or point, and a
    // second point.
    void strict_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("value");
        QTest::newRow("two digits") << "05" << true << 5.0;
        QTest::newRow("blanks around") << "  42 " << true << 42.0;
        QTest::newRow("negative") << "-20" << true << -20.0;
        QTest::newRow("plus sign") << "+3" << true << 3.0;
        QTest::newRow("decimal") << "1.0" << true << 1.0;
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("blanks only") << "   " << false << 0.0;
        QTest::newRow("trailing letters") << "12abc" << false << 0.0;
        QTest::newRow("inner blank") << "1 2" << false << 0.0;
        QTest::newRow("sign alone") << "-" << false << 0.0;
        QTest::newRow("point alone") << "." << false << 0.0;
        QTest::newRow("two points") << "1.2.3" << false << 0.0;
        // Only ASCII digits and blanks count: full-width digits and the ideographic space U+3000
        // are refused.
        QTest::newRow("full-width digits") << "１２" << false << 0.0;
        QTest::newRow("ideographic space around") << "\u30005" << false << 0.0;
    }
    void strict()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(double, value);
        const auto read = StrictNumber(text);
        QCOMPARE(read.has_value(), ok);
        // Refused rows carry 0.0, which is never compared.
        if (ok)
            QCOMPARE(*read, value);
    }

    void lenient_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("two digits") << "08" << 8.0;
        QTest::newRow("number then letters") << "12abc" << 12.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("letters first") << "abc12" << 0.0;
        QTest::newRow("leading blanks") << "  7" << 7.0;
        // Blanks between digits are skipped, so 1 2 reads as 12, while the strict reader refuses
        // the same text.
        QTest::newRow("inner blanks ignored") << "1 2" << 12.0;
        QTest::newRow("negative") << "-3" << -3.0;
        QTest::newRow("decimal") << "2.50" << 2.5;
        QTest::newRow("stops at second point") << "2.5.1" << 2.5;
        QTest::newRow("arrow mark") << "↑5" << 0.0;
    }
    void lenient()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(LenientNumber(text), value);
    }

    void text_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("small") << 5.0 << "5";
        QTest::newRow("sum") << 283.0 << "283";
        QTest::newRow("negative with ASCII minus") << -20.0 << "-20";
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("negative zero") << -0.0 << "0";
        QTest::newRow("past 99") << 102.0 << "102";
        QTest::newRow("fraction") << 2.5 << "2.5";
    }
    void text()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(NumberText(value), text);
    }
};

QTEST_APPLESS_MAIN(TestNumbers)
#include "tst_numbers.moc"
