/*
 * Checks the outfit wizard's step table and what each of its rows does, using a fake panel model
 * instead of real widgets. stepsFollowTheChain walks OutfitWalkTable and checks that the rows run
 * through steps 1 to 20 in order, each on the list the fixed chain gives for that step. eachRow
 * rebuilds the panels as they stand when one list is the open one, makes a single pick and
 * compares the sorted facts that stateChanges reports (plus a refusal count) with the expected
 * changes. Every table row that a pick reaches is recorded in rowsSeen, which everyRowWasWalked
 * reads afterwards. That last check relies on Qt Test running slots in declaration order, after
 * all of eachRow's data rows.
 */
#include "FakeOutfitPanels.h"

#include "app/core/OutfitWalk.h"

#include <QtTest>

using namespace Qt::StringLiterals;
using L = OutfitList;
using P = OutfitPanel;

// Registers OutfitList with the meta-type system so that it can be a QTest data column and be read
// back with QFETCH.
Q_DECLARE_METATYPE(OutfitList)

namespace {

// Expected tip facts, compared as whole strings, so every character, including the trailing count,
// must match what stateChanges produces.
const QString DecorationTip = u"tip 设定角色的装饰和附属能力。[ 双击“角色能力设定”可切换查看㈠㈡㈢ ] x1"_s;
const QString FinalTip = u"tip 请查看设定后的最终能力值。[ 点击能力值可查看说明 ] x1"_s;

// The facts of the switch from panel ㈡ to panel ㈢.
QStringList decorationPanel()
{
    // Shared by the rows that finish the shoes stage: step 2, and both the single-list and
    // second-list endings of steps 8 and 9.
    return {u"Frame2_2 hidden"_s, u"Frame2_3 shown"_s, u"Jiaqiangbao1 enabled"_s, u"focus Jiaqiangbao1"_s,
            DecorationTip};
}

// Builds the fact for an ability label that a step set and marked; marked("Jintou", 55) gives
// "Jintou = 55 tag 1 colour 255". Labels start at 50, so a +5 pick shows as 55.
QString marked(const char* label, int value)
{
    return QStringLiteral("%1 = %2 tag 1 colour 255").arg(QLatin1String(label)).arg(value);
}

// The first list of a second list, for setting up the moment its step runs.
std::optional<L> firstOf(L second)
{
    // Only the five second lists have a first list. Every other list returns nullopt, so eachRow
    // skips the first-list setup for it.
    switch (second) {
    case L::Youxie2:
        return L::Youxie1;
    case L::Shangyi2:
        return L::Shangyi1;
    case L::Xiayi2:
        return L::Xiayi1;
    case L::Xiezi2:
        return L::Xiezi1;
    case L::Jiaqiangbao2:
        return L::Jiaqiangbao1;
    default:
        return std::nullopt;
    }
}

// The set is a function-local static, so it lives across every data row of eachRow and is still
// there for everyRowWasWalked. It holds addresses, so a table row reached by several picks counts
// once.
QSet<const OutfitWalkRow*>& rowsSeen()
{
    static QSet<const OutfitWalkRow*> seen;
    return seen;
}

} // namespace

class TestOutfitWalk : public QObject {
    Q_OBJECT
private slots:
    void stepsFollowTheChain()
    {
        // Step n's list is chain[n - 1]. The twenty entries fix both the order of the lists and
        // the step count checked below.
        const std::vector<L> chain{L::Youxie1,  L::Youxie2,      L::Wuxie,        L::Shangyi1,
                                   L::Shangyi2, L::Xiayi1,       L::Xiayi2,       L::Xiezi1,
                                   L::Xiezi2,   L::Jiaqiangbao1, L::Jiaqiangbao2, L::Xinshouzhuang,
                                   L::Faxing,   L::Toubeibu,     L::Shoujianbu,   L::Tuijiaobu,
                                   L::DuiyouA1, L::DuiyouA2,     L::DuiyouB1,     L::DuiyouB2};
        // Starts at 0 so that the first row may only be step 1 for the chain lookup to hold. Each
        // later row may repeat the previous step (one row per kind of pick) or go one higher, so
        // 1,1,2 passes and 1,3 fails.
        int lastStep = 0;
        for (const auto& row : OutfitWalkTable()) {
            QVERIFY(row.step == lastStep || row.step == lastStep + 1);
            lastStep = row.step;
            QCOMPARE(row.list, chain.at(static_cast<std::size_t>(row.step - 1)));
        }
        // Makes sure the table reaches the last step and does not stop early.
        QCOMPARE(lastStep, 20);
    }

