/*
 * Checks that OutfitLists(level) builds the option lists for a level text in filling order, and
 * that their sizes, contents, last items and wording fit what the later panels expect. The two
 * helpers in the anonymous namespace read the returned vector: one finds a list's items by name,
 * the other sums all item counts. Only the first five lists change with the level tier. Lists from
 * the sixth on must be identical at every level, and every item must fit one fixed text pattern.
 */
#include "app/core/BaseSteps.h"

#include <QRegularExpression>
#include <QtTest>

using namespace BaseSettings;

namespace {

// Returns the items of the first list whose name equals name. An unknown name yields a one-item
// marker list, so a misspelt name fails the comparison instead of silently matching.
QStringList itemsOf(const std::vector<OutfitListItems>& lists, QStringView name)
{
    for (const OutfitListItems& list : lists)
        if (list.list == name)
            return list.items;
    return {QStringLiteral("<no such list>")};
}

// Sums the item counts of every list, so a counts row can be checked against its stated total.
int total(const std::vector<OutfitListItems>& lists)
{
    int n = 0;
    for (const OutfitListItems& list : lists)
        n += int(list.items.size());
    return n;
}

} // namespace

class TestOutfitLists : public QObject {
    Q_OBJECT
private slots:
    // clang-format off
    void counts_data()
    {
        QTest::addColumn<QString>("level");
        QTest::addColumn<QList<int>>("counts");  // in filling order, Youxie1 to DuiyouB2
        QTest::addColumn<int>("sum");
        // Only the first five counts differ between tiers, each tier adding 9, 9, 4, 5 and 3
        // items, which is 30. So the totals go 273, 303, 333.
        const QList<int> plain{10, 10, 5, 6, 4, 5, 5, 4, 49, 49, 37, 37, 13, 13, 13, 13};
        const QList<int> tier1{19, 19, 9, 11, 7, 5, 5, 4, 49, 49, 37, 37, 13, 13, 13, 13};
        const QList<int> tier2{28, 28, 13, 16, 10, 5, 5, 4, 49, 49, 37, 37, 13, 13, 13, 13};
        QTest::newRow("1级") << "1级" << plain << 273;
        QTest::newRow("11级") << "11级" << plain << 273;
        QTest::newRow("16级") << "16级" << tier1 << 303;
        QTest::newRow("31级") << "31级" << tier2 << 333;
        QTest::newRow("45级") << "45级" << tier2 << 333;
        // "50级", an empty text and "31级" with a trailing blank all get the plain lists, so the
        // level text must match exactly to reach a higher tier.
        QTest::newRow("50级 names no tier") << "50级" << plain << 273;
        QTest::newRow("empty level") << "" << plain << 273;
        QTest::newRow("blank after level") << "31级 " << plain << 273;
    }
    // clang-format on
    void counts()
    {
        QFETCH(QString, level);
        QFETCH(QList<int>, counts);
        QFETCH(int, sum);
        // Comparing whole QLists checks both the number of lists and the order they come in.
        const auto lists = OutfitLists(level);
        QList<int> seen;
        for (const OutfitListItems& list : lists)
            seen.append(int(list.items.size()));
        QCOMPARE(seen, counts);
        QCOMPARE(total(lists), sum);
    }

    void writtenOut()
    {
        // At 31级, "不选择" comes first, then the nine abilities at +7, +9 and +11, grouped by amount:
        // 1 + 27 = 28, the tier2 first count.
        QCOMPARE(itemsOf(OutfitLists(u"31级"), u"Youxie1"),
                 (QStringList{"不选择",  "传球+7",  "运球+7",  "篮板+7",  "盖帽+7",  "抢断+7",  "中投+7",
                              "三分+7",  "灌篮+7",  "近投+7",  "传球+9",  "运球+9",  "篮板+9",  "盖帽+9",
                              "抢断+9",  "中投+9",  "三分+9",  "灌篮+9",  "近投+9",  "传球+11", "运球+11",
                              "篮板+11", "盖帽+11", "抢断+11", "中投+11", "三分+11", "灌篮+11", "近投+11"}));
        // Expected Toubeibu and Faxing: "不选择", twelve 角 or 龙头 items, then the twelve abilities at
        // +1, +2 and +3: 1 + 12 + 36 = 49.
        const QStringList names{"跑动", "弹跳", "对抗", "传球", "运球", "篮板",
                                "盖帽", "抢断", "中投", "三分", "灌篮", "近投"};
        QStringList toubeibu{"不选择"};
        QStringList faxing{"不选择"};
        for (const QString& n : names) {
            toubeibu.append(n + "角");
            faxing.append(n + "龙头");
        }
        for (const char* amount : {"+1", "+2", "+3"}) {
            for (const QString& n : names) {
                toubeibu.append(n + QLatin1String(amount));
                faxing.append(n + QLatin1String(amount));
            }
        }
        QCOMPARE(itemsOf(OutfitLists(u"1级"), u"Toubeibu"), toubeibu);
        QCOMPARE(itemsOf(OutfitLists(u"1级"), u"Faxing"), faxing);
        // Shoujianbu is "不选择" plus only the 36 plus items (37). DuiyouA1 and DuiyouB2 are "不选择"
        // plus the twelve 角 or 龙头 items (13).
        QCOMPARE(itemsOf(OutfitLists(u"1级"), u"Shoujianbu"), toubeibu.mid(0, 1) + toubeibu.mid(13));
        QCOMPARE(itemsOf(OutfitLists(u"1级"), u"DuiyouA1"), toubeibu.mid(0, 13));
        QCOMPARE(itemsOf(OutfitLists(u"1级"), u"DuiyouB2"), faxing.mid(0, 13));
        QCOMPARE(itemsOf(OutfitLists(u"45级"), u"Jiaqiangbao1"),
                 (QStringList{"不选择", "中投+2", "三分+2", "灌篮+2", "近投+2"}));
        QCOMPARE(itemsOf(OutfitLists(u"45级"), u"Jiaqiangbao2"),
                 (QStringList{"传球+2", "运球+2", "篮板+2", "盖帽+2", "抢断+2"}));
        QCOMPARE(itemsOf(OutfitLists(u"45级"), u"Xinshouzhuang"),
                 (QStringList{"不选择", "跑动+3", "弹跳+3", "对抗+3"}));
    }

