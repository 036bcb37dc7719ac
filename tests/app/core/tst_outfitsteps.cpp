#include "FakeOutfitPanels.h"

#include <QtTest>

using namespace Qt::StringLiterals;
using L = OutfitList;
using A = OutfitAbility;
using R = OutfitResultLabel;
using P = OutfitPanel;

Q_DECLARE_METATYPE(OutfitList)

namespace {

// The lists the user could pick in now.
QList<L> reachableLists(FakeOutfitPanels& panels)
{
    QList<L> open;
    for (int i = 0; i < OutfitListCount; ++i)
        if (panels.reachable(static_cast<L>(i)))
            open << static_cast<L>(i);
    return open;
}

} // namespace

class TestOutfitSteps : public QObject {
    Q_OBJECT
private slots:
    // All twenty steps, the four teammate steps included, do nothing at all
    // for an empty text.
    void emptyTextDoesNothing_data()
    {
        QTest::addColumn<OutfitList>("list");
        for (int i = 0; i < OutfitListCount; ++i)
            QTest::newRow(OutfitListName(static_cast<L>(i))) << static_cast<L>(i);
    }
    void emptyTextDoesNothing()
    {
        QFETCH(OutfitList, list);
        FakeOutfitPanels panels;
        panels.panel(panelOf(list)) = true;
        panels.list(list).visible = true;
        panels.list(list).enabled = true;
        panels.s.memos.HairstyleHorn = QString(); // would equal an empty horn text
        const FakePanelState before = panels.s;

        QCOMPARE(RunOutfitStep(list, panels), OutfitStepResult::Ignored);
        QCOMPARE(panels.calls, QStringList());
        QCOMPARE(stateChanges(before, panels.s), QStringList());
        QVERIFY(panels.boxes.isEmpty());
    }

    // A set with shoes finishes the clothing panel: "中投+11" and "弹跳+10".
    void setWithShoes()
    {
        FakeOutfitPanels panels;
        QVERIFY(panels.pick(L::Youxie1, u"中投+11"_s));
        QCOMPARE(panels.s.blinkStarts, 0);
        QCOMPARE(panels.caption(A::Zhongtou), u"50"_s);
        QCOMPARE(panels.list(L::Youxie2).items, (QStringList{u"跑动+10"_s, u"弹跳+10"_s, u"对抗+10"_s}));
        QCOMPARE(reachableLists(panels), QList<L>{L::Youxie2});

        panels.calls.clear();
        QVERIFY(panels.pick(L::Youxie2, u"弹跳+10"_s));
        QCOMPARE(panels.caption(A::Zhongtou), u"61"_s);
        QCOMPARE(panels.caption(A::Tantiao), u"60"_s);
        QCOMPARE(panels.s.blinkStarts, 1); // the nested step adds no blink
        QCOMPARE(panels.result(R::Youxie).caption, u"中投+11弹跳+10"_s);
        QCOMPARE(panels.list(L::Wuxie).text, u"不选择"_s);
        QVERIFY(!panels.list(L::Wuxie).enabled);
        QVERIFY(panels.list(L::Wuxie).visible);
        for (const auto r : {R::Shangyi, R::Xiayi, R::Xiezi}) {
            QCOMPARE(panels.result(r).caption, u"不选择"_s);
            QVERIFY(panels.result(r).visible);
        }
        // Hidden but enabled by the nested step; hidden, so out of reach.
        QVERIFY(!panels.list(L::Shangyi1).visible);
        QVERIFY(panels.list(L::Shangyi1).enabled);
        QVERIFY(!panels.panel(P::Frame2_2));
        QVERIFY(panels.panel(P::Frame2_3));
        QCOMPARE(panels.s.focus, std::optional<L>(L::Jiaqiangbao1));
        QCOMPARE(reachableLists(panels), QList<L>{L::Jiaqiangbao1});
        QCOMPARE(panels.s.tickerRestarts, 1);

        // Wuxie's step runs whole inside the assignment, after Youxie is
        // written and before the garments are covered.
        const auto at = [&](const QString& call) { return panels.calls.indexOf(call); };
        QVERIFY(at(u"Youxie = 中投+11弹跳+10"_s) < at(u"Wuxie assign 不选择"_s));
        QCOMPARE(panels.calls.mid(at(u"Wuxie assign 不选择"_s), 5),
                 (QStringList{u"Wuxie assign 不选择"_s, u"Wuxie disabled"_s, u"Shangyi1 enabled"_s,
                              u"focus Shangyi1"_s, u"Wuxie assign done"_s}));
        QVERIFY(at(u"Wuxie assign done"_s) < at(u"Shangyi = 不选择"_s));
        QVERIFY(at(u"Shangyi1 hidden"_s) < at(u"focus Jiaqiangbao1"_s));
        QVERIFY(panels.boxes.isEmpty());
    }

