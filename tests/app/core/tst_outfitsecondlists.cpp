/*
 * Checks how a pick in a first list decides the items of its second list, how a walk row
 * classifies a first pick per level, and how two picks are joined into a result caption. For
 * Youxie2, SecondOptionLists reads only the last character of the first pick. For the garment
 * second lists it looks up the whole pick in a per-row table, and anything else gives an empty
 * list. OutfitWalkRowFor tells whether a pick is a +5 that ends its row or one that opens and
 * fills a second list. OutfitJoinedResult writes the set caption without a separator and all
 * others with one blank.
 */
#include "app/core/OutfitSecondLists.h"
#include "app/core/OutfitWalk.h"

#include <QtTest>

using namespace Qt::StringLiterals;
using L = OutfitList;
using R = OutfitResultLabel;

// These metatypes let the three enums be used as data columns and fetched.
Q_DECLARE_METATYPE(OutfitList)
Q_DECLARE_METATYPE(OutfitResultLabel)
Q_DECLARE_METATYPE(OutfitPick)

class TestOutfitSecondLists : public QObject {
    Q_OBJECT
private slots:
    void byFirstPick_data()
    {
        QTest::addColumn<OutfitList>("second");
        QTest::addColumn<QString>("firstPick");
        QTest::addColumn<QStringList>("items");

        // The set with shoes: the last character of the pick.
        QTest::newRow("set +7") << L::Youxie2 << u"传球+7"_s
                                << QStringList{u"跑动+6"_s, u"弹跳+6"_s, u"对抗+6"_s};
        // The last character picks the tier: 7 gives +6, 9 gives +8, and 1 (from +11) gives +10.
        QTest::newRow("set +9") << L::Youxie2 << u"近投+9"_s
                                << QStringList{u"跑动+8"_s, u"弹跳+8"_s, u"对抗+8"_s};
        QTest::newRow("set +11") << L::Youxie2 << u"中投+11"_s
                                 << QStringList{u"跑动+10"_s, u"弹跳+10"_s, u"对抗+10"_s};
        // A pick ending in 8 matches no tier, so the list is empty.
        QTest::newRow("set, other last character") << L::Youxie2 << u"传球+8"_s << QStringList();
        // "x1" gets the +10 list, showing that nothing but the last character is read.
        QTest::newRow("set, last character only")
            << L::Youxie2 << u"x1"_s << QStringList{u"跑动+10"_s, u"弹跳+10"_s, u"对抗+10"_s};

        // The garments: the whole pick, every row of the table.
        QTest::newRow("中投+7") << L::Shangyi2 << u"中投+7"_s << QStringList{u"灌篮+2"_s, u"近投+2"_s};
        QTest::newRow("三分+7") << L::Shangyi2 << u"三分+7"_s << QStringList{u"灌篮+2"_s, u"近投+2"_s};
        QTest::newRow("灌篮+7") << L::Shangyi2 << u"灌篮+7"_s << QStringList{u"中投+2"_s, u"三分+2"_s};
        QTest::newRow("近投+7") << L::Shangyi2 << u"近投+7"_s << QStringList{u"中投+2"_s, u"三分+2"_s};
        QTest::newRow("中投+9") << L::Shangyi2 << u"中投+9"_s << QStringList{u"灌篮+3"_s, u"近投+3"_s};
        QTest::newRow("三分+9") << L::Shangyi2 << u"三分+9"_s << QStringList{u"灌篮+3"_s, u"近投+3"_s};
        QTest::newRow("灌篮+9") << L::Shangyi2 << u"灌篮+9"_s << QStringList{u"中投+3"_s, u"三分+3"_s};
        QTest::newRow("近投+9") << L::Shangyi2 << u"近投+9"_s << QStringList{u"中投+3"_s, u"三分+3"_s};
        // Xiayi2 pairs 传球, 运球 and 抢断 with 篮板 and 盖帽. 篮板 and 盖帽 lead back to all three.
        QTest::newRow("传球+7") << L::Xiayi2 << u"传球+7"_s << QStringList{u"篮板+2"_s, u"盖帽+2"_s};
        QTest::newRow("运球+7") << L::Xiayi2 << u"运球+7"_s << QStringList{u"篮板+2"_s, u"盖帽+2"_s};
        QTest::newRow("抢断+7") << L::Xiayi2 << u"抢断+7"_s << QStringList{u"篮板+2"_s, u"盖帽+2"_s};
        QTest::newRow("篮板+7") << L::Xiayi2 << u"篮板+7"_s
                                << QStringList{u"传球+2"_s, u"运球+2"_s, u"抢断+2"_s};
        QTest::newRow("盖帽+7") << L::Xiayi2 << u"盖帽+7"_s
                                << QStringList{u"传球+2"_s, u"运球+2"_s, u"抢断+2"_s};
        QTest::newRow("传球+9") << L::Xiayi2 << u"传球+9"_s << QStringList{u"篮板+3"_s, u"盖帽+3"_s};
        QTest::newRow("运球+9") << L::Xiayi2 << u"运球+9"_s << QStringList{u"篮板+3"_s, u"盖帽+3"_s};
        QTest::newRow("抢断+9") << L::Xiayi2 << u"抢断+9"_s << QStringList{u"篮板+3"_s, u"盖帽+3"_s};
        QTest::newRow("篮板+9") << L::Xiayi2 << u"篮板+9"_s
                                << QStringList{u"传球+3"_s, u"运球+3"_s, u"抢断+3"_s};
        QTest::newRow("盖帽+9") << L::Xiayi2 << u"盖帽+9"_s
                                << QStringList{u"传球+3"_s, u"运球+3"_s, u"抢断+3"_s};
        // For Xiezi2, 弹跳 leads to 跑动 and 对抗, while 跑动 and 对抗 lead only to 弹跳.
        QTest::newRow("弹跳+7") << L::Xiezi2 << u"弹跳+7"_s << QStringList{u"跑动+2"_s, u"对抗+2"_s};
        QTest::newRow("跑动+7") << L::Xiezi2 << u"跑动+7"_s << QStringList{u"弹跳+2"_s};
        QTest::newRow("对抗+7") << L::Xiezi2 << u"对抗+7"_s << QStringList{u"弹跳+2"_s};
        QTest::newRow("弹跳+9") << L::Xiezi2 << u"弹跳+9"_s << QStringList{u"跑动+3"_s, u"对抗+3"_s};
        QTest::newRow("跑动+9") << L::Xiezi2 << u"跑动+9"_s << QStringList{u"弹跳+3"_s};
        QTest::newRow("对抗+9") << L::Xiezi2 << u"对抗+9"_s << QStringList{u"弹跳+3"_s};

        // "传球+7" ends in 7 but has no Shangyi2 row, so the garments are looked up by whole text.
        QTest::newRow("garment by whole text, not by ending") << L::Shangyi2 << u"传球+7"_s << QStringList();
        QTest::newRow("a +5 garment opens nothing") << L::Shangyi2 << u"中投+5"_s << QStringList();
        QTest::newRow("top pick in the bottom row") << L::Xiayi2 << u"中投+7"_s << QStringList();
        // Jiaqiangbao2 gets nothing from SecondOptionLists whatever the first pick is.
        QTest::newRow("pack is filled elsewhere") << L::Jiaqiangbao2 << u"中投+2"_s << QStringList();
        // An empty pick gives nothing even for Youxie2, which has no last character to read.
        QTest::newRow("empty pick") << L::Youxie2 << QString() << QStringList();
    }
    void byFirstPick()
    {
        QFETCH(OutfitList, second);
        QFETCH(QString, firstPick);
        QFETCH(QStringList, items);
        QCOMPARE(SecondOptionLists(second, firstPick), items);
    }

