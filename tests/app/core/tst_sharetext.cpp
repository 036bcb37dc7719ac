/*
 * Checks the text that ShareText builds to summarise a character build for sharing, plus the fixed
 * recommendation and confirmation texts. FullBuild fills every field, and FullBuildText is its
 * exact expected output. FullBuildTextWith patches numbered lines of that output, so the variant
 * tests state only the lines that differ. The tests show that a result label contributes its
 * caption only when visible, and an option list only when its flag is false; every other empty or
 * default field gives an empty value after its label.
 */
#include "app/core/ShareText.h"

#include <QtTest>

namespace {

// Passed to every ShareText call; the two addresses appear unchanged in the last two lines of the
// output.
const QString Microblog = QStringLiteral("http://weibo.example.invalid/lanting");
const QString ForumHome = QStringLiteral("http://bbs.example.invalid/");

// An ability value with an optional mark: A("38", "↑2") prints as "38（↑2)", while A("30") with the
// empty mark prints just "30".
ShareAbility A(const char* value, const char* mark = "")
{
    return {QString::fromUtf8(value), QString::fromUtf8(mark)};
}

// A result label's caption with its visible flag set, so the caption is printed.
ShareResultLabel Shown(const char* caption)
{
    return {QString::fromUtf8(caption), true};
}

// An option list's text with its flag cleared; the tests below show that setting the flag blanks
// the slot in the output.
ShareOptionList Picked(const char* text)
{
    return {QString::fromUtf8(text), false};
}

// A build walked to its end: set without shoes declined, garments with and
// without a second attribute, every decoration and teammate slot taken.
ShareTextFields FullBuild()
{
    ShareTextFields f;
    f.Xingming = QStringLiteral("林澈");
    f.ZYe = QStringLiteral("SF");
    f.Sgao = QStringLiteral("中等");
    f.Dji = QStringLiteral("45级");
    f.Xlian = QStringLiteral("训练Ⅳ");
    f.Vip = QStringLiteral("VIP");
    f.Youxie = Shown("不选择");
    f.Wuxie = Picked("不选择");
    f.Shangyi = Shown("中投+9 灌篮+3");
    f.Xiayi = Shown("传球+5");
    f.Xiezi = Shown("弹跳+7 跑动+2");
    f.Jiaqiangbao = Shown("三分+2 抢断+2");
    f.Xinshouzhuang = Picked("对抗+3");
    f.Faxing = Picked("中投龙头");
    f.Toubeibu = Picked("三分角");
    f.Shoujianbu = Picked("运球+3");
    f.Tuijiaobu = Picked("跑动+2");
    f.DuiyouA1 = Picked("灌篮角");
    f.DuiyouA2 = Picked("近投龙头");
    f.DuiyouB1 = Picked("不选择");
    f.DuiyouB2 = Picked("弹跳龙头");
    // The twelve entries fill the twelve ability lines in order, from 跑动 to 近投; 综合 comes from
    // Zonghe instead.
    f.abilities = {A("38", "↑2"), A("51", "↑17"), A("33", "↓3"), A("30"),       A("27", "↓1"), A("29", "↑3"),
                   A("25", "↑1"), A("34", "↓2"),  A("62", "↑9"), A("55", "↑8"), A("41", "↑4"), A("36", "↑1")};
    f.Zonghe = A("401", "↑43");
    // The recommended position is printed in brackets after the profession, as "SF(推荐SF)". The
    // link goes on the line after the discussion header.
    f.RecordRecommendedPosition = QStringLiteral("SF");
    f.RecordLink = QStringLiteral("http://bbs.example.invalid/thread-88-1-1.html");
    // Printed with a V in front, as "V2.5", in the generated-by line.
    f.VersionText = QStringLiteral("2.5");
    return f;
}

// Forty-five lines joined by CRLF, with no line break after the last one.
const char* const FullBuildText = "角色：林澈\r\n"
                                  "-----------------\r\n"
                                  "职业：SF(推荐SF)\r\n"
                                  "身高：中等\r\n"
                                  "等级：45级\r\n"
                                  "训练：训练Ⅳ\r\n"
                                  "VIP ：VIP\r\n"
                                  "-----------------\r\n"
                                  "有鞋装：不选择\r\n"
                                  "无鞋装：不选择\r\n"
                                  "上  衣：中投+9 灌篮+3\r\n"
                                  "下  衣：传球+5\r\n"
                                  "鞋  子：弹跳+7 跑动+2\r\n"
                                  "-----------------\r\n"
                                  "加强包：三分+2 抢断+2\r\n"
                                  "新手装：对抗+3\r\n"
                                  "发  型：中投龙头\r\n"
                                  "头背部：三分角\r\n"
                                  "手肩部：运球+3\r\n"
                                  "腿脚部：跑动+2\r\n"
                                  "-----------------\r\n"
                                  "队友A角：灌篮角\r\n"
                                  "队友A龙头：近投龙头\r\n"
                                  "队友B角：不选择\r\n"
                                  "队友B龙头：弹跳龙头\r\n"
                                  "-----------------\r\n"
                                  "跑动：38（↑2)\r\n"
                                  "弹跳：51（↑17)\r\n"
                                  "对抗：33（↓3)\r\n"
                                  "传球：30\r\n"
                                  "运球：27（↓1)\r\n"
                                  "篮板：29（↑3)\r\n"
                                  "盖帽：25（↑1)\r\n"
                                  "抢断：34（↓2)\r\n"
                                  "中投：62（↑9)\r\n"
                                  "三分：55（↑8)\r\n"
                                  "灌篮：41（↑4)\r\n"
                                  "近投：36（↑1)\r\n"
                                  "综合：401（↑43)\r\n"
                                  "-----------------\r\n"
                                  "“林澈”专属讨论帖：\r\n"
                                  "http://bbs.example.invalid/thread-88-1-1.html\r\n"
                                  "本数据由【KVT2012 V2.5】计算生成\r\n"
                                  "关注微博【http://weibo.example.invalid/lanting】\r\n"
                                  "澜庭社【http://bbs.example.invalid/】";

using LineMap = QMap<int, QString>;

// The full build's text with some lines (numbered from 1) replaced.
QString FullBuildTextWith(const LineMap& replaced)
{
    // Splitting on CRLF indexes the lines from 0, so map key n replaces lines[n - 1]. For example,
    // {18, "头背部："} blanks the first decoration line, and keys must stay within 1 to 45.
    QStringList lines = QString::fromUtf8(FullBuildText).split(QStringLiteral("\r\n"));
    for (auto it = replaced.begin(); it != replaced.end(); ++it)
        lines[it.key() - 1] = it.value();
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace

class TestShareText : public QObject {
    Q_OBJECT
private slots:
    void fullBuild()
    {
        const QString text = ShareText(FullBuild(), Microblog, ForumHome);
        QCOMPARE(text, QString::fromUtf8(FullBuildText));
        // 45 lines need exactly 44 separators. The next check proves no line break trails the last
        // one.
        QCOMPARE(text.count(QStringLiteral("\r\n")), 44);
        QVERIFY(!text.endsWith(u'\n'));
    }

    // The share link works from the level step on. A second build of the
    // session copied there: no training, VIP or outfit yet, the result labels
    // hidden by the reset but still holding the first build's captions, and a
    // record without recommended position or link.
    void buildStoppedBeforeTraining()
    {
        // Fields left unset keep their defaults and print as an empty value after the label. That
        // covers training, VIP, the set without shoes and every later outfit slot.
        ShareTextFields f;
        f.Xingming = QStringLiteral("秦野");
        f.ZYe = QStringLiteral("C");
        f.Sgao = QStringLiteral("偏高");
        f.Dji = QStringLiteral("16级");
        // Hidden result labels, so their captions from the first build are dropped, though the
        // text is still there.
        f.Youxie = {QStringLiteral("中投+11弹跳+10"), false};
        f.Shangyi = {QStringLiteral("不选择"), false};
        f.Xiayi = {QStringLiteral("不选择"), false};
        f.Xiezi = {QStringLiteral("不选择"), false};
        f.Jiaqiangbao = {QStringLiteral("中投+2 篮板+2"), false};
        // Values are copied as given, so a leading zero such as "09" is kept.
        f.abilities = {A("12", "↑2"), A("24", "↑4"), A("40"), A("20"),       A("09", "↓1"), A("47", "↑7"),
                       A("43", "↑3"), A("08", "↓2"), A("10"), A("06", "↓4"), A("44", "↑4"), A("40")};
        f.Zonghe = A("303", "↑13");
        f.VersionText = QStringLiteral("2.5");

        // With no recommended position, the profession line has no bracket. With no link, the line
        // after the discussion header is empty but still present.
        const char* const expected = "角色：秦野\r\n"
                                     "-----------------\r\n"
                                     "职业：C\r\n"
                                     "身高：偏高\r\n"
                                     "等级：16级\r\n"
                                     "训练：\r\n"
                                     "VIP ：\r\n"
                                     "-----------------\r\n"
                                     "有鞋装：\r\n"
                                     "无鞋装：\r\n"
                                     "上  衣：\r\n"
                                     "下  衣：\r\n"
                                     "鞋  子：\r\n"
                                     "-----------------\r\n"
                                     "加强包：\r\n"
                                     "新手装：\r\n"
                                     "发  型：\r\n"
                                     "头背部：\r\n"
                                     "手肩部：\r\n"
                                     "腿脚部：\r\n"
                                     "-----------------\r\n"
                                     "队友A角：\r\n"
                                     "队友A龙头：\r\n"
                                     "队友B角：\r\n"
                                     "队友B龙头：\r\n"
                                     "-----------------\r\n"
                                     "跑动：12（↑2)\r\n"
                                     "弹跳：24（↑4)\r\n"
                                     "对抗：40\r\n"
                                     "传球：20\r\n"
                                     "运球：09（↓1)\r\n"
                                     "篮板：47（↑7)\r\n"
                                     "盖帽：43（↑3)\r\n"
                                     "抢断：08（↓2)\r\n"
                                     "中投：10\r\n"
                                     "三分：06（↓4)\r\n"
                                     "灌篮：44（↑4)\r\n"
                                     "近投：40\r\n"
                                     "综合：303（↑13)\r\n"
                                     "-----------------\r\n"
                                     "“秦野”专属讨论帖：\r\n"
                                     "\r\n"
                                     "本数据由【KVT2012 V2.5】计算生成\r\n"
                                     "关注微博【http://weibo.example.invalid/lanting】\r\n"
                                     "澜庭社【http://bbs.example.invalid/】";
        QCOMPARE(ShareText(f, Microblog, ForumHome), QString::fromUtf8(expected));
    }

    // Values that belong to no build on show read empty; the other lines stay.
    void onlyTheBuildOnShow_data()
    {
        // Picks which field the test changes; the lines column lists every output line that then
        // differs from the full build.
        QTest::addColumn<int>("slot");
        QTest::addColumn<LineMap>("lines");
        QTest::newRow("reset hid the result labels")
            << 0
            << LineMap{
                   {9, "有鞋装："}, {11, "上  衣："}, {12, "下  衣："}, {13, "鞋  子："}, {15, "加强包："}};
        QTest::newRow("decoration 1 horn refused") << 1 << LineMap{{18, "头背部："}};
        QTest::newRow("teammate A horn refused") << 2 << LineMap{{22, "队友A角："}};
        QTest::newRow("teammate A dragon head refused") << 3 << LineMap{{23, "队友A龙头："}};
        QTest::newRow("teammate B horn refused") << 4 << LineMap{{24, "队友B角："}};
        QTest::newRow("teammate B dragon head refused") << 5 << LineMap{{25, "队友B龙头："}};
    }
    void onlyTheBuildOnShow()
    {
        QFETCH(int, slot);
        QFETCH(LineMap, lines);
        ShareTextFields f = FullBuild();
        // Slots 1 to 5 each set one option list's flag, so only that slot's line reads empty. The
        // new text is never printed.
        switch (slot) {
        case 0:
            for (ShareResultLabel* label : {&f.Youxie, &f.Shangyi, &f.Xiayi, &f.Xiezi, &f.Jiaqiangbao})
                label->visible = false;
            break;
        case 1:
            f.Toubeibu = {QStringLiteral("中投角"), true};
            break;
        case 2:
            f.DuiyouA1 = {QStringLiteral("中投角"), true};
            break;
        case 3:
            f.DuiyouA2 = {QStringLiteral("三分龙头"), true};
            break;
        case 4:
            f.DuiyouB1 = {QStringLiteral("灌篮角"), true};
            break;
        case 5:
            f.DuiyouB2 = {QStringLiteral("近投龙头"), true};
            break;
        }
        QCOMPARE(ShareText(f, Microblog, ForumHome), FullBuildTextWith(lines));
    }

    void recommendation()
    {
        // The link is appended after the final colon, and the result stays on a single line.
        const QString text =
            RecommendationText(QStringLiteral("http://bbs.example.invalid/thread-4-1-1.html"));
        QCOMPARE(text, QStringLiteral("霄溟砚澄，可用来查角色、查能力、查技能、测延迟……非常方便、实用！"
                                      "WZ玩家必备资料软件。非外挂！澜庭社·荣誉出品："
                                      "http://bbs.example.invalid/thread-4-1-1.html"));
        // The ellipsis is two U+2026 and the dot a U+00B7, not look-alikes.
        QCOMPARE(text.count(QChar(0x2026)), 2);
        QVERIFY(text.contains(QString(QChar(0x00B7)) + QStringLiteral("荣誉出品")));
        QVERIFY(!text.contains(u'\n'));
    }

    void confirmations()
    {
        // Both confirmations are fixed strings that take no arguments.
        QCOMPARE(ShareCopiedMessage(), QStringLiteral("复制成功！现在你可以在文本框内按 Ctrl V 粘贴内容。"));
        QCOMPARE(RecommendationCopiedMessage(),
                 QStringLiteral("现在你可以在文本框内按 Ctrl V 粘贴内容，发送给你的朋友们。"));
    }
};

QTEST_APPLESS_MAIN(TestShareText)
#include "tst_sharetext.moc"