    void neitherSetThenSingleGarments()
    {
        FakeOutfitPanels panels;
        QVERIFY(panels.pick(L::Youxie1, u"不选择"_s));
        QVERIFY(panels.pick(L::Wuxie, u"不选择"_s));
        QCOMPARE(panels.s.blinkStarts, 0);
        QCOMPARE(panels.result(R::Youxie).caption, u"不选择"_s);
        QCOMPARE(reachableLists(panels), QList<L>{L::Shangyi1});

        QVERIFY(panels.pick(L::Shangyi1, u"中投+7"_s));
        QCOMPARE(panels.list(L::Shangyi2).items, (QStringList{u"灌篮+2"_s, u"近投+2"_s}));
        QVERIFY(!panels.pick(L::Shangyi2, u"中投+2"_s)); // not offered
        QVERIFY(panels.pick(L::Shangyi2, u"近投+2"_s));
        QCOMPARE(panels.caption(A::Zhongtou), u"57"_s);
        QCOMPARE(panels.caption(A::Jintou), u"52"_s);
        QCOMPARE(panels.result(R::Shangyi).caption, u"中投+7 近投+2"_s);

        QVERIFY(panels.pick(L::Xiayi1, u"篮板+9"_s));
        QCOMPARE(panels.list(L::Xiayi2).items, (QStringList{u"传球+3"_s, u"运球+3"_s, u"抢断+3"_s}));
        QVERIFY(panels.pick(L::Xiayi2, u"抢断+3"_s));
        QCOMPARE(panels.result(R::Xiayi).caption, u"篮板+9 抢断+3"_s);

        QVERIFY(panels.pick(L::Xiezi1, u"跑动+7"_s));
        QCOMPARE(panels.list(L::Xiezi2).items, QStringList{u"弹跳+2"_s});
        QVERIFY(panels.pick(L::Xiezi2, u"弹跳+2"_s));
        QCOMPARE(panels.caption(A::Paodong), u"57"_s);
        QCOMPARE(panels.caption(A::Tantiao), u"52"_s);
        QCOMPARE(panels.result(R::Xiezi).caption, u"跑动+7 弹跳+2"_s);
        QCOMPARE(panels.s.blinkStarts, 3);
        QCOMPARE(reachableLists(panels), QList<L>{L::Jiaqiangbao1});
        QCOMPARE(panels.s.tip, u"设定角色的装饰和附属能力。[ 双击“角色能力设定”可切换查看㈠㈡㈢ ]"_s);
    }

