/*
 * Tests the levelling figures. BarLengthForBox turns the experience box's text into an optional
 * bar length, LevelInfoText builds the progress line from the experience and rate texts, and
 * BoxReading parses a box's leading digits. IsDigitKey filters typed key codes, FixedText formats
 * with decimal rounding, and the level list and the step chart must agree on every total. The
 * figure rows follow the level list from Lv.1 up to 6524156, where the bar reads 9675.000000 and
 * the line becomes Reached.
 */
#include "app/core/Levelling.h"

#include <QtTest>

using namespace Levelling;

namespace {

// The line as the window writes it below level 50.
QString line(const char* share, const char* rate, const char* days)
{
    // The share, rate and days arrive already formatted and are placed between the fixed pieces of
    // the sentence.
    return QStringLiteral("距离50级还有 ") + QLatin1String(share) +
           QStringLiteral("％ 的路程要走！若以每天") + QLatin1String(rate) +
           QStringLiteral("的速度走，需要") + QLatin1String(days) + QStringLiteral("天到达50级。");
}

// This is the expected line for any experience reading at or above level 50, whatever the rate.
const QString Reached = QStringLiteral("恭喜！已到达50级！");
// No bar: the box reads as 0 and the bar keeps what it shows.
const QString Keeps = QStringLiteral("keeps");

} // namespace

class TestLevelling : public QObject {
    Q_OBJECT
private slots:
    // Bar and line for the two boxes' texts. The expected figures were worked
    // out apart from this code: the bar as a single-precision quotient, the
    // share and days rounded half up on their 15 significant digits.
    void figures_data()
    {
        QTest::addColumn<QString>("experience");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("bar"); // six decimals, or keeps
        QTest::addColumn<QString>("line");

        // A reading of 0 gives no bar. The days are 6524156 / 2000 = 3262.078, shown as 3262.08,
        // and the share of remaining experience is 100 per cent.
        QTest::newRow("Lv.1") << "0"
                              << "2000" << Keeps << line("100.000000", "2000", "3262.08");
        // At 28560 the remaining 6495596 gives 6495596 / 2000 = 3247.798 days, shown as 3247.80,
        // and a share of 6495596 / 6524156 ≈ 99.562242 per cent.
        QTest::newRow("Lv.16") << "28560"
                               << "2000"
                               << "42.353428" << line("99.562242", "2000", "3247.80");
        QTest::newRow("Lv.25") << "134445"
                               << "2000"
                               << "199.376984" << line("97.939274", "2000", "3194.86");
        QTest::newRow("Lv.31") << "321645"
                               << "2000"
                               << "476.987671" << line("95.069937", "2000", "3101.26");
        QTest::newRow("Lv.36") << "447981"
                               << "2000"
                               << "664.339294" << line("93.133503", "2000", "3038.09");
        QTest::newRow("Lv.40") << "722885"
                               << "2000"
                               << "1072.011841" << line("88.919869", "2000", "2900.64");
        QTest::newRow("Lv.42") << "924156"
                               << "2000"
                               << "1370.489258" << line("85.834857", "2000", "2800.00");
        QTest::newRow("Lv.44") << "1484156"
                               << "2000"
                               << "2200.948730" << line("77.251372", "2000", "2520.00");
        QTest::newRow("Lv.45") << "1974156"
                               << "2000"
                               << "2927.600586" << line("69.740822", "2000", "2275.00");
        QTest::newRow("Lv.46") << "2604156"
                               << "2000"
                               << "3861.867432" << line("60.084400", "2000", "1960.00");
        QTest::newRow("Lv.47") << "3374156"
                               << "2000"
                               << "5003.749023" << line("48.282107", "2000", "1575.00");
        QTest::newRow("Lv.48") << "4284156"
                               << "2000"
                               << "6353.245605" << line("34.333943", "2000", "1120.00");
        QTest::newRow("Lv.49") << "5334156"
                               << "2000"
                               << "7910.356934" << line("18.239907", "2000", "595.00");
        QTest::newRow("Lv.50") << "6524156"
                               << "2000"
                               << "9675.000000" << Reached;

        // One below level 50 the bar is the plain quotient, 9675.081055, which is longer than the
        // level-50 bar. The share is 1 / 6524156 × 100 ≈ 0.0000153, shown as 0.000015, and the
        // days are 1 / 1 = 1.00.
        QTest::newRow("manual, one below level 50") << "6524155"
                                                    << "1"
                                                    << "9675.081055" << line("0.000015", "1", "1.00");
        QTest::newRow("manual, above level 50") << "9999999"
                                                << "2000"
                                                << "9675.000000" << Reached;
        // A twenty-digit value past 64 bits and a value with leading zeros both still count as
        // level 50.
        QTest::newRow("stored value of twenty digits") << "99999999999999999999"
                                                       << "2000"
                                                       << "9675.000000" << Reached;
        QTest::newRow("leading zeros before level 50") << "0006524156"
                                                       << "2000"
                                                       << "9675.000000" << Reached;
        // An empty box reads 0 like Lv.1, so there is no bar, and with rate 1 the days are the
        // whole 6524156.
        QTest::newRow("empty box, rate 1") << ""
                                           << "1" << Keeps << line("100.000000", "1", "6524156.00");
        // Only leading ASCII digits count: "12a" reads 12, giving 6524144 / 2000 = 3262.072 days,
        // shown as 3262.07. "a12" and " 12" read 0 and behave like an empty box.
        QTest::newRow("pasted 12a") << "12a"
                                    << "2000"
                                    << "0.017796" << line("99.999816", "2000", "3262.07");
        QTest::newRow("letters first") << "a12"
                                       << "2000" << Keeps << line("100.000000", "2000", "3262.08");
        QTest::newRow("blank first") << " 12"
                                     << "2000" << Keeps << line("100.000000", "2000", "3262.08");
        // The rate is read the same way and shown as its reading, so "0012" appears as 12 and
        // gives 6524144 / 12 = 543678.667 days, shown as 543678.67.
        QTest::newRow("rate 0012 reads 12") << "0012"
                                            << "0012"
                                            << "0.017796" << line("99.999816", "12", "543678.67");
        // A rate reading 0, or an empty rate, is used and shown as 1, so the days are 6524156 -
        // 500000 = 6024156.00.
        QTest::newRow("rate 0 counts as 1") << "500000"
                                            << "0"
                                            << "741.481567" << line("92.336173", "1", "6024156.00");
        QTest::newRow("empty rate counts as 1") << "500000"
                                                << ""
                                                << "741.481567" << line("92.336173", "1", "6024156.00");
        // A twenty-digit rate is shown as typed, and 6024156 divided by it rounds to 0.00 days.
        QTest::newRow("huge rate") << "500000"
                                   << "99999999999999999999"
                                   << "741.481567" << line("92.336173", "99999999999999999999", "0.00");
        // 6524150 / 2000 = 3262.075 exactly in decimal, just below it in binary.
        QTest::newRow("days on a half") << "6"
                                        << "2000"
                                        << "0.008898" << line("99.999908", "2000", "3262.08");
        // 6524149 / 2000 = 3262.0745 is below the half, so the days round down to 3262.07.
        QTest::newRow("days just below a half") << "7"
                                                << "2000"
                                                << "0.010381" << line("99.999893", "2000", "3262.07");
    }
    void figures()
    {
        QFETCH(QString, experience);
        QFETCH(QString, rate);
        QFETCH(QString, bar);
        QFETCH(QString, line);

        // A missing length means the bar keeps what it shows. Printing six fixed decimals ties the
        // check to the figure written in the table, and value_or(-1) turns an unexpected missing
        // value into a failing -1.000000.
        const std::optional<float> length = BarLengthForBox(experience);
        if (bar == Keeps)
            QVERIFY(!length);
        else
            QCOMPARE(QString::number(double(length.value_or(-1.0F)), 'f', 6), bar);
        // The line is checked on every row, including the rows where the bar is kept.
        QCOMPARE(LevelInfoText(experience, rate), line);
    }

