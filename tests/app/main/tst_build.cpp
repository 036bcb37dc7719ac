#include "ExampleBuild.h"
#include "OutfitWindow.h"

#include "app/ProgramLinks.h"
#include "common/Addresses.h"
#include "tests/support/Pointer.h"
#include "tests/support/TextFit.h"

#include <QClipboard>
#include <QGuiApplication>

using L = OutfitList;

// One whole build as a user makes it: the team, the character, position,
// level, height, training and VIP, every outfit and teammate list, then the
// share text copied to the clipboard.
class TestBuild : public QObject {
    Q_OBJECT
private slots:
    void fromTeamChoiceToShareText();
    void textsShowWhole_data();
    void textsShowWhole();
};

void TestBuild::fromTeamChoiceToShareText()
{
    DialogRecorder dialogs;
    OutfitWindow window(ExampleBuild::database());
    Main* main = window.main;

    // Panel ㈠.
    QVERIFY(ExampleBuild::basePanel(window));
    QCOMPARE(OutfitWindow::items(main->Frame2->ZYe), (QStringList{"F", "PF", "SF"}));

    // What the base settings leave, worked out by hand from the record
    // (40 35 30 45 50 28 22 47 55 60 38 44, class F, height 可设置) and the
    // rule tables:
    //   SF row      +21  +1  +7  +7  +7  +7   .  +7 +15 +21  +7  +7
    //   45级 SF     +20 +20 +13 +13 +13 +13 +10 +13 +26 +20 +13 +13
    //   偏高         -1   .   .   .  -1  +1  +1  -1  -1   .  +1  +1
    //   训练Ⅱ        +2  +2  +2  +2  +2  +2  +2  +1  +1  +1  +1  +1
    //   VIP          +2 on each
    // The sum: 494 + 107 + 187 + 0 + 19 + 24 = 831.
    QCOMPARE(window.captions(), QStringLiteral("84 60 54 69 73 53 37 69 98 104 62 68"));
    QCOMPARE(main->Frame4->Zonghe->caption(), QStringLiteral("831"));
    QCOMPARE(window.panels(), QStringLiteral("Frame2_2"));
    QCOMPARE(window.open(), QStringLiteral("Youxie1"));
    QCOMPARE(window.focus(), QStringLiteral("Youxie1"));
    QCOMPARE(main->Frame6->Tip->caption(), OutfitTexts::clothingPrompt());
    QCOMPARE(window.list(L::Youxie1)->listCount(), 28);

    // Panels ㈡ to ㈣, every pick checked.
    window.adoptBuild();
    const auto D = TipAfter::Decoration;
    const auto U = TipAfter::Unchanged;
    const QString two = QStringLiteral("Frame2_2");
    const QString three = QStringLiteral("Frame2_3");
    const QString four = QStringLiteral("Frame2_4");
    const QString clothes =
        QStringLiteral("Youxie=不选择;Shangyi=中投+9 灌篮+3;Xiayi=篮板+9 抢断+3;Xiezi=弹跳+9 对抗+3");
    const QString all = clothes + QStringLiteral(";Jiaqiangbao=三分+2 抢断+2");
    window.walk(
        {
            {L::Youxie1, "不选择", "", "Youxie=不选择", "Wuxie", two},
            {L::Wuxie, "不选择", "", "Youxie=不选择", "Shangyi1", two},
            {L::Shangyi1, "中投+9", "", "Youxie=不选择", "Shangyi2", two},
            {L::Shangyi2, "灌篮+3", "Zhongtou+9,Guanlan+3", "Youxie=不选择;Shangyi=中投+9 灌篮+3", "Xiayi1",
             two},
            {L::Xiayi1, "篮板+9", "", "Youxie=不选择;Shangyi=中投+9 灌篮+3", "Xiayi2", two},
            {L::Xiayi2, "抢断+3", "Lanban+9,Qiangduan+3",
             "Youxie=不选择;Shangyi=中投+9 灌篮+3;Xiayi=篮板+9 抢断+3", "Xiezi1", two},
            {L::Xiezi1, "弹跳+9", "", "Youxie=不选择;Shangyi=中投+9 灌篮+3;Xiayi=篮板+9 抢断+3", "Xiezi2",
             two},
            {L::Xiezi2, "对抗+3", "Tantiao+9,Duikang+3", clothes, "Jiaqiangbao1", three, D},
            {L::Jiaqiangbao1, "三分+2", "", clothes, "Jiaqiangbao2", three},
            {L::Jiaqiangbao2, "抢断+2", "Sanfen+2,Qiangduan+2", all, "Xinshouzhuang", three},
            {L::Xinshouzhuang, "跑动+3", "Paodong+3", all, "Faxing", three},
            {L::Faxing, "近投龙头", "Jintou+3", all, "Toubeibu", three, U, false, "HairstyleHorn=近投角"},
            {L::Toubeibu, "近投角", "", all, "Toubeibu", three, U, true},
            {L::Toubeibu, "中投角", "Zhongtou+3", all, "Shoujianbu", three},
            {L::Shoujianbu, "三分+3", "Sanfen+3", all, "Tuijiaobu", four},
            {L::Tuijiaobu, "灌篮+2", "Guanlan+2", all, "DuiyouA1", four},
            {L::DuiyouA1, "篮板角", "Lanban+3", all, "DuiyouA2", four},
            {L::DuiyouA2, "盖帽龙头", "Gaimao+3", all, "DuiyouB1", four, U, false, "TeammateAHorn=盖帽角"},
            {L::DuiyouB1, "三分角", "Sanfen+3", all, "DuiyouB2", four},
            {L::DuiyouB2, "跑动龙头", "Paodong+3", all, "", "Frame2", TipAfter::Final, false,
             "TeammateBHorn=跑动角"},
        },
        dialogs);
    if (QTest::currentTestFailed())
        return;

    // The final values: the base plus every bonus of the walk (跑动 +3 +3,
    // 弹跳 +9, 对抗 +3, 篮板 +9 +3, 盖帽 +3, 抢断 +3 +2, 中投 +9 +3,
    // 三分 +2 +3 +3, 灌篮 +3 +2, 近投 +3); the sum as the VIP step left it.
    QCOMPARE(window.captions(), QStringLiteral("90 69 57 69 73 65 40 74 110 112 67 71"));
    QCOMPARE(main->Frame4->Zonghe->caption(), QStringLiteral("831"));

    // The share text.
    dialogs.answerMessage(MsgResult::Ok);
    QVERIFY(window.reachable(main->Frame4->Label_FZNL));
    Pointer::click(main->Frame4->Label_FZNL);
    QCOMPARE(dialogs.boxes().size(), 2);
    QCOMPARE(dialogs.boxes().last().text,
             QStringLiteral("复制成功！现在你可以在文本框内按 Ctrl V 粘贴内容。"));
    const QStringList lines = QGuiApplication::clipboard()->text().split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 45);

    const QString separator = QStringLiteral("-----------------");
    QStringList expected{
        "角色：阿可",
        separator,
        "职业：SF(推荐SF)",
        "身高：偏高",
        "等级：45级",
        "训练：训练Ⅱ",
        "VIP ：VIP",
        separator,
        "有鞋装：不选择",
        "无鞋装：不选择",
        "上  衣：中投+9 灌篮+3",
        "下  衣：篮板+9 抢断+3",
        "鞋  子：弹跳+9 对抗+3",
        separator,
        "加强包：三分+2 抢断+2",
        "新手装：跑动+3",
        "发  型：近投龙头",
        "头背部：中投角",
        "手肩部：三分+3",
        "腿脚部：灌篮+2",
        separator,
        "队友A角：篮板角",
        "队友A龙头：盖帽龙头",
        "队友B角：三分角",
        "队友B龙头：跑动龙头",
        separator,
        // The marks compare the stored record with the F reference row
        // (20 40 20 20 20 20 20 20 40 20 20 20, total 280).
        "跑动：90（↑20)",
        "弹跳：69（↓5)",
        "对抗：57（↑10)",
        "传球：69（↑25)",
        "运球：73（↑30)",
        "篮板：65（↑8)",
        "盖帽：40（↑2)",
        "抢断：74（↑27)",
        "中投：110（↑15)",
        "三分：112（↑40)",
        "灌篮：67（↑18)",
        "近投：71（↑24)",
        "综合：831（↑214)",
    };
    expected << separator << QStringLiteral("“阿可”专属讨论帖：") << ExampleBuild::Link
             << QStringLiteral("本数据由【KVT2012 V") + VersionText + QStringLiteral("】计算生成")
             << QStringLiteral("关注微博【") + QString::fromUtf8(Addresses::MicroblogAddress) + u'】'
             << QStringLiteral("澜庭社【") + QString::fromUtf8(Addresses::ForumHomeAddress) + u'】';
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(QStringLiteral("%1 %2").arg(i + 1).arg(lines.value(i)),
                 QStringLiteral("%1 %2").arg(i + 1).arg(expected.at(i)));
}

