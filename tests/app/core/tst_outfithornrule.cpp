/*
 * Checks the rule that refuses an outfit horn pick repeating a horn already held by an earlier
 * slot. Six slots are checked in a fixed order: hairstyle, decoration 1, A1, A2, B1, B2. Each slot
 * compares its pick only with the slots before it. The hairstyle, A2 and B2 slots take dragon
 * heads and keep a memo of the horn their dragon head counts as. OutfitHornRefused reads the
 * picked texts from an OutfitListTexts and the earlier horns from OutfitHornMemos, and writes only
 * its own slot's memo. OutfitHornRuleTable gives the same order as data, and the reset memo values
 * are chosen so they match nothing.
 */
#include "app/core/OutfitHornRule.h"
#include "app/core/OutfitOptions.h"

#include <QtTest>

using namespace Qt::StringLiterals;
using L = OutfitList;

// Registers OutfitList as a metatype so it can serve as a data column.
Q_DECLARE_METATYPE(OutfitList)

namespace {

// The earlier slots as a build leaves them, and one pick.
struct Build {
    // Brace-initialised rows list the fields in this order: hairstyle memo, decoration 1 text, A1
    // text, A memo, B1 text, B memo. Memos default to their reset values and texts to empty, as in
    // a build where no dragon head has been recorded.
    QString hairstyleHorn = HairstyleHornReset.toString();
    QString toubeibu;
    QString duiyouA1;
    QString teammateAHorn = TeammateAHornReset.toString();
    QString duiyouB1;
    QString teammateBHorn = TeammateBHornReset.toString();
};

} // namespace

Q_DECLARE_METATYPE(Build)