    // From the clothing panel to the end, with at most one list in reach at
    // any moment, and "中投+3" in all four decoration slots.
    void wholeWalk()
    {
        FakeOutfitPanels panels;
        const QList<std::pair<L, QString>> picks{
            {L::Youxie1, u"不选择"_s},      {L::Wuxie, u"篮板+9"_s},        {L::Xiezi1, u"对抗+5"_s},
            {L::Jiaqiangbao1, u"三分+2"_s}, {L::Jiaqiangbao2, u"抢断+2"_s}, {L::Xinshouzhuang, u"不选择"_s},
            {L::Faxing, u"中投+3"_s},       {L::Toubeibu, u"中投+3"_s},     {L::Shoujianbu, u"中投+3"_s},
            {L::Tuijiaobu, u"中投+3"_s},    {L::DuiyouA1, u"中投角"_s},     {L::DuiyouA2, u"三分龙头"_s},
            {L::DuiyouB1, u"不选择"_s},     {L::DuiyouB2, u"不选择"_s},
        };
        for (const auto& [list, text] : picks) {
            QCOMPARE(reachableLists(panels), QList<L>{list});
            QCOMPARE(panels.s.focus, std::optional<L>(list));
            QVERIFY2(panels.pick(list, text), OutfitListName(list));
        }
        QVERIFY(panels.boxes.isEmpty());
        QCOMPARE(reachableLists(panels), QList<L>());
        QCOMPARE(panels.s.panels, (std::array<bool, 4>{true, false, false, false}));
        QCOMPARE(panels.s.tip, u"请查看设定后的最终能力值。[ 点击能力值可查看说明 ]"_s);

        QCOMPARE(panels.caption(A::Zhongtou), u"65"_s); // 4 x 3 and a horn
        QCOMPARE(panels.caption(A::Lanban), u"59"_s);
        QCOMPARE(panels.caption(A::Duikang), u"55"_s);
        QCOMPARE(panels.caption(A::Sanfen), u"55"_s); // pack and dragon head
        QCOMPARE(panels.caption(A::Qiangduan), u"52"_s);
        QCOMPARE(panels.caption(A::Paodong), u"50"_s);
        QCOMPARE(panels.label(A::Paodong).tag, QString());
        QCOMPARE(panels.label(A::Zhongtou).foreColor, 255);
        QCOMPARE(panels.result(R::Youxie).caption, u"不选择"_s);
        QCOMPARE(panels.result(R::Shangyi).caption, u"不选择"_s);
        QCOMPARE(panels.result(R::Xiayi).caption, u"不选择"_s);
        QCOMPARE(panels.result(R::Xiezi).caption, u"对抗+5"_s);
        QCOMPARE(panels.result(R::Jiaqiangbao).caption, u"三分+2 抢断+2"_s);
        QCOMPARE(panels.s.memos.HairstyleHorn, HairstyleHornReset.toString());
        QCOMPARE(panels.s.memos.TeammateAHorn, u"三分角"_s);
        QCOMPARE(panels.s.memos.TeammateBHorn, TeammateBHornReset.toString());
        // One blink per pick that carried a bonus.
        QCOMPARE(panels.s.blinkStarts, 9);
        // The clothing-to-decoration switch and the last step.
        QCOMPARE(panels.s.tickerRestarts, 2);
    }

    // The hairstyle's dragon head refuses the same horn in decoration 1 until
    // another pick is made in the same list.
    void refusedHornInDecorationOne()
    {
        FakeOutfitPanels panels;
        panels.panel(P::Frame2_2) = false;
        panels.panel(P::Frame2_3) = true;
        panels.list(L::Youxie1).enabled = false;
        panels.list(L::Faxing).enabled = true;

        QVERIFY(panels.pick(L::Faxing, u"跑动龙头"_s));
        QCOMPARE(panels.s.memos.HairstyleHorn, u"跑动角"_s);
        QCOMPARE(panels.caption(A::Paodong), u"53"_s);

        QVERIFY(panels.pick(L::Toubeibu, u"跑动角"_s));
        QCOMPARE(panels.last, OutfitStepResult::Refused);
        QCOMPARE(panels.boxes.size(), 1);
        QCOMPARE(panels.caption(A::Paodong), u"53"_s);
        QCOMPARE(panels.list(L::Toubeibu).text, u"跑动角"_s);
        QCOMPARE(reachableLists(panels), QList<L>{L::Toubeibu});
        QCOMPARE(panels.s.blinkStarts, 1);

        QVERIFY(panels.pick(L::Toubeibu, u"跑动角"_s)); // the same again
        QCOMPARE(panels.boxes.size(), 2);

        QVERIFY(panels.pick(L::Toubeibu, u"弹跳角"_s));
        QCOMPARE(panels.last, OutfitStepResult::Done);
        QCOMPARE(panels.caption(A::Tantiao), u"53"_s);
        QCOMPARE(reachableLists(panels), QList<L>{L::Shoujianbu});
    }