    void barLengthIsSinglePrecision()
    {
        // QCOMPARE on floats uses Qt's fuzzy comparison, so the expected value need only match to
        // single precision.
        QCOMPARE(BarLength(28560), 42.353428F);
        QCOMPARE(BarLength(0), 0.0F);
        // The division itself, below the level-50 rule, is not clamped.
        QVERIFY(BarLength(6524156) > FullBarLength);
    }

    void reading_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("level50");

        // BoxReading takes only the leading ASCII digits. A sign, a letter or a full-width digit
        // in first place gives 0, and a decimal point ends the number. text() drops leading zeros
        // but keeps a single 0.
        QTest::newRow("empty") << ""
                               << "0" << false;
        QTest::newRow("zeros only") << "0000"
                                    << "0" << false;
        QTest::newRow("leading zeros") << "0012"
                                       << "12" << false;
        QTest::newRow("digits then letters") << "12a"
                                             << "12" << false;
        QTest::newRow("letter first") << "x5"
                                      << "0" << false;
        QTest::newRow("sign first") << "-5"
                                    << "0" << false;
        QTest::newRow("decimal point ends it") << "1.9"
                                               << "1" << false;
        QTest::newRow("full-width digits are no digits") << "１２"
                                                         << "0" << false;
        QTest::newRow("one below") << "6524155"
                                   << "6524155" << false;
        // atLeast compares by value, not by length: "06524155" has eight characters but is below
        // level 50, while a twenty-digit reading still qualifies.
        QTest::newRow("level 50") << "6524156"
                                  << "6524156" << true;
        QTest::newRow("eight digits below in value") << "06524155"
                                                     << "6524155" << false;
        QTest::newRow("eight digits") << "10000000"
                                      << "10000000" << true;
        QTest::newRow("beyond 64 bits") << "99999999999999999999"
                                        << "99999999999999999999" << true;
    }
    void reading()
    {
        QFETCH(QString, text);
        QFETCH(QString, number);
        QFETCH(bool, level50);
        const BoxReading read(text);
        QCOMPARE(read.text(), number);
        // isZero holds exactly when the reading's text is "0", so an empty box and "0000" both
        // count as zero.
        QCOMPARE(read.isZero(), number == QLatin1String("0"));
        QCOMPARE(read.atLeast(Level50Exp), level50);
    }

    void longReadingStaysFinite()
    {
        // Four hundred nines exceed the double range, yet value() must stay finite and atLeast
        // must still hold. Three hundred nines compare as the double 1e300.
        const BoxReading read(QString(400, u'9'));
        QVERIFY(std::isfinite(read.value()));
        QVERIFY(read.atLeast(Level50Exp));
        QCOMPARE(BoxReading(QString(300, u'9')).value(), 1e300);
    }

    void digitKeys_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("kept");
        // Only the codes 48 to 57, the ASCII digits, and 8, Backspace, are kept. Their neighbours
        // 47 and 58 are refused, as are Enter, tab, code 22 and a full-width digit.
        QTest::newRow("0") << 48 << true;
        QTest::newRow("9") << 57 << true;
        QTest::newRow("Backspace") << 8 << true;
        QTest::newRow("slash, below 0") << 47 << false;
        QTest::newRow("colon, above 9") << 58 << false;
        QTest::newRow("a") << 97 << false;
        QTest::newRow("blank") << 32 << false;
        QTest::newRow("Enter") << 13 << false;
        QTest::newRow("Ctrl+V") << 22 << false;
        QTest::newRow("tab") << 9 << false;
        QTest::newRow("full-width 1") << 0xFF11 << false;
    }
    void digitKeys()
    {
        QFETCH(int, code);
        QFETCH(bool, kept);
        QCOMPARE(IsDigitKey(code), kept);
    }

    void fixedText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero, six decimals") << 0.0 << 6 << "0.000000";
        QTest::newRow("zero, two decimals") << 0.0 << 2 << "0.00";
        QTest::newRow("hundred") << 100.0 << 6 << "100.000000";
        // Rounding is half up on the decimal digits, so 3262.075 gives 3262.08 although its binary
        // value lies just below the half. 999.995 carries into a new integer digit.
        QTest::newRow("half in decimal rounds up") << 3262.075 << 2 << "3262.08";
        QTest::newRow("below a half") << 3262.0749 << 2 << "3262.07";
        QTest::newRow("carry into a new digit") << 999.995 << 2 << "1000.00";
        QTest::newRow("small value, integer zero") << 0.000015 << 6 << "0.000015";
        QTest::newRow("half of the last place") << 0.005 << 2 << "0.01";
        QTest::newRow("far below the last place") << 0.0004 << 2 << "0.00";
        QTest::newRow("first digit is the rounding digit") << 0.006 << 2 << "0.01";
        QTest::newRow("large whole number") << 6524156.0 << 2 << "6524156.00";
        // Large values print every integer digit instead of an exponent. -2.345 rounds to -2.35,
        // and a negative value that rounds to nothing prints without a minus sign.
        QTest::newRow("beyond 15 digits") << 1e20 << 2 << "100000000000000000000.00";
        QTest::newRow("negative") << -2.345 << 2 << "-2.35";
        QTest::newRow("negative rounding to zero") << -0.001 << 2 << "0.00";
    }
    void fixedText()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(QString, text);
        QCOMPARE(FixedText(value, decimals), text);
    }

    void levelItems()
    {
        // The level list starts at Lv.1, ends at Level50Exp and rises strictly, and the failure
        // message names the item that is out of order.
        const auto& table = LevelExpTable();
        QCOMPARE(table.front().item, QStringView(u"Lv.1"));
        QCOMPARE(table.back().experience, Level50Exp);
        for (size_t i = 1; i < table.size(); ++i)
            QVERIFY2(table[i - 1].experience < table[i].experience, qPrintable(table[i].item.toString()));
        // ExperienceOfItem looks up a level item's text, so Lv.45 gives 1974156, the figure used
        // above. The manual entry item has no experience.
        QCOMPARE(ExperienceOfItem(QStringLiteral("Lv.45")).value_or(-1), 1974156LL);
        QVERIFY(!ExperienceOfItem(QString::fromUtf16(ManualEntry)));
    }

    // The chart's steps add up to the level list's totals.
    void chartStepsReachEachLevel()
    {
        // The step table holds one step per level, from 1 to 49, in order.
        const auto& steps = LevelStepTable();
        QCOMPARE(steps.front().fromLevel, 1);
        QCOMPARE(steps.back().fromLevel, 49);
        long long total = 0;
        // totals maps each level to the sum of all the steps below it, with level 1 at 0, so step
        // n adds the experience needed to reach level n + 1.
        QMap<int, long long> totals{{1, 0}};
        for (size_t i = 0; i < steps.size(); ++i) {
            QCOMPARE(steps[i].fromLevel, int(i) + 1);
            total += steps[i].experience;
            totals.insert(steps[i].fromLevel + 1, total);
        }
        for (const LevelExp& level : LevelExpTable())
            QCOMPARE(totals.value(level.item.mid(3).toInt(), -1), level.experience);
    }
};

// Runs the tests without creating an application object.
QTEST_APPLESS_MAIN(TestLevelling)
#include "tst_levelling.moc"