class TestOutfitHornRule : public QObject {
    Q_OBJECT
private slots:
    // Slot by slot: what each compares with, "不选择" and plus options, and
    // the memo a dragon-head slot writes before its check.
    void eachSlot_data()
    {
        QTest::addColumn<Build>("build");
        QTest::addColumn<OutfitList>("slot");
        QTest::addColumn<QString>("pick");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("memoAfter"); // the slot's memo, or empty for a horn slot

        const QString run = u"跑动角"_s;
        Build reset;
        Build hair = reset;
        hair.hairstyleHorn = run;

        // The hairstyle slot compares with nothing, so its dragon head passes even when every
        // later slot holds the same horn. Its memo becomes the matching horn: "跑动龙头" records
        // "跑动角".
        QTest::newRow("hairstyle dragon head is recorded, never refused")
            << reset << L::Faxing << u"跑动龙头"_s << false << run;
        QTest::newRow("hairstyle dragon head over the same horn elsewhere")
            << Build{reset.hairstyleHorn, run, run, run, run, run} << L::Faxing << u"跑动龙头"_s << false
            << run;
        // Only a dragon head changes a memo; a plus option or "不选择" leaves the reset value in
        // place.
        QTest::newRow("hairstyle plus option keeps the reset memo")
            << reset << L::Faxing << u"跑动+3"_s << false << HairstyleHornReset.toString();
        QTest::newRow("hairstyle no choice keeps the reset memo")
            << reset << L::Faxing << u"不选择"_s << false << HairstyleHornReset.toString();

        // A horn slot refuses a horn equal to an earlier one. Another horn, a plus option of the
        // same ability or "不选择" passes.
        QTest::newRow("decoration 1: horn of the hairstyle's dragon head")
            << hair << L::Toubeibu << run << true << QString();
        QTest::newRow("decoration 1: another ability")
            << hair << L::Toubeibu << u"弹跳角"_s << false << QString();
        QTest::newRow("decoration 1: plus option of the same ability")
            << hair << L::Toubeibu << u"跑动+3"_s << false << QString();
        QTest::newRow("decoration 1: no choice") << hair << L::Toubeibu << u"不选择"_s << false << QString();
        // After a reset the hairstyle memo holds its reset value, which equals no horn, so the
        // same horn passes.
        QTest::newRow("decoration 1: after a reset") << reset << L::Toubeibu << run << false << QString();

        QTest::newRow("A1 against the hairstyle") << hair << L::DuiyouA1 << run << true << QString();
        QTest::newRow("A1 against decoration 1")
            << Build{reset.hairstyleHorn, run, {}, reset.teammateAHorn, {}, reset.teammateBHorn}
            << L::DuiyouA1 << run << true << QString();
        // A plus option in an earlier slot never matches a horn: "中投+3" in decoration 1 does not
        // block "中投角".
        QTest::newRow("A1 over a plus option in decoration 1")
            << Build{reset.hairstyleHorn, u"中投+3"_s, {}, reset.teammateAHorn, {}, reset.teammateBHorn}
            << L::DuiyouA1 << u"中投角"_s << false << QString();
        // Only the slots before A1 count, so matching horns in A's memo, in B1 and in B's memo do
        // not refuse it.
        QTest::newRow("A1 not against later slots")
            << Build{reset.hairstyleHorn, u"不选择"_s, {}, run, run, run} << L::DuiyouA1 << run << false
            << QString();
        QTest::newRow("A1 no choice") << hair << L::DuiyouA1 << u"不选择"_s << false << QString();

        // Refusal does not undo the memo: "跑动龙头" against the hairstyle's "跑动角" is refused, yet A's
        // memo still holds "跑动角".
        QTest::newRow("A2 against the hairstyle, memo kept")
            << hair << L::DuiyouA2 << u"跑动龙头"_s << true << run;
        QTest::newRow("A2 against decoration 1, memo kept")
            << Build{reset.hairstyleHorn, u"传球角"_s, {}, reset.teammateAHorn, {}, reset.teammateBHorn}
            << L::DuiyouA2 << u"传球龙头"_s << true << u"传球角"_s;
        QTest::newRow("A2 against A1") << Build{reset.hairstyleHorn, u"不选择"_s, u"盖帽角"_s,
                                                reset.teammateAHorn, {},          reset.teammateBHorn}
                                       << L::DuiyouA2 << u"盖帽龙头"_s << true << u"盖帽角"_s;
        QTest::newRow("A2 another ability than A1")
            << Build{reset.hairstyleHorn, u"不选择"_s, u"盖帽角"_s,
                     reset.teammateAHorn, {},          reset.teammateBHorn}
            << L::DuiyouA2 << u"三分龙头"_s << false << u"三分角"_s;
        // With "不选择" nothing is compared and A's memo stays as it was, here a horn that decoration
        // 1 also holds, without a refusal.
        QTest::newRow("A2 no choice keeps a refused memo")
            << Build{reset.hairstyleHorn, u"传球角"_s, u"不选择"_s, u"传球角"_s, {}, reset.teammateBHorn}
            << L::DuiyouA2 << u"不选择"_s << false << u"传球角"_s;
        QTest::newRow("A2 after a reset") << reset << L::DuiyouA2 << u"跑动龙头"_s << false << run;

        // The base for the B rows has decoration 1 and A1 at "不选择" and every memo at its reset
        // value, so a single changed source decides each row.
        const Build beforeB{reset.hairstyleHorn, u"不选择"_s, u"不选择"_s,
                            reset.teammateAHorn, {},          reset.teammateBHorn};
        Build bHair = beforeB;
        bHair.hairstyleHorn = run;
        Build bDeco = beforeB;
        bDeco.toubeibu = run;
        Build bA1 = beforeB;
        bA1.duiyouA1 = run;
        Build bA2 = beforeB;
        bA2.teammateAHorn = run;
        // Each B1 row sets exactly one earlier source to the same horn, which shows that B1
        // compares with each of them on its own.
        QTest::newRow("B1 against the hairstyle") << bHair << L::DuiyouB1 << run << true << QString();
        QTest::newRow("B1 against decoration 1") << bDeco << L::DuiyouB1 << run << true << QString();
        QTest::newRow("B1 against A1") << bA1 << L::DuiyouB1 << run << true << QString();
        QTest::newRow("B1 against A's dragon head") << bA2 << L::DuiyouB1 << run << true << QString();
        QTest::newRow("B1 another ability") << bA2 << L::DuiyouB1 << u"弹跳角"_s << false << QString();
        QTest::newRow("B1 no choice") << bA2 << L::DuiyouB1 << u"不选择"_s << false << QString();

        Build bB1 = beforeB;
        bB1.duiyouB1 = run;
        QTest::newRow("B2 against the hairstyle") << bHair << L::DuiyouB2 << u"跑动龙头"_s << true << run;
        QTest::newRow("B2 against decoration 1") << bDeco << L::DuiyouB2 << u"跑动龙头"_s << true << run;
        QTest::newRow("B2 against A1") << bA1 << L::DuiyouB2 << u"跑动龙头"_s << true << run;
        QTest::newRow("B2 against A's dragon head") << bA2 << L::DuiyouB2 << u"跑动龙头"_s << true << run;
        QTest::newRow("B2 against B1") << bB1 << L::DuiyouB2 << u"跑动龙头"_s << true << run;
        QTest::newRow("B2 another ability") << bB1 << L::DuiyouB2 << u"近投龙头"_s << false << u"近投角"_s;
        // "不选择" in B2 leaves B's memo at its previous value, here the reset value.
        QTest::newRow("B2 no choice")
            << bB1 << L::DuiyouB2 << u"不选择"_s << false << TeammateBHornReset.toString();
        QTest::newRow("B2 after a reset") << beforeB << L::DuiyouB2 << u"跑动龙头"_s << false << run;

        // A slot outside the six is never refused and writes no memo.
        QTest::newRow("outside the rule") << hair << L::Shoujianbu << u"跑动+3"_s << false << QString();
    }
    void eachSlot()
    {
        QFETCH(Build, build);
        QFETCH(OutfitList, slot);
        QFETCH(QString, pick);
        QFETCH(bool, refused);
        QFETCH(QString, memoAfter);

        // Only the three text slots that later slots compare with are filled; the pick then
        // overwrites the build's text when the slot under test is one of them.
        OutfitListTexts texts;
        texts[L::Toubeibu] = build.toubeibu;
        texts[L::DuiyouA1] = build.duiyouA1;
        texts[L::DuiyouB1] = build.duiyouB1;
        texts[slot] = pick;
        // The aggregate order is hairstyle, A, B, matching the memo fields of Build.
        OutfitHornMemos memos{build.hairstyleHorn, build.teammateAHorn, build.teammateBHorn};
        const OutfitHornMemos before = memos;

        QCOMPARE(OutfitHornRefused(slot, texts, memos), refused);

        // own points at the memo of the slot under test, if it has one; horn-only slots have none,
        // so their memoAfter column goes unchecked.
        QString* own = nullptr;
        if (slot == L::Faxing)
            own = &memos.HairstyleHorn;
        else if (slot == L::DuiyouA2)
            own = &memos.TeammateAHorn;
        else if (slot == L::DuiyouB2)
            own = &memos.TeammateBHorn;
        if (own)
            QCOMPARE(*own, memoAfter);
        // No slot writes another slot's memo.
        if (slot != L::Faxing)
            QCOMPARE(memos.HairstyleHorn, before.HairstyleHorn);
        if (slot != L::DuiyouA2)
            QCOMPARE(memos.TeammateAHorn, before.TeammateAHorn);
        if (slot != L::DuiyouB2)
            QCOMPARE(memos.TeammateBHorn, before.TeammateBHorn);

        // Nothing has changed, so the same pick gets the same answer again.
        QCOMPARE(OutfitHornRefused(slot, texts, memos), refused);
    }