    // clang-format off
    void lastItems_data()
    {
        QTest::addColumn<QString>("level");
        QTest::addColumn<QStringList>("last");  // of Youxie1, Wuxie, Shangyi1, Xiayi1, Xiezi1
        QTest::newRow("1级") << "1级" << QStringList{"近投+7", "近投+7", "近投+5", "抢断+5", "对抗+5"};
        QTest::newRow("11级") << "11级" << QStringList{"近投+7", "近投+7", "近投+5", "抢断+5", "对抗+5"};
        QTest::newRow("16级") << "16级" << QStringList{"近投+9", "近投+9", "近投+7", "抢断+7", "对抗+7"};
        QTest::newRow("31级") << "31级" << QStringList{"近投+11", "近投+11", "近投+9", "抢断+9", "对抗+9"};
        QTest::newRow("45级") << "45级" << QStringList{"近投+11", "近投+11", "近投+9", "抢断+9", "对抗+9"};
        QTest::newRow("50级") << "50级" << QStringList{"近投+7", "近投+7", "近投+5", "抢断+5", "对抗+5"};
    }
    // clang-format on
    void lastItems()
    {
        QFETCH(QString, level);
        QFETCH(QStringList, last);
        const auto lists = OutfitLists(level);
        QStringList seen;
        // The first five lists are Youxie1, Wuxie, Shangyi1, Xiayi1 and Xiezi1. Their last item
        // shows the highest amount the tier reaches, e.g. +11 for the sets and +9 for the garments
        // at 31级.
        for (std::size_t i = 0; i < 5; ++i)
            seen.append(lists[i].items.last());
        QCOMPARE(seen, last);
    }

    void panelsThreeAndFourSameAtEveryLevel()
    {
        // Lists from index 5 on must equal the 1级 ones at every other level.
        const auto first = OutfitLists(u"1级");
        for (const char16_t* level : {u"11级", u"16级", u"31级", u"45级", u"50级"}) {
            const auto lists = OutfitLists(QStringView(level));
            for (std::size_t i = 5; i < lists.size(); ++i)
                QCOMPARE(lists[i].items, first[i].items);
        }
    }

    // What the handlers of panels ㈡ to ㈣ rely on when they compare texts.
    void vocabulary()
    {
        // An item is "不选择", or one of the twelve ability names followed by a plus amount without
        // leading zero, "角" or "龙头".
        const QRegularExpression form(QStringLiteral("^(不选择|(跑动|弹跳|对抗|传球|运球|篮板|盖帽|抢断|中投|"
                                                     "三分|灌篮|近投)(\\+[1-9][0-9]*|角|龙头))$"));
        for (const char16_t* level : {u"1级", u"16级", u"31级"}) {
            for (const OutfitListItems& list : OutfitLists(QStringView(level))) {
                const QString name = list.list.toString();
                QStringList unique = list.items;
                // removeDuplicates returns how many entries it dropped, so zero means the list has
                // no repeats.
                QCOMPARE(unique.removeDuplicates(), qsizetype(0));
                // Every list starts with "不选择" except Jiaqiangbao2, which must not.
                QCOMPARE(list.items.first() == u"不选择", name != u"Jiaqiangbao2");
                for (const QString& item : list.items) {
                    QVERIFY2(form.match(item).hasMatch(), qPrintable(name + ": " + item));
                    // Set items must end in 7, 9 or the 1 of +11, the last character that picks
                    // the Youxie2 list.
                    if (name == u"Youxie1" || name == u"Wuxie")
                        QVERIFY2(item == u"不选择" || QStringLiteral("791").contains(item.back()),
                                 qPrintable(item));
                }
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestOutfitLists)
#include "tst_outfitlists.moc"
