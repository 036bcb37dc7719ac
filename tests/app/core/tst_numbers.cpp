/*
 * Checks the decimal number helpers: StrictNumber accepts only a whole trimmed number text,
 * LenientNumber reads a leading number and falls back to zero, NumberText prints a value, and
 * DecimalNumber supports exact +, -, compare, > and ==. Most results pass through NumberText, so
 * the expected columns use its canonical form: no leading zeros, no trailing fractional zeros, no
 * plus sign, and "0" for negative zero. The arithmetic test also reads each printed result back
 * through both readers, which ties the three functions together.
 */
#include "app/core/Numbers.h"

#include <QtTest>

namespace {

// Twenty nines is above the largest 64-bit unsigned value, so every row that uses it fails if the
// number type falls back to a machine integer.
const QString TwentyNines = QStringLiteral("99999999999999999999");

} // namespace

class TestNumbers : public QObject {
    Q_OBJECT
private slots:
    // Strict reading trims ASCII blanks at both ends but not the ideographic space. It takes an
    // optional sign, then digits with at most one point and digits on at least one side of it. It
    // refuses exponents, inner blanks, full-width digits and any trailing text. The value column
    // is ignored when ok is false.
    void strict_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("value"); // as plain number text
        QTest::newRow("two digits") << "05" << true << "5";
        QTest::newRow("blanks around") << "  42 " << true << "42";
        QTest::newRow("negative") << "-20" << true << "-20";
        QTest::newRow("plus sign") << "+3" << true << "3";
        QTest::newRow("decimal") << "1.0" << true << "1";
        QTest::newRow("fraction") << "2.50" << true << "2.5";
        QTest::newRow("point first") << ".5" << true << "0.5";
        QTest::newRow("negative zero") << "-0.0" << true << "0";
        // The printed value equals the input digit for digit, so no precision is lost on reading.
        QTest::newRow("twenty nines") << TwentyNines << true << TwentyNines;
        // Leading zeros and trailing fractional zeros vanish while all thirty integer digits stay:
        // "-000123…890.1200" prints as "-123…890.12".
        QTest::newRow("huge with fraction")
            << "-000123456789012345678901234567890.1200" << true << "-123456789012345678901234567890.12";
        QTest::newRow("empty") << "" << false << "";
        QTest::newRow("blanks only") << "   " << false << "";
        QTest::newRow("trailing letters") << "12abc" << false << "";
        QTest::newRow("exponent") << "1e+20" << false << "";
        QTest::newRow("inner blank") << "1 2" << false << "";
        QTest::newRow("sign alone") << "-" << false << "";
        QTest::newRow("point alone") << "." << false << "";
        QTest::newRow("two points") << "1.2.3" << false << "";
        QTest::newRow("full-width digits") << "１２" << false << "";
        QTest::newRow("ideographic space around") << "\u30005" << false << "";
    }
    void strict()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(QString, value);
        const auto read = StrictNumber(text);
        QCOMPARE(read.has_value(), ok);
        // NumberText is called only when a value is present, because dereferencing an empty
        // optional is undefined.
        if (ok)
            QCOMPARE(NumberText(*read), value);
    }

    // Lenient reading skips leading blanks, ignores inner ones and takes the longest number
    // prefix. It stops at the first other character, at a second point or at an exponent letter.
    // Text that does not start with a number reads as 0; this includes empty text and "↑5". For
    // example, "2.5.1" stops at the second point and gives 2.5.
    void lenient_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("value");
        QTest::newRow("two digits") << "08"
                                    << "8";
        QTest::newRow("number then letters") << "12abc"
                                             << "12";
        QTest::newRow("empty") << ""
                               << "0";
        QTest::newRow("letters first") << "abc12"
                                       << "0";
        QTest::newRow("leading blanks") << "  7"
                                        << "7";
        QTest::newRow("inner blanks ignored") << "1 2"
                                              << "12";
        QTest::newRow("negative") << "-3"
                                  << "-3";
        QTest::newRow("decimal") << "2.50"
                                 << "2.5";
        QTest::newRow("stops at second point") << "2.5.1"
                                               << "2.5";
        QTest::newRow("arrow mark") << "↑5"
                                    << "0";
        QTest::newRow("twenty nines") << TwentyNines << TwentyNines;
        QTest::newRow("twenty nines then letters") << TwentyNines + "abc" << TwentyNines;
        QTest::newRow("exponent stops the number") << "1e+20"
                                                   << "1";
    }
    void lenient()
    {
        QFETCH(QString, text);
        QFETCH(QString, value);
        QCOMPARE(NumberText(LenientNumber(text)), value);
    }

    // NumberText also takes a plain int.
    void text_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("small") << 5 << "5";
        QTest::newRow("sum") << 283 << "283";
        QTest::newRow("negative with ASCII minus") << -20 << "-20";
        QTest::newRow("zero") << 0 << "0";
        QTest::newRow("past 99") << 102 << "102";
        // The most negative int must print in full, a case where negating the value within int
        // would overflow.
        QTest::newRow("most negative") << std::numeric_limits<int>::min() << "-2147483648";
    }
    void text()
    {
        QFETCH(int, value);
        QFETCH(QString, text);
        QCOMPARE(NumberText(value), text);
    }

    // Sums and differences of number texts of any size: exact, in plain
    // digits, and read back as the same number.
    void arithmetic_data()
    {
        // The rows cover carries through twenty nines, sign changes in both directions, sums
        // beyond 64 bits and exact decimal fractions. "0.1" + "0.2" giving "0.3" shows the
        // arithmetic is not binary floating point.
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("op");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("result");
        // clang-format off
        QTest::newRow("small")                      << "05"          << "+" << "15"  << "20";
        QTest::newRow("below zero")                 << "07"          << "+" << "-10" << "-3";
        QTest::newRow("back to zero")               << "-3"          << "+" << "3"   << "0";
        // 99999999999999999999 + 41 carries through all twenty digits to 100000000000000000040,
        // one digit longer than either operand.
        QTest::newRow("twenty nines plus one")      << TwentyNines   << "+" << "1"   << "100000000000000000000";
        QTest::newRow("twenty nines plus 41")       << TwentyNines   << "+" << "41"  << "100000000000000000040";
        QTest::newRow("twenty nines less 40")       << TwentyNines   << "-" << "40"  << "99999999999999999959";
        // Swapping the operands only flips the sign: 40 minus twenty nines is the negation of
        // twenty nines minus 40.
        QTest::newRow("40 less twenty nines")       << "40"          << "-" << TwentyNines << "-99999999999999999959";
        QTest::newRow("negative huge plus small")   << "-" + TwentyNines << "+" << "5" << "-99999999999999999994";
        QTest::newRow("huge less itself")           << TwentyNines   << "-" << TwentyNines << "0";
        // This is twice the largest 64-bit unsigned value, a sum that type cannot hold.
        QTest::newRow("beyond a machine integer")   << "18446744073709551615" << "+" << "18446744073709551615"
                                                    << "36893488147419103230";
        QTest::newRow("fractions exact")            << "0.1"         << "+" << "0.2" << "0.3";
        QTest::newRow("fraction to whole")          << "2.5"         << "+" << "0.5" << "3";
        QTest::newRow("fraction below zero")        << "0.25"        << "-" << "1"   << "-0.75";
        QTest::newRow("huge with fraction")         << "12345678901234567890.125" << "+" << "1"
                                                    << "12345678901234567891.125";
        // 143 nines plus one carries into a 144-digit result: a 1 followed by 143 zeros.
        QTest::newRow("143 digits")                 << QString(143, u'9') << "+" << "1" << "1" + QString(143, u'0');
        // clang-format on
    }
    void arithmetic()
    {
        QFETCH(QString, a);
        QFETCH(QString, op);
        QFETCH(QString, b);
        QFETCH(QString, result);
        const auto x = StrictNumber(a);
        const auto y = StrictNumber(b);
        // Both operands must read strictly. A row whose input fails stops here rather than
        // dereferencing an empty optional.
        QVERIFY(x && y);
        // op holds only "+" or "-" in the data; any other text would take the subtraction branch.
        const DecimalNumber r = op == u"+" ? *x + *y : *x - *y;
        QCOMPARE(NumberText(r), result);
        // The text reads back as the same number, by both readings.
        QCOMPARE(StrictNumber(result), std::optional<DecimalNumber>(r));
        QCOMPARE(LenientNumber(result), r);
    }

    // order is -1, 0 or 1, the values compare is expected to return. Equality ignores padding
    // zeros and the sign of zero, and a longer integer part outranks a shorter one whatever its
    // leading digits.
    void order_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("order");
        QTest::newRow("equal with zeros") << "2.50"
                                          << "02.5" << 0;
        // The values compare as decimals: 2.6 is above 2.50, whereas comparing the parts after the
        // point as whole numbers would put 50 above 6.
        QTest::newRow("version above") << "2.6"
                                       << "2.50" << 1;
        QTest::newRow("more digits is more") << TwentyNines << "100" << 1;
        QTest::newRow("negative huge is less") << "-" + TwentyNines << "-1" << -1;
        QTest::newRow("zero and negative zero") << "-0"
                                                << "0" << 0;
        QTest::newRow("fraction below whole") << "0.999"
                                              << "1" << -1;
    }
    void order()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, order);
        const DecimalNumber x = *StrictNumber(a);
        const DecimalNumber y = *StrictNumber(b);
        // Each pair is checked both ways, so compare must be antisymmetric, and > and == must
        // agree with it.
        QCOMPARE(compare(x, y), order);
        QCOMPARE(compare(y, x), -order);
        QCOMPARE(x > y, order > 0);
        QCOMPARE(x == y, order == 0);
    }
};

// Runs without a QApplication; the moc include is needed because this .cpp file defines the
// Q_OBJECT class.
QTEST_APPLESS_MAIN(TestNumbers)
#include "tst_numbers.moc"