    // The table must list the six slots in check order. Each row's comparedWith must be exactly
    // the horn sources of all rows before it. Only the dragon-head rows write a memo, each to its
    // own horn source.
    void rowsOfTheRule()
    {
        using S = OutfitHornSource;
        const auto& table = OutfitHornRuleTable();
        QCOMPARE(table.size(), std::size_t(6));
        const std::vector<std::vector<S>> compared{
            {},
            {S::HairstyleHorn},
            {S::HairstyleHorn, S::ToubeibuText},
            {S::HairstyleHorn, S::ToubeibuText, S::DuiyouA1Text},
            {S::HairstyleHorn, S::ToubeibuText, S::DuiyouA1Text, S::TeammateAHorn},
            {S::HairstyleHorn, S::ToubeibuText, S::DuiyouA1Text, S::TeammateAHorn, S::DuiyouB1Text},
        };
        const std::vector<L> lists{L::Faxing,   L::Toubeibu, L::DuiyouA1,
                                   L::DuiyouA2, L::DuiyouB1, L::DuiyouB2};
        const std::vector<S> horns{S::HairstyleHorn, S::ToubeibuText, S::DuiyouA1Text,
                                   S::TeammateAHorn, S::DuiyouB1Text, S::TeammateBHorn};
        for (std::size_t i = 0; i < table.size(); ++i) {
            // order counts from 1, so table index 0 carries order 1.
            QCOMPARE(table[i].order, int(i) + 1);
            QCOMPARE(table[i].list, lists[i]);
            QCOMPARE(table[i].horn, horns[i]);
            QVERIFY(table[i].comparedWith == compared[i]);
            // Indices 0, 3 and 5 are the hairstyle, A2 and B2 rows.
            const bool memoSlot = i == 0 || i == 3 || i == 5;
            QCOMPARE(table[i].memoWritten.has_value(), memoSlot);
            if (memoSlot)
                QCOMPARE(*table[i].memoWritten, horns[i]);
        }
    }

