/*
 * Checks how outfit option bonuses raise ability value labels. ApplyOptionBonus adds an amount to
 * a label whose caption reads as a strict number. On success it rewrites the caption without
 * padding, sets the tag to "1" and foreColor to 255. ApplyOptionBonuses applies a list of options,
 * each to the label indexed by its ability, and returns the abilities whose labels were raised. A
 * caption that is no number leaves its label untouched, and the call reports false.
 */
#include "app/core/OutfitBonus.h"

#include <QtTest>

using namespace Qt::StringLiterals;
using A = OutfitAbility;

class TestOutfitBonus : public QObject {
    Q_OBJECT
private slots:
    void apply_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("amount");
        QTest::addColumn<QString>("after");

        // Padding is dropped on rewrite: "08" plus 7 becomes "15", and "06" plus 1 becomes "7".
        QTest::newRow("padded value loses its zero") << u"08"_s << 7 << u"15"_s;
        QTest::newRow("06 plus 5") << u"06"_s << 5 << u"11"_s;
        QTest::newRow("06 plus 1 stays one digit") << u"06"_s << 1 << u"7"_s;
        QTest::newRow("07 plus a horn") << u"07"_s << 3 << u"10"_s;
        QTest::newRow("past 99") << u"99"_s << 3 << u"102"_s;
        QTest::newRow("three digits") << u"120"_s << 11 << u"131"_s;
        QTest::newRow("zero") << u"0"_s << 2 << u"2"_s;
    }
    void apply()
    {
        QFETCH(QString, caption);
        QFETCH(int, amount);
        QFETCH(QString, after);
        // The brace initialiser lists caption, tag and foreColor, in that order.
        OutfitValueLabel label{caption, QString(), 0};
        QVERIFY(ApplyOptionBonus(label, amount));
        QCOMPARE(label.caption, after);
        QCOMPARE(label.tag, u"1"_s);
        QCOMPARE(label.foreColor, 255);
    }

    // A caption that is no number is left exactly as it was, mark and colour
    // included.
    void notANumber_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::newRow("empty value") << QString();
        QTest::newRow("blank") << u" "_s;
        QTest::newRow("letters") << u"abc"_s;
        QTest::newRow("number then letters") << u"12abc"_s;
        QTest::newRow("full-width digits") << u"１２"_s;
    }
    // A label already marked by an earlier bonus is checked too, so a failed reading must not
    // clear the mark or the colour.
    void notANumber()
    {
        QFETCH(QString, caption);
        OutfitValueLabel label{caption, QString(), 0};
        const OutfitValueLabel before = label;
        QVERIFY(!ApplyOptionBonus(label, 5));
        QVERIFY(label == before);

        OutfitValueLabel marked{caption, u"1"_s, 255};
        const OutfitValueLabel markedBefore = marked;
        QVERIFY(!ApplyOptionBonus(marked, 5));
        QVERIFY(marked == markedBefore);
    }

    // The second bonus reads the already raised caption: 50 + 3 = 53, then 53 + 3 = 56. The mark
    // does not block further additions.
    void secondBonusOnAMarkedLabelAddsUp()
    {
        OutfitValueLabel label{u"50"_s, QString(), 0};
        QVERIFY(ApplyOptionBonus(label, 3));
        QVERIFY(ApplyOptionBonus(label, 3));
        QCOMPARE(label.caption, u"56"_s);
        QCOMPARE(label.tag, u"1"_s);
    }

    // Each option raises its own label only; a label that fails the reading
    // is skipped and the others still get their bonus.
    void severalBonuses()
    {
        // Every label starts at "40", and the mid-range label is then emptied so that its option
        // fails to read.
        OutfitValueLabels labels;
        for (auto& label : labels)
            label.caption = u"40"_s;
        labels[static_cast<std::size_t>(A::Zhongtou)].caption = QString();
        const QList<OutfitOption> options{{u"中投+7"_s, A::Zhongtou, 7}, {u"灌篮+2"_s, A::Guanlan, 2}};
        const auto raised = ApplyOptionBonuses(labels, options);
        // Only the raised label is reported; the option whose label failed is absent from the
        // result rather than listed.
        QCOMPARE(raised, QList<OutfitAbility>{A::Guanlan});
        for (int i = 0; i < OutfitAbilityCount; ++i) {
            const auto& label = labels.at(static_cast<std::size_t>(i));
            const auto ability = static_cast<OutfitAbility>(i);
            if (ability == A::Guanlan) {
                QCOMPARE(label.caption, u"42"_s);
                QCOMPARE(label.tag, u"1"_s);
                QCOMPARE(label.foreColor, 255);
            } else {
                QCOMPARE(label.caption, ability == A::Zhongtou ? QString() : u"40"_s);
                QCOMPARE(label.tag, QString());
                QCOMPARE(label.foreColor, 0);
            }
        }
    }

    // An empty option list raises nothing and returns an empty list.
    void nothingToAdd()
    {
        OutfitValueLabels labels;
        for (auto& label : labels)
            label.caption = u"40"_s;
        QVERIFY(ApplyOptionBonuses(labels, {}).isEmpty());
    }
};

QTEST_APPLESS_MAIN(TestOutfitBonus)
#include "tst_outfitbonus.moc"