    // Every row of the chain: the list open on its panel, one pick, and every
    // change the step makes, nothing more. Labels start at 50.
    void eachRow_data()
    {
        QTest::addColumn<OutfitList>("list");
        QTest::addColumn<QString>("firstPick");     // a second list's first list
        QTest::addColumn<QString>("hairstyleHorn"); // empty: the reset value
        QTest::addColumn<QString>("pick");
        QTest::addColumn<QStringList>("changes");

        // The "no choice" pick, used as the first data row of every step.
        const QString none = u"不选择"_s;
        // Used both as the hairstyle horn memo for rows from step 14 on and as the pick in the
        // refused horn rows. Picking the horn that the memo already holds is what brings the
        // refusal.
        const QString run = u"跑动角"_s;

        QTest::newRow("1 set with shoes, no choice")
            << L::Youxie1 << QString() << QString() << none
            << QStringList{u"Youxie1 hidden"_s, u"Youxie = 不选择"_s, u"Youxie shown"_s, u"Wuxie enabled"_s,
                           u"focus Wuxie"_s};
        // A pick that opens a second list marks no ability. The items of the second list are
        // filled in, and the marks wait for that list's own step.
        QTest::newRow("1 set with shoes, a set")
            << L::Youxie1 << QString() << QString() << u"传球+7"_s
            << QStringList{u"Youxie1 hidden"_s, u"Youxie2 items 跑动+6,弹跳+6,对抗+6"_s, u"Youxie2 shown"_s,
                           u"Youxie2 enabled"_s, u"focus Youxie2"_s};
        // Both attributes are marked here, on the second list: +11 gives Zhongtou 61 and +10 gives
        // Tantiao 60. Finishing the set with shoes also fills in the set without shoes, top,
        // bottom and shoes with no choice, hides their lists and jumps straight to the decoration
        // panel.
        QTest::newRow("2 set with shoes, second attribute")
            << L::Youxie2 << u"中投+11"_s << QString() << u"弹跳+10"_s
            << QStringList{marked("Zhongtou", 61),
                           marked("Tantiao", 60),
                           u"blink x1"_s,
                           u"Youxie2 hidden"_s,
                           u"Youxie = 中投+11弹跳+10"_s,
                           u"Youxie shown"_s,
                           u"Wuxie text 不选择"_s,
                           u"Shangyi1 enabled"_s,
                           u"Shangyi1 hidden"_s,
                           u"Xiayi1 hidden"_s,
                           u"Xiezi1 hidden"_s,
                           u"Shangyi = 不选择"_s,
                           u"Shangyi shown"_s,
                           u"Xiayi = 不选择"_s,
                           u"Xiayi shown"_s,
                           u"Xiezi = 不选择"_s,
                           u"Xiezi shown"_s} +
                   decorationPanel();
        // The set without shoes is disabled, not hidden, when the step ends.
        QTest::newRow("3 set without shoes, no choice")
            << L::Wuxie << QString() << QString() << none
            << QStringList{u"Wuxie disabled"_s, u"Shangyi1 enabled"_s, u"focus Shangyi1"_s};
        // Taking a set without shoes fills in the top and bottom with no choice and skips to the
        // shoes list.
        QTest::newRow("3 set without shoes, a set")
            << L::Wuxie << QString() << QString() << u"篮板+9"_s
            << QStringList{marked("Lanban", 59),  u"blink x1"_s,        u"Wuxie disabled"_s,
                           u"Shangyi = 不选择"_s, u"Shangyi shown"_s,   u"Xiayi = 不选择"_s,
                           u"Xiayi shown"_s,      u"Shangyi1 hidden"_s, u"Xiayi1 hidden"_s,
                           u"Xiezi1 enabled"_s,   u"focus Xiezi1"_s};
        QTest::newRow("4 top, no choice")
            << L::Shangyi1 << QString() << QString() << none
            << QStringList{u"Shangyi1 hidden"_s, u"Shangyi = 不选择"_s, u"Shangyi shown"_s,
                           u"Xiayi1 enabled"_s, u"focus Xiayi1"_s};
        QTest::newRow("4 top, +5") << L::Shangyi1 << QString() << QString() << u"近投+5"_s
                                   << QStringList{marked("Jintou", 55), u"blink x1"_s,
                                                  u"Shangyi1 hidden"_s, u"Shangyi = 近投+5"_s,
                                                  u"Shangyi shown"_s,   u"Xiayi1 enabled"_s,
                                                  u"focus Xiayi1"_s};
        // At +7 the top opens its second list, while +5 in the row above marks at once and moves
        // on.
        QTest::newRow("4 top, +7 opens the second list")
            << L::Shangyi1 << QString() << QString() << u"中投+7"_s
            << QStringList{u"Shangyi1 hidden"_s, u"Shangyi2 items 灌篮+2,近投+2"_s, u"Shangyi2 shown"_s,
                           u"Shangyi2 enabled"_s, u"focus Shangyi2"_s};
        // The result joins the two attributes with a space, unlike the set with shoes in step 2,
        // whose two attributes run together.
        QTest::newRow("5 top, second attribute") << L::Shangyi2 << u"中投+7"_s << QString() << u"近投+2"_s
                                                 << QStringList{marked("Zhongtou", 57),
                                                                marked("Jintou", 52),
                                                                u"blink x1"_s,
                                                                u"Shangyi2 hidden"_s,
                                                                u"Shangyi = 中投+7 近投+2"_s,
                                                                u"Shangyi shown"_s,
                                                                u"Xiayi1 enabled"_s,
                                                                u"focus Xiayi1"_s};
        QTest::newRow("6 bottom, no choice")
            << L::Xiayi1 << QString() << QString() << none
            << QStringList{u"Xiayi1 hidden"_s, u"Xiayi = 不选择"_s, u"Xiayi shown"_s, u"Xiezi1 enabled"_s,
                           u"focus Xiezi1"_s};
        QTest::newRow("6 bottom, +5")
            << L::Xiayi1 << QString() << QString() << u"传球+5"_s
            << QStringList{marked("Chuanqiu", 55), u"blink x1"_s,    u"Xiayi1 hidden"_s,
                           u"Xiayi = 传球+5"_s,    u"Xiayi shown"_s, u"Xiezi1 enabled"_s,
                           u"focus Xiezi1"_s};
        // For the bottom, the second list opens at +9 and lists three items.
        QTest::newRow("6 bottom, +9 opens the second list")
            << L::Xiayi1 << QString() << QString() << u"篮板+9"_s
            << QStringList{u"Xiayi1 hidden"_s, u"Xiayi2 items 传球+3,运球+3,抢断+3"_s, u"Xiayi2 shown"_s,
                           u"Xiayi2 enabled"_s, u"focus Xiayi2"_s};
        QTest::newRow("7 bottom, second attribute")
            << L::Xiayi2 << u"传球+7"_s << QString() << u"盖帽+2"_s
            << QStringList{marked("Chuanqiu", 57), marked("Gaimao", 52),       u"blink x1"_s,
                           u"Xiayi2 hidden"_s,     u"Xiayi = 传球+7 盖帽+2"_s, u"Xiayi shown"_s,
                           u"Xiezi1 enabled"_s,    u"focus Xiezi1"_s};
        // Every way out of the shoes stage ends on the decoration panel; no route here goes
        // through a second-list step.
        QTest::newRow("8 shoes, no choice")
            << L::Xiezi1 << QString() << QString() << none
            << QStringList{u"Xiezi1 hidden"_s, u"Xiezi = 不选择"_s, u"Xiezi shown"_s} + decorationPanel();
        QTest::newRow("8 shoes, +5") << L::Xiezi1 << QString() << QString() << u"跑动+5"_s
                                     << QStringList{marked("Paodong", 55), u"blink x1"_s, u"Xiezi1 hidden"_s,
                                                    u"Xiezi = 跑动+5"_s, u"Xiezi shown"_s} +
                                            decorationPanel();
        QTest::newRow("8 shoes, +7 opens the second list")
            << L::Xiezi1 << QString() << QString() << u"跑动+7"_s
            << QStringList{u"Xiezi1 hidden"_s, u"Xiezi2 items 弹跳+2"_s, u"Xiezi2 shown"_s,
                           u"Xiezi2 enabled"_s, u"focus Xiezi2"_s};
        QTest::newRow("9 shoes, second attribute")
            << L::Xiezi2 << u"对抗+9"_s << QString() << u"弹跳+3"_s
            << QStringList{marked("Duikang", 59), marked("Tantiao", 53),      u"blink x1"_s,
                           u"Xiezi2 hidden"_s,    u"Xiezi = 对抗+9 弹跳+3"_s, u"Xiezi shown"_s} +
                   decorationPanel();
        QTest::newRow("10 pack, no choice")
            << L::Jiaqiangbao1 << QString() << QString() << none
            << QStringList{u"Jiaqiangbao1 hidden"_s, u"Jiaqiangbao = 不选择"_s, u"Jiaqiangbao shown"_s,
                           u"Xinshouzhuang enabled"_s, u"focus Xinshouzhuang"_s};
        // Any first pack attribute opens the second pack list. The first list is hidden and also
        // disabled, which is why eachRow's setup leaves it disabled for step 11.
        QTest::newRow("10 pack, first attribute")
            << L::Jiaqiangbao1 << QString() << QString() << u"三分+2"_s
            << QStringList{u"Jiaqiangbao1 hidden"_s, u"Jiaqiangbao1 disabled"_s, u"Jiaqiangbao2 shown"_s,
                           u"Jiaqiangbao2 enabled"_s, u"focus Jiaqiangbao2"_s};
        QTest::newRow("11 pack, second attribute")
            << L::Jiaqiangbao2 << u"三分+2"_s << QString() << u"抢断+2"_s
            << QStringList{
                   marked("Sanfen", 52),       marked("Qiangduan", 52),          u"blink x1"_s,
                   u"Jiaqiangbao2 hidden"_s,   u"Jiaqiangbao = 三分+2 抢断+2"_s, u"Jiaqiangbao shown"_s,
                   u"Xinshouzhuang enabled"_s, u"focus Xinshouzhuang"_s};
        // From here on, a finished list is disabled rather than hidden, and no result label is
        // written.
        QTest::newRow("12 beginner set, no choice")
            << L::Xinshouzhuang << QString() << QString() << none
            << QStringList{u"Xinshouzhuang disabled"_s, u"Faxing enabled"_s, u"focus Faxing"_s};
        QTest::newRow("12 beginner set")
            << L::Xinshouzhuang << QString() << QString() << u"对抗+3"_s
            << QStringList{marked("Duikang", 53), u"blink x1"_s, u"Xinshouzhuang disabled"_s,
                           u"Faxing enabled"_s, u"focus Faxing"_s};
        QTest::newRow("13 hairstyle, no choice")
            << L::Faxing << QString() << QString() << none
            << QStringList{u"Faxing disabled"_s, u"Toubeibu enabled"_s, u"focus Toubeibu"_s};
        QTest::newRow("13 hairstyle, plus option")
            << L::Faxing << QString() << QString() << u"中投+2"_s
            << QStringList{marked("Zhongtou", 52), u"blink x1"_s, u"Faxing disabled"_s, u"Toubeibu enabled"_s,
                           u"focus Toubeibu"_s};
        // A dragon head pick records the matching horn in the HairstyleHorn memo (跑动龙头 gives 跑动角)
        // and marks the ability like a +3 pick: Paodong 53.
        QTest::newRow("13 hairstyle, dragon head")
            << L::Faxing << QString() << QString() << u"跑动龙头"_s
            << QStringList{u"HairstyleHorn = 跑动角"_s, marked("Paodong", 53), u"blink x1"_s,
                           u"Faxing disabled"_s,        u"Toubeibu enabled"_s, u"focus Toubeibu"_s};
        QTest::newRow("14 decoration 1, no choice")
            << L::Toubeibu << QString() << run << none
            << QStringList{u"Toubeibu disabled"_s, u"Shoujianbu enabled"_s, u"focus Shoujianbu"_s};
        // A plus option on the same ability as the memo horn is accepted; only a horn equal to the
        // memo is refused.
        QTest::newRow("14 decoration 1, plus option of the hairstyle's horn")
            << L::Toubeibu << QString() << run << u"跑动+3"_s
            << QStringList{marked("Paodong", 53), u"blink x1"_s, u"Toubeibu disabled"_s,
                           u"Shoujianbu enabled"_s, u"focus Shoujianbu"_s};
        QTest::newRow("14 decoration 1, horn")
            << L::Toubeibu << QString() << run << u"弹跳角"_s
            << QStringList{marked("Tantiao", 53), u"blink x1"_s, u"Toubeibu disabled"_s,
                           u"Shoujianbu enabled"_s, u"focus Shoujianbu"_s};
        // A refused pick changes nothing in the panels. The only fact left is the one message box.
        QTest::newRow("14 decoration 1, refused horn")
            << L::Toubeibu << QString() << run << run << QStringList{u"refusal x1"_s};
        // The second decoration step moves from panel ㈢ to panel ㈣.
        QTest::newRow("15 decoration 2, no choice")
            << L::Shoujianbu << QString() << QString() << none
            << QStringList{u"Shoujianbu disabled"_s, u"Frame2_3 hidden"_s, u"Frame2_4 shown"_s,
                           u"Tuijiaobu enabled"_s, u"focus Tuijiaobu"_s};
        QTest::newRow("15 decoration 2")
            << L::Shoujianbu << QString() << QString() << u"灌篮+1"_s
            << QStringList{marked("Guanlan", 51), u"blink x1"_s,       u"Shoujianbu disabled"_s,
                           u"Frame2_3 hidden"_s,  u"Frame2_4 shown"_s, u"Tuijiaobu enabled"_s,
                           u"focus Tuijiaobu"_s};
        QTest::newRow("16 decoration 3, no choice")
            << L::Tuijiaobu << QString() << QString() << none
            << QStringList{u"Tuijiaobu disabled"_s, u"DuiyouA1 enabled"_s, u"focus DuiyouA1"_s};
        QTest::newRow("16 decoration 3")
            << L::Tuijiaobu << QString() << QString() << u"近投+3"_s
            << QStringList{marked("Jintou", 53), u"blink x1"_s, u"Tuijiaobu disabled"_s,
                           u"DuiyouA1 enabled"_s, u"focus DuiyouA1"_s};
        QTest::newRow("17 teammate A horn, no choice")
            << L::DuiyouA1 << QString() << run << none
            << QStringList{u"DuiyouA1 disabled"_s, u"DuiyouA2 enabled"_s, u"focus DuiyouA2"_s};
        QTest::newRow("17 teammate A horn")
            << L::DuiyouA1 << QString() << run << u"盖帽角"_s
            << QStringList{marked("Gaimao", 53), u"blink x1"_s, u"DuiyouA1 disabled"_s, u"DuiyouA2 enabled"_s,
                           u"focus DuiyouA2"_s};
        QTest::newRow("17 teammate A horn, refused")
            << L::DuiyouA1 << QString() << run << run << QStringList{u"refusal x1"_s};
        QTest::newRow("18 teammate A dragon head, no choice")
            << L::DuiyouA2 << QString() << run << none
            << QStringList{u"DuiyouA2 disabled"_s, u"DuiyouB1 enabled"_s, u"focus DuiyouB1"_s};
        QTest::newRow("18 teammate A dragon head")
            << L::DuiyouA2 << QString() << run << u"三分龙头"_s
            << QStringList{u"TeammateAHorn = 三分角"_s, marked("Sanfen", 53),  u"blink x1"_s,
                           u"DuiyouA2 disabled"_s,      u"DuiyouB1 enabled"_s, u"focus DuiyouB1"_s};
        // On a refused dragon head, the memo is still overwritten before the refusal, so the memo
        // change and the refusal both appear.
        QTest::newRow("18 teammate A dragon head, refused, memo kept")
            << L::DuiyouA2 << QString() << run << u"跑动龙头"_s
            << QStringList{u"TeammateAHorn = 跑动角"_s, u"refusal x1"_s};
        QTest::newRow("19 teammate B horn, no choice")
            << L::DuiyouB1 << QString() << run << none
            << QStringList{u"DuiyouB1 disabled"_s, u"DuiyouB2 enabled"_s, u"focus DuiyouB2"_s};
        QTest::newRow("19 teammate B horn")
            << L::DuiyouB1 << QString() << run << u"弹跳角"_s
            << QStringList{marked("Tantiao", 53), u"blink x1"_s, u"DuiyouB1 disabled"_s,
                           u"DuiyouB2 enabled"_s, u"focus DuiyouB2"_s};
        QTest::newRow("19 teammate B horn, refused")
            << L::DuiyouB1 << QString() << run << run << QStringList{u"refusal x1"_s};
        // The last step, when accepted, closes panel ㈣, shows Frame2 and the final tip instead of
        // enabling a next list.
        QTest::newRow("20 teammate B dragon head, no choice ends the wizard")
            << L::DuiyouB2 << QString() << run << none
            << QStringList{u"DuiyouB2 disabled"_s, u"Frame2_4 hidden"_s, u"Frame2 shown"_s, FinalTip};
        QTest::newRow("20 teammate B dragon head")
            << L::DuiyouB2 << QString() << run << u"近投龙头"_s
            << QStringList{
                   u"TeammateBHorn = 近投角"_s, marked("Jintou", 53), u"blink x1"_s, u"DuiyouB2 disabled"_s,
                   u"Frame2_4 hidden"_s,        u"Frame2 shown"_s,    FinalTip};
        // A refused last step leaves the panels as they were, so the wizard stays on step 20.
        QTest::newRow("20 teammate B dragon head, refused, the wizard goes on")
            << L::DuiyouB2 << QString() << run << u"跑动龙头"_s
            << QStringList{u"TeammateBHorn = 跑动角"_s, u"refusal x1"_s};
    }
    void eachRow()
    {
        QFETCH(OutfitList, list);
        QFETCH(QString, firstPick);
        QFETCH(QString, hairstyleHorn);
        QFETCH(QString, pick);
        QFETCH(QStringList, changes);

        // A fresh fake for each data row, so no row sees the state left by another.
        FakeOutfitPanels panels;
        // The moment the list is the open one: alone on its panel, enabled
        // and focused; a second list's first list hidden with its pick.
        for (int i = 0; i < OutfitPanelCount; ++i)
            panels.panel(static_cast<P>(i)) = static_cast<P>(i) == panelOf(list);
        // Youxie1 is cleared first so that the next line can re-enable it when it is the list
        // under test. With the opposite order, it would stay enabled in every row.
        panels.list(L::Youxie1).enabled = false;
        panels.list(list).enabled = true;
        panels.list(list).visible = true;
        panels.s.focus = list;
        // A second list's first list is hidden and keeps the first pick as its text. The first
        // pack list stays disabled, matching what step 10 leaves behind.
        if (const auto first = firstOf(list)) {
            panels.list(*first).visible = false;
            panels.list(*first).enabled = *first != L::Jiaqiangbao1;
            panels.list(*first).text = firstPick;
        }
        // An empty column means the memo keeps the fake's reset value.
        if (!hairstyleHorn.isEmpty())
            panels.s.memos.HairstyleHorn = hairstyleHorn;
        // Cleared so that an "items" fact can only come from the step filling a second list.
        panels.list(list).items.clear();

        // The snapshot is taken after setup and given the pick as the list's text. That way, a
        // list text equal to the pick is not reported as a change, and only the step's own effects
        // remain to compare.
        FakePanelState before = panels.s;
        before.lists.at(static_cast<std::size_t>(list)).text = pick;
        QVERIFY(panels.pick(list, pick));
        // Records the table row that this list and pick resolve to, for everyRowWasWalked.
        rowsSeen().insert(&OutfitWalkRowFor(list, pick));

        QStringList facts = stateChanges(before, panels.s);
        // Message boxes are not part of the panel state, so they are counted separately as one
        // "refusal xN" fact.
        if (!panels.boxes.isEmpty())
            facts << QStringLiteral("refusal x%1").arg(panels.boxes.size());
        // Both lists are sorted, so the order in which a step makes its changes is not checked,
        // only the changes and how often each occurs.
        facts.sort();
        changes.sort();
        QCOMPARE(facts, changes);
        // The step result must agree with the boxes: Refused when any box was shown, Done
        // otherwise.
        QCOMPARE(panels.last, panels.boxes.isEmpty() ? OutfitStepResult::Done : OutfitStepResult::Refused);
        // Every refusal must show the same text, title, exclamation icon and single Ok button.
        for (const auto& box : panels.boxes) {
            QCOMPARE(box.text, u"无法再叠加相同能力！请重新选择！"_s);
            QCOMPARE(box.title, u"砚澄提示："_s);
            QCOMPARE(box.style.icon, MsgIcon::Exclamation);
            QCOMPARE(box.style.buttons, MsgButtons::Ok);
        }
    }

    // The counts match only if every table row was reached by at least one eachRow data row, given
    // that each recorded pointer refers to a row of that table.
    void everyRowWasWalked() { QCOMPARE(rowsSeen().size(), qsizetype(OutfitWalkTable().size())); }
};

QTEST_APPLESS_MAIN(TestOutfitWalk)
#include "tst_outfitwalk.moc"
