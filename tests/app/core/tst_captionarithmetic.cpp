/*
 * Drives ApplyAdjustmentRow, PadCaptions and CaptionSum from data tables. Each case builds twelve
 * captions from the Untouched list with the captions helper and changes one or two of them. It
 * then compares the text helper's rendering of the whole result, so a change to any other caption
 * also fails. CaptionSum returns its total as a string, which lets the huge rows check digits past
 * 64 bits.
 */
#include "app/core/CaptionArithmetic.h"
#include "tests/app/core/CaptionText.h"

#include <QtTest>

using namespace BaseSettings;

// The neighbours of the changed cell start as "07", so a test also sees that
// a row leaves the other captions' texts alone.
static const QString Untouched = QStringLiteral("07,07,07,07,07,07,07,07,07,07,07,07");

class TestCaptionArithmetic : public QObject {
    Q_OBJECT
private slots:
    // clang-format off
    void applyCell_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("cell");  // as in the tables: ".", "+0", "+7", "-30"
        QTest::addColumn<QString>("result");
        // A dot leaves the cell as AdjustmentRow{} makes it, which keeps the caption exactly as
        // written. An explicit +0 rewrites the caption as a plain number, so "05" becomes "5", and
        // "20" shows that no padding is added either.
        QTest::newRow("dot keeps leading zero") << "05" << "." << "05";
        QTest::newRow("plus zero drops leading zero") << "05" << "+0" << "5";
        QTest::newRow("plus zero keeps two digits") << "20" << "+0" << "20";
        QTest::newRow("adds") << "05" << "+15" << "20";
        QTest::newRow("ends below ten without zero") << "01" << "+6" << "7";
        QTest::newRow("passes 99") << "99" << "+41" << "140";
        QTest::newRow("falls below zero") << "07" << "-10" << "-3";
        QTest::newRow("negative caption read back") << "-3" << "+1" << "-2";
        QTest::newRow("back to zero") << "-3" << "+3" << "0";
        // The caption is read with blanks around it, so " 7 " plus 1 gives "8". A caption that is
        // empty or not wholly a number, like "12abc", is left as it stands, although CaptionSum
        // below counts that leading 12.
        QTest::newRow("blanks around read") << " 7 " << "+1" << "8";
        QTest::newRow("empty caption stays") << "" << "+7" << "";
        QTest::newRow("non-number stays") << "abc" << "+7" << "abc";
        QTest::newRow("number with tail stays") << "12abc" << "+7" << "12abc";
        QTest::newRow("dot on empty caption") << "" << "." << "";
        // The arithmetic is not bound to a machine integer: 99999999999999999999 plus 41 gives
        // 100000000000000000040, and -99999999999999999999 minus 1 gives -100000000000000000000.
        QTest::newRow("huge stored value stays digits") << "99999999999999999999" << "+41" << "100000000000000000040";
        QTest::newRow("huge negative caption") << "-99999999999999999999" << "-1" << "-100000000000000000000";
    }
    // clang-format on
    void applyCell()
    {
        QFETCH(QString, caption);
        QFETCH(QString, cell);
        QFETCH(QString, result);
        const std::size_t at = 4; // 运球, in the middle of the row
        AdjustmentRow row{};
        // For a dot the cell keeps its value from AdjustmentRow{}. Any other cell text is stored
        // as its integer, so "+0" sets 0.
        if (cell != u".")
            row[at] = cell.toInt();
        AbilityCaptions before = captions(Untouched);
        before[at] = caption;
        AbilityCaptions expected = captions(Untouched);
        expected[at] = result;
        QCOMPARE(text(ApplyAdjustmentRow(before, row)), text(expected));
    }

    void applyWholeRow()
    {
        // In one call over the whole row, the Keep cells leave "05", "08" and "xx" untouched and
        // an empty caption stays empty under +3. "01" minus 1 gives "0", and +0 turns "07" into
        // "7".
        const AdjustmentRow row{+15, Keep, +0, -30, +1, Keep, +2, +3, Keep, -1, +0, +41};
        QCOMPARE(text(ApplyAdjustmentRow(captions("05,05,05,20,08,08,99,,xx,01,07,99"), row)),
                 QStringLiteral("20,05,5,-10,9,08,101,,xx,0,7,140"));
    }

    // clang-format off
    void pad_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("padded");
        // Only the single digits 6 to 9 gain a leading zero, while 5 and 0 stay one digit. Text
        // that is not one plain ASCII digit, such as a sign, a blank or a full-width digit, is
        // kept as written.
        QTest::newRow("6") << "6" << "06";
        QTest::newRow("7") << "7" << "07";
        QTest::newRow("8") << "8" << "08";
        QTest::newRow("9") << "9" << "09";
        QTest::newRow("5 keeps one digit") << "5" << "5";
        QTest::newRow("0 keeps one digit") << "0" << "0";
        QTest::newRow("10") << "10" << "10";
        QTest::newRow("already padded") << "06" << "06";
        QTest::newRow("negative") << "-7" << "-7";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("blank before") << " 6" << " 6";
        QTest::newRow("full-width digit") << "６" << "６";
    }
    // clang-format on
    void pad()
    {
        QFETCH(QString, caption);
        QFETCH(QString, padded);
        AbilityCaptions before = captions(Untouched);
        // The first and last captions both take the value, so padding is checked at either end of
        // the row while the ten captions between must stay "07".
        before[0] = caption;
        before[11] = caption;
        AbilityCaptions expected = captions(Untouched);
        expected[0] = padded;
        expected[11] = padded;
        QCOMPARE(text(PadCaptions(before)), text(expected));
    }

    // clang-format off
    void sum_data()
    {
        QTest::addColumn<QString>("values");
        QTest::addColumn<QString>("sum");
        QTest::newRow("class F reference") << "20,40,20,20,20,20,20,20,40,20,20,20" << "280";
        QTest::newRow("leading zeros") << "05,07,09,01,02,03,04,06,08,10,11,12" << "78";
        // A leading ASCII minus makes a value negative. The reference row with its first 20
        // replaced by -10 sums to 280 - 30 = 250.
        QTest::newRow("ASCII minus counts negative") << "-10,40,20,20,20,20,20,20,40,20,20,20" << "250";
        QTest::newRow("empty captions count 0") << ",,,,,,,,,,," << "0";
        // Empty and non-numeric captions add nothing, while "12abc" adds its leading 12, giving
        // 110 + 12 = 122.
        QTest::newRow("non-number counts 0") << "abc,10,10,10,10,10,10,10,10,10,10,10" << "110";
        QTest::newRow("number with tail counts the number") << "12abc,10,10,10,10,10,10,10,10,10,10,10" << "122";
        QTest::newRow("negative total") << "-10,-10,-10,-10,-10,-10,-10,-10,-10,-10,-10,-10" << "-120";
        QTest::newRow("past 99 each") << "140,140,140,140,140,140,140,140,140,140,140,140" << "1680";
        QTest::newRow("huge value counts whole") << "99999999999999999999,1,0,0,0,0,0,0,0,0,0,0" << "100000000000000000000";
        // Twelve values of 10^20 - 1 add to 12 × 10^20 - 12 = 1199999999999999999988, which is
        // past any 64-bit integer.
        QTest::newRow("twelve huge values") << QString(QStringLiteral("99999999999999999999,")).repeated(11) + "99999999999999999999"
                                            << "1199999999999999999988";
    }
    // clang-format on
    void sum()
    {
        QFETCH(QString, values);
        QFETCH(QString, sum);
        QCOMPARE(CaptionSum(captions(values)), sum);
    }
};

QTEST_GUILESS_MAIN(TestCaptionArithmetic)
#include "tst_captionarithmetic.moc"