    // The highest first pick each level offers, and where it leads: levels
    // "1级", "11级" and "50级" give the sets only +7 and the garments only +5
    // (a +5 garment finishes its row, no second list); "16级" adds +9 sets and
    // +7 garments; "31级" and "45级" add +11 sets and +9 garments.
    void atEachLevel_data()
    {
        QTest::addColumn<OutfitList>("first");
        QTest::addColumn<QString>("firstPick");
        QTest::addColumn<OutfitPick>("kind");
        QTest::addColumn<QStringList>("items");

        const QStringList set6{u"跑动+6"_s, u"弹跳+6"_s, u"对抗+6"_s};
        const QStringList set8{u"跑动+8"_s, u"弹跳+8"_s, u"对抗+8"_s};
        const QStringList set10{u"跑动+10"_s, u"弹跳+10"_s, u"对抗+10"_s};
        // newRow takes a const char*, so each row name is built in a QByteArray and passed with
        // constData().
        for (const auto* level : {"1级", "11级", "50级"}) {
            const QByteArray l(level);
            QTest::newRow((l + " set").constData()) << L::Youxie1 << u"近投+7"_s << OutfitPick::Other << set6;
            QTest::newRow((l + " top").constData())
                << L::Shangyi1 << u"近投+5"_s << OutfitPick::PlusFive << QStringList();
            QTest::newRow((l + " bottom").constData())
                << L::Xiayi1 << u"抢断+5"_s << OutfitPick::PlusFive << QStringList();
            QTest::newRow((l + " shoes").constData())
                << L::Xiezi1 << u"对抗+5"_s << OutfitPick::PlusFive << QStringList();
        }
        QTest::newRow("16级 set") << L::Youxie1 << u"近投+9"_s << OutfitPick::Other << set8;
        QTest::newRow("16级 top") << L::Shangyi1 << u"近投+7"_s << OutfitPick::Other
                                  << QStringList{u"中投+2"_s, u"三分+2"_s};
        QTest::newRow("16级 bottom") << L::Xiayi1 << u"抢断+7"_s << OutfitPick::Other
                                     << QStringList{u"篮板+2"_s, u"盖帽+2"_s};
        QTest::newRow("16级 shoes") << L::Xiezi1 << u"对抗+7"_s << OutfitPick::Other
                                    << QStringList{u"弹跳+2"_s};
        for (const auto* level : {"31级", "45级"}) {
            const QByteArray l(level);
            QTest::newRow((l + " set").constData())
                << L::Youxie1 << u"近投+11"_s << OutfitPick::Other << set10;
            QTest::newRow((l + " top").constData())
                << L::Shangyi1 << u"近投+9"_s << OutfitPick::Other << QStringList{u"中投+3"_s, u"三分+3"_s};
            QTest::newRow((l + " bottom").constData())
                << L::Xiayi1 << u"抢断+9"_s << OutfitPick::Other << QStringList{u"篮板+3"_s, u"盖帽+3"_s};
            QTest::newRow((l + " shoes").constData())
                << L::Xiezi1 << u"对抗+9"_s << OutfitPick::Other << QStringList{u"弹跳+3"_s};
        }
    }
    void atEachLevel()
    {
        QFETCH(OutfitList, first);
        QFETCH(QString, firstPick);
        QFETCH(OutfitPick, kind);
        QFETCH(QStringList, items);
        const auto& row = OutfitWalkRowFor(first, firstPick);
        QCOMPARE(row.pick, kind);
        // A +5 garment must open no second list, and the test stops there.
        if (kind == OutfitPick::PlusFive) {
            QVERIFY(!row.opens);
            return;
        }
        // Every other top pick must name the list it opens and fill it. The filled items must
        // match SecondOptionLists on that same pick.
        QVERIFY(row.opens);
        QVERIFY(row.fillsOpened);
        QCOMPARE(SecondOptionLists(*row.opens, firstPick), items);
    }