// Every text of Main shows whole in the fonts installed here: as loaded,
// after panel ㈠, and with every outfit and teammate list picked (the result
// labels of the hidden panels filled too).
void TestBuild::textsShowWhole_data()
{
    QTest::addColumn<int>("stage");
    QTest::newRow("as loaded") << 0;
    QTest::newRow("base settings") << 1;
    QTest::newRow("whole build") << 2;
}

void TestBuild::textsShowWhole()
{
    QFETCH(int, stage);
    DialogRecorder dialogs;
    OutfitWindow window(ExampleBuild::database());
    Main* main = window.main;
    if (stage >= 1)
        QVERIFY(ExampleBuild::basePanel(window));
    if (stage >= 2) {
        const std::pair<OutfitList, const char*> picks[] = {
            {L::Youxie1, "不选择"},      {L::Wuxie, "不选择"},         {L::Shangyi1, "中投+9"},
            {L::Shangyi2, "灌篮+3"},     {L::Xiayi1, "篮板+9"},        {L::Xiayi2, "抢断+3"},
            {L::Xiezi1, "弹跳+9"},       {L::Xiezi2, "对抗+3"},        {L::Jiaqiangbao1, "三分+2"},
            {L::Jiaqiangbao2, "抢断+2"}, {L::Xinshouzhuang, "跑动+3"}, {L::Faxing, "近投龙头"},
            {L::Toubeibu, "中投角"},     {L::Shoujianbu, "三分+3"},    {L::Tuijiaobu, "灌篮+2"},
            {L::DuiyouA1, "篮板角"},     {L::DuiyouA2, "盖帽龙头"},    {L::DuiyouB1, "三分角"},
            {L::DuiyouB2, "跑动龙头"},
        };
        for (const auto& [list, text] : picks)
            QVERIFY2(window.pick(list, QString::fromUtf8(text)), text);
        main->Timer5->tick();
        QCOMPARE(main->Frame6->Tip->caption(), OutfitTexts::finalPrompt());
    }
    // The message line runs sideways through its strip.
    QVERIFY(TextFit::showsTextsWhole(main, {main->Frame6->Tip}));
}

QTEST_MAIN(TestBuild)
#include "tst_build.moc"
