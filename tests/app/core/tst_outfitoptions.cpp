/*
 * Checks RecogniseOutfitOption, which maps a list and a text to an optional option holding the
 * text, its ability and its amount. It also checks OutfitAcceptedOptions, which gives every option
 * a list's step accepts. The recognition rows cover each list kind: plus amounts, and the 角 and 龙头
 * suffixes counted as +3. They also pin down rejections: "不选择", an empty text, a suffix or amount
 * the list does not carry, and texts that differ only in blanks, digits or the plus sign. The
 * counts rows and the two content checks tie the accepted sets to the lists built for the highest
 * tier.
 */
#include "app/core/OutfitOptions.h"

#include <QtTest>

using namespace Qt::StringLiterals;
using L = OutfitList;
using A = OutfitAbility;

// Registering the enums lets them serve as QTest data columns and be read back with QFETCH.
Q_DECLARE_METATYPE(OutfitList)
Q_DECLARE_METATYPE(OutfitAbility)

class TestOutfitOptions : public QObject {
    Q_OBJECT
private slots:
    void recognise_data()
    {
        QTest::addColumn<OutfitList>("list");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("known");
        QTest::addColumn<OutfitAbility>("ability");
        // Ability and amount are read only for known rows, so rejected rows carry a placeholder
        // Paodong and 0.
        QTest::addColumn<int>("amount");

        QTest::newRow("set plus seven") << L::Youxie1 << u"传球+7"_s << true << A::Chuanqiu << 7;
        QTest::newRow("set plus eleven") << L::Wuxie << u"近投+11"_s << true << A::Jintou << 11;
        QTest::newRow("set second attribute") << L::Youxie2 << u"弹跳+10"_s << true << A::Tantiao << 10;
        QTest::newRow("top plus nine") << L::Shangyi1 << u"三分+9"_s << true << A::Sanfen << 9;
        QTest::newRow("top second plus three") << L::Shangyi2 << u"近投+3"_s << true << A::Jintou << 3;
        QTest::newRow("bottom plus seven") << L::Xiayi1 << u"传球+7"_s << true << A::Chuanqiu << 7;
        QTest::newRow("shoes second plus two") << L::Xiezi2 << u"弹跳+2"_s << true << A::Tantiao << 2;
        QTest::newRow("pack first") << L::Jiaqiangbao1 << u"中投+2"_s << true << A::Zhongtou << 2;
        QTest::newRow("pack second") << L::Jiaqiangbao2 << u"抢断+2"_s << true << A::Qiangduan << 2;
        QTest::newRow("beginner set") << L::Xinshouzhuang << u"对抗+3"_s << true << A::Duikang << 3;
        // A 龙头 or 角 suffix counts as +3 to the ability named before it.
        QTest::newRow("hairstyle dragon head adds three")
            << L::Faxing << u"中投龙头"_s << true << A::Zhongtou << 3;
        QTest::newRow("hairstyle plus one") << L::Faxing << u"跑动+1"_s << true << A::Paodong << 1;
        QTest::newRow("decoration horn adds three") << L::Toubeibu << u"中投角"_s << true << A::Zhongtou << 3;
        QTest::newRow("decoration plus three") << L::Tuijiaobu << u"近投+3"_s << true << A::Jintou << 3;
        QTest::newRow("teammate horn") << L::DuiyouB1 << u"篮板角"_s << true << A::Lanban << 3;
        QTest::newRow("teammate dragon head") << L::DuiyouA2 << u"近投龙头"_s << true << A::Jintou << 3;

        QTest::newRow("no choice adds nothing") << L::Toubeibu << u"不选择"_s << false << A::Paodong << 0;
        QTest::newRow("empty") << L::Shoujianbu << QString() << false << A::Paodong << 0;
        // Suffixes are accepted per list. Toubeibu takes 角 but not 龙头, Shoujianbu takes neither,
        // and DuiyouA2 takes 龙头 but not 角.
        QTest::newRow("dragon head outside its lists")
            << L::Toubeibu << u"中投龙头"_s << false << A::Paodong << 0;
        QTest::newRow("horn in a plus-only list") << L::Shoujianbu << u"跑动角"_s << false << A::Paodong << 0;
        QTest::newRow("horn in a dragon-head list") << L::DuiyouA2 << u"近投角"_s << false << A::Paodong << 0;
        // Shangyi1 refuses an ability and amount its own row lacks, even when another list offers
        // that text.
        QTest::newRow("pack amount in the top list")
            << L::Shangyi1 << u"中投+2"_s << false << A::Paodong << 0;
        QTest::newRow("ability outside the row") << L::Shangyi1 << u"传球+5"_s << false << A::Paodong << 0;
        // Matching is exact. There is no trimming, no leading zero, only the ASCII plus, and no
        // splitting of a joined set caption like "传球+7跑动+6".
        QTest::newRow("trailing blank") << L::Youxie1 << u"传球+7 "_s << false << A::Paodong << 0;
        QTest::newRow("leading zero") << L::Youxie1 << u"传球+07"_s << false << A::Paodong << 0;
        QTest::newRow("full-width plus") << L::Youxie1 << u"传球＋7"_s << false << A::Paodong << 0;
        QTest::newRow("not taken apart") << L::Youxie1 << u"传球+7跑动+6"_s << false << A::Paodong << 0;
    }
    void recognise()
    {
        QFETCH(OutfitList, list);
        QFETCH(QString, text);
        QFETCH(bool, known);
        // A known option must echo the input text unchanged.
        const auto option = RecogniseOutfitOption(list, text);
        QCOMPARE(option.has_value(), known);
        // Returns before fetching ability and amount, whose values for unknown rows carry no
        // meaning.
        if (!known)
            return;
        QFETCH(OutfitAbility, ability);
        QFETCH(int, amount);
        QCOMPARE(option->text, text);
        QCOMPARE(option->ability, ability);
        QCOMPARE(option->amount, amount);
    }