    // "传球角" in decoration 1: A's "传球龙头" is refused and its memo kept;
    // after "不选择" there, B's "传球角" is refused too.
    void refusedDragonHeadKeepsItsMemo()
    {
        FakeOutfitPanels panels;
        panels.panel(P::Frame2_2) = false;
        panels.panel(P::Frame2_4) = true;
        panels.list(L::Youxie1).enabled = false;
        panels.list(L::Toubeibu).text = u"传球角"_s;
        panels.list(L::DuiyouA1).enabled = true;

        QVERIFY(panels.pick(L::DuiyouA1, u"不选择"_s));
        QVERIFY(panels.pick(L::DuiyouA2, u"传球龙头"_s));
        QCOMPARE(panels.last, OutfitStepResult::Refused);
        QCOMPARE(panels.s.memos.TeammateAHorn, u"传球角"_s);
        QCOMPARE(panels.caption(A::Chuanqiu), u"50"_s);
        QVERIFY(panels.pick(L::DuiyouA2, u"不选择"_s));
        QCOMPARE(panels.s.memos.TeammateAHorn, u"传球角"_s);
        QCOMPARE(reachableLists(panels), QList<L>{L::DuiyouB1});
        QVERIFY(panels.pick(L::DuiyouB1, u"传球角"_s));
        QCOMPARE(panels.last, OutfitStepResult::Refused);
        QCOMPARE(panels.boxes.size(), 2);
        QCOMPARE(panels.s.blinkStarts, 0);
    }

    // "三分龙头" accepted from A refuses B's "三分角" and "三分龙头"; a refusal
    // in the last list leaves panel ㈣ and the message line as they were.
    void lastStepRefused()
    {
        FakeOutfitPanels panels;
        panels.panel(P::Frame2_2) = false;
        panels.panel(P::Frame2_4) = true;
        panels.list(L::Youxie1).enabled = false;
        panels.list(L::Toubeibu).text = u"不选择"_s;
        panels.list(L::DuiyouA1).enabled = true;
        const QString tip = panels.s.tip;

        QVERIFY(panels.pick(L::DuiyouA1, u"盖帽角"_s));
        QVERIFY(panels.pick(L::DuiyouA2, u"三分龙头"_s));
        QCOMPARE(panels.caption(A::Gaimao), u"53"_s);
        QCOMPARE(panels.caption(A::Sanfen), u"53"_s);
        QVERIFY(panels.pick(L::DuiyouB1, u"三分角"_s));
        QCOMPARE(panels.last, OutfitStepResult::Refused);
        QVERIFY(panels.pick(L::DuiyouB1, u"不选择"_s));
        QVERIFY(panels.pick(L::DuiyouB2, u"三分龙头"_s));
        QCOMPARE(panels.last, OutfitStepResult::Refused);
        QCOMPARE(panels.s.memos.TeammateBHorn, u"三分角"_s);
        QVERIFY(panels.panel(P::Frame2_4));
        QVERIFY(!panels.panel(P::Frame2));
        QCOMPARE(panels.s.tip, tip);
        QCOMPARE(reachableLists(panels), QList<L>{L::DuiyouB2});
        QCOMPARE(panels.caption(A::Sanfen), u"53"_s);
        QCOMPARE(panels.boxes.size(), 2);
    }

    // A value that is no number (an empty value in the record) keeps its
    // caption; the other bonus of the step is added and the walk goes on.
    void valueThatIsNoNumber()
    {
        FakeOutfitPanels panels;
        panels.label(A::Zhongtou).caption = QString();
        QVERIFY(panels.pick(L::Youxie1, u"中投+11"_s));
        QVERIFY(panels.pick(L::Youxie2, u"弹跳+10"_s));
        QCOMPARE(panels.label(A::Zhongtou), (OutfitValueLabel{QString(), QString(), 0}));
        QCOMPARE(panels.caption(A::Tantiao), u"60"_s);
        QCOMPARE(reachableLists(panels), QList<L>{L::Jiaqiangbao1});
    }

    // A set pick that ends in none of 7, 9 and 1 (never offered) leaves the
    // second list empty but open.
    void setPickWithAnotherEnding()
    {
        FakeOutfitPanels panels;
        QVERIFY(panels.pick(L::Youxie1, u"传球+8"_s));
        QVERIFY(panels.list(L::Youxie2).items.isEmpty());
        QVERIFY(panels.list(L::Youxie2).visible);
        QVERIFY(panels.list(L::Youxie2).enabled);
        QCOMPARE(panels.s.focus, std::optional<L>(L::Youxie2));
    }
};

QTEST_APPLESS_MAIN(TestOutfitSteps)
#include "tst_outfitsteps.moc"