    void secondListsNeverOfferNoChoice()
    {
        // Each second list is tried with every first pick, including picks from other rows that
        // give an empty list. None may offer "不选择".
        const QStringList firsts{u"传球+7"_s, u"近投+9"_s, u"中投+11"_s, u"中投+7"_s, u"近投+9"_s,
                                 u"篮板+7"_s, u"传球+9"_s, u"弹跳+7"_s,  u"跑动+9"_s};
        for (const auto second : {L::Youxie2, L::Shangyi2, L::Xiayi2, L::Xiezi2})
            for (const auto& first : firsts)
                QVERIFY(!SecondOptionLists(second, first).contains(u"不选择"_s));
    }

    void joined_data()
    {
        QTest::addColumn<OutfitResultLabel>("label");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("caption");
        // Youxie captions are the two picks run together, while Shangyi, Xiayi, Xiezi and
        // Jiaqiangbao put one blank between them.
        QTest::newRow("set without a blank") << R::Youxie << u"传球+7"_s << u"跑动+6"_s << u"传球+7跑动+6"_s;
        QTest::newRow("set +11") << R::Youxie << u"中投+11"_s << u"弹跳+10"_s << u"中投+11弹跳+10"_s;
        QTest::newRow("top with a blank") << R::Shangyi << u"中投+7"_s << u"灌篮+2"_s << u"中投+7 灌篮+2"_s;
        QTest::newRow("bottom") << R::Xiayi << u"传球+7"_s << u"盖帽+2"_s << u"传球+7 盖帽+2"_s;
        QTest::newRow("shoes") << R::Xiezi << u"对抗+9"_s << u"弹跳+3"_s << u"对抗+9 弹跳+3"_s;
        QTest::newRow("pack") << R::Jiaqiangbao << u"三分+2"_s << u"抢断+2"_s << u"三分+2 抢断+2"_s;
    }
    void joined()
    {
        QFETCH(OutfitResultLabel, label);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, caption);
        QCOMPARE(OutfitJoinedResult(label, first, second), caption);
    }
};

// Runs the tests without an application object, since only plain functions are called.
QTEST_APPLESS_MAIN(TestOutfitSecondLists)
#include "tst_outfitsecondlists.moc"