    // A first list's step accepts every item the list holds at its highest
    // level tier but "不选择"; Youxie2 the body abilities at +6, +8 and +10.
    void acceptedCounts_data()
    {
        QTest::addColumn<OutfitList>("list");
        QTest::addColumn<int>("count");
        // At the top tier the first five lists hold 28, 28, 13, 16 and 10 items, so dropping "不选择"
        // leaves 27, 27, 12, 15 and 9. Jiaqiangbao2 keeps all 5 because it has no "不选择". Youxie2's
        // 9 is three abilities at three amounts.
        QTest::newRow("Youxie1") << L::Youxie1 << 27;
        QTest::newRow("Wuxie") << L::Wuxie << 27;
        QTest::newRow("Shangyi1") << L::Shangyi1 << 12;
        QTest::newRow("Xiayi1") << L::Xiayi1 << 15;
        QTest::newRow("Xiezi1") << L::Xiezi1 << 9;
        QTest::newRow("Jiaqiangbao1") << L::Jiaqiangbao1 << 4;
        QTest::newRow("Jiaqiangbao2") << L::Jiaqiangbao2 << 5;
        QTest::newRow("Xinshouzhuang") << L::Xinshouzhuang << 3;
        QTest::newRow("Faxing") << L::Faxing << 48;
        QTest::newRow("Toubeibu") << L::Toubeibu << 48;
        QTest::newRow("Shoujianbu") << L::Shoujianbu << 36;
        QTest::newRow("Tuijiaobu") << L::Tuijiaobu << 36;
        QTest::newRow("DuiyouA1") << L::DuiyouA1 << 12;
        QTest::newRow("DuiyouA2") << L::DuiyouA2 << 12;
        QTest::newRow("DuiyouB1") << L::DuiyouB1 << 12;
        QTest::newRow("DuiyouB2") << L::DuiyouB2 << 12;
        QTest::newRow("Youxie2") << L::Youxie2 << 9;
    }
    void acceptedCounts()
    {
        QFETCH(OutfitList, list);
        QFETCH(int, count);
        QCOMPARE(OutfitAcceptedOptions(list).size(), count);
    }

    void setListAtTopTierInTestOrder()
    {
        // Order is checked here: amounts ascending, and within each amount the same ability order
        // as Youxie1 in the lists.
        const QStringList expected{
            u"传球+7"_s,  u"运球+7"_s,  u"篮板+7"_s,  u"盖帽+7"_s,  u"抢断+7"_s,  u"中投+7"_s,  u"三分+7"_s,
            u"灌篮+7"_s,  u"近投+7"_s,  u"传球+9"_s,  u"运球+9"_s,  u"篮板+9"_s,  u"盖帽+9"_s,  u"抢断+9"_s,
            u"中投+9"_s,  u"三分+9"_s,  u"灌篮+9"_s,  u"近投+9"_s,  u"传球+11"_s, u"运球+11"_s, u"篮板+11"_s,
            u"盖帽+11"_s, u"抢断+11"_s, u"中投+11"_s, u"三分+11"_s, u"灌篮+11"_s, u"近投+11"_s,
        };
        QStringList texts;
        for (const auto& option : OutfitAcceptedOptions(L::Youxie1))
            texts << option.text;
        QCOMPARE(texts, expected);
    }

    void decorationOneHoldsHornsAndPlusOptions()
    {
        QStringList expected{u"跑动角"_s, u"弹跳角"_s, u"对抗角"_s, u"传球角"_s, u"运球角"_s, u"篮板角"_s,
                             u"盖帽角"_s, u"抢断角"_s, u"中投角"_s, u"三分角"_s, u"灌篮角"_s, u"近投角"_s};
        const QStringList names{u"跑动"_s, u"弹跳"_s, u"对抗"_s, u"传球"_s, u"运球"_s, u"篮板"_s,
                                u"盖帽"_s, u"抢断"_s, u"中投"_s, u"三分"_s, u"灌篮"_s, u"近投"_s};
        for (const auto* amount : {"+1", "+2", "+3"})
            for (const auto& name : names)
                expected << name + QLatin1String(amount);
        QStringList texts;
        for (const auto& option : OutfitAcceptedOptions(L::Toubeibu))
            texts << option.text;
        // Both sides are sorted, so only membership is checked: 12 角 options plus 36 plus options
        // give 48.
        texts.sort();
        expected.sort();
        QCOMPARE(texts, expected);
    }
};

// QTEST_APPLESS_MAIN runs the tests without creating an application object.
QTEST_APPLESS_MAIN(TestOutfitOptions)
#include "tst_outfitoptions.moc"