    // OutfitHornOfDragonHead maps a dragon-head text to the horn text of the same ability. A horn,
    // "不选择" or a plus option yields nullopt.
    void dragonHeadsCountAsHorns()
    {
        QCOMPARE(OutfitHornOfDragonHead(u"近投龙头"_s).value_or(QString()), u"近投角"_s);
        QCOMPARE(OutfitHornOfDragonHead(u"跑动龙头"_s).value_or(QString()), u"跑动角"_s);
        QVERIFY(!OutfitHornOfDragonHead(u"近投角"_s));
        QVERIFY(!OutfitHornOfDragonHead(u"不选择"_s));
        QVERIFY(!OutfitHornOfDragonHead(u"近投+3"_s));
    }

    // The reset values block nothing: they differ from each other and from
    // every text any list accepts.
    void resetValuesEqualNothing()
    {
        // A default OutfitHornMemos holds the three reset values.
        const OutfitHornMemos reset;
        QCOMPARE(reset.HairstyleHorn, HairstyleHornReset.toString());
        QCOMPARE(reset.TeammateAHorn, TeammateAHornReset.toString());
        QCOMPARE(reset.TeammateBHorn, TeammateBHornReset.toString());
        const QStringList values{reset.HairstyleHorn, reset.TeammateAHorn, reset.TeammateBHorn};
        // The three reset values must differ, or one memo's reset state could equal another's and
        // refuse a pick.
        QCOMPARE(QSet<QString>(values.begin(), values.end()).size(), 3);
        for (const auto& value : values) {
            QVERIFY(!value.isEmpty());
            QVERIFY(value != OutfitNoChoice);
            // No list may recognise a reset value as an option, so no accepted pick can ever equal
            // a reset memo and a reset never blocks anything.
            for (int i = 0; i < OutfitListCount; ++i)
                QVERIFY(!RecogniseOutfitOption(static_cast<OutfitList>(i), value));
        }
    }
};

// Runs without a QApplication; the moc include is needed because this .cpp file defines the
// Q_OBJECT class.
QTEST_APPLESS_MAIN(TestOutfitHornRule)
#include "tst_outfithornrule.moc"
