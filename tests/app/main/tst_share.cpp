/*
 * Checks the two texts Main puts on the clipboard: the build card that a click on Label_FZNL
 * copies, and the fixed recommendation that a click on L_SET copies. Main is shown without loading
 * any database. Helpers set list selections with signals blocked, result captions and visibility,
 * record fields and the twelve ability labels directly, so the card is built only from what the
 * controls and fields hold. copyShare queues one Ok answer, clicks the link and returns the
 * clipboard text only when a single new box with the success text, title, icon and buttons
 * appeared. Otherwise it returns a marker string that makes the comparison fail with a readable
 * reason.
 */
#include "app/ProgramLinks.h"
#include "app/main/Main.h"
#include "common/Addresses.h"
#include "forms/DropDownList.h"
#include "forms/FormRegistry.h"
#include "forms/Label.h"
#include "tests/support/ClipboardThief.h"
#include "tests/support/DialogRecorder.h"
#include "tests/support/Pointer.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>
#include <QSignalBlocker>
#include <QTest>

namespace {

// The exact box text copyShare expects after a successful card copy.
const QString ShareCopied = QStringLiteral("复制成功！现在你可以在文本框内按 Ctrl V 粘贴内容。");

// The last two lines of every share text.
QString communityLines()
{
    // Built from the two Addresses constants, so the card's tail follows them; fullBuild also pins
    // the joined text against a literal.
    return QStringLiteral("关注微博【") + QString::fromUtf8(Addresses::MicroblogAddress) +
           QStringLiteral("】\r\n澜庭社【") + QString::fromUtf8(Addresses::ForumHomeAddress) +
           QStringLiteral("】");
}

} // namespace

// The two copies of the main window, read from its controls as the steps of a
// build leave them: the share card of Label_FZNL and the recommendation of L_SET.
class TestShare : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void fullBuild();
    void buildStoppedBeforeTraining();
    void refusedHornGivesAnEmptyValue();
    void copyingTwiceGivesTheSameText();
    void recommendation();
    void failedCopyIsReported();

private:
    // Deleted in cleanup; the QPointer reads null if Main was destroyed by other means.
    QPointer<Main> m_main;

    // A list as a step leaves it: its item selected without running any
    // handler, enabled or not.
    static void leave(DropDownList* list, const QString& text, bool enabled = false);
    static void leaveResult(Label* result, const QString& caption, bool shown);
    // Selects the name in Xingming, enabled, and sets the two record fields the card uses for its
    // 推荐 part and its link line.
    void leaveRecord(const QString& name, const QString& recommended, const QString& link);
    // values and marks must hold at least twelve entries each, since each is read by index up to
    // 11.
    void leaveValues(const QStringList& values, const QStringList& marks, const QString& sum,
                     const QString& sumMark);
    QString copyShare(DialogRecorder& dialogs);
};

void TestShare::init()
{
    m_main = new Main;
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main));
    // Emptied so that a copy which fails cannot pass on text left over from an earlier test.
    QGuiApplication::clipboard()->clear();
}

void TestShare::cleanup()
{
    delete m_main.data();
    QCOMPARE(FormRegistry::loaded().size(), 0);
}

void TestShare::leave(DropDownList* list, const QString& text, bool enabled)
{
    // With signals blocked, addItem and setText run none of Main's handlers, so the list holds its
    // text without starting any step.
    const QSignalBlocker silent(list);
    list->addItem(text);
    // setText can only select an item that is already in the list, which is why the item is added
    // first.
    QVERIFY(list->setText(text));
    list->setEnabled(enabled);
}

void TestShare::leaveResult(Label* result, const QString& caption, bool shown)
{
    result->setCaption(caption);
    result->setVisible(shown);
}

void TestShare::leaveRecord(const QString& name, const QString& recommended, const QString& link)
{
    leave(m_main->Frame1->Xingming, name, true);
    m_main->RecordRecommendedPosition = recommended;
    m_main->RecordLink = link;
}

void TestShare::leaveValues(const QStringList& values, const QStringList& marks, const QString& sum,
                            const QString& sumMark)
{
    for (size_t i = 0; i < 12; ++i) {
        // Every value and mark label is made visible; the card reads values and marks from these
        // labels.
        m_main->Frame4->AbilityValueLabels[i]->setCaption(values.at(int(i)));
        m_main->Frame4->AbilityValueLabels[i]->setVisible(true);
        m_main->Frame4->AbilityMarkLabels[i]->setCaption(marks.at(int(i)));
        m_main->Frame4->AbilityMarkLabels[i]->setVisible(true);
    }
    m_main->Frame4->Zonghe->setCaption(sum);
    m_main->Frame4->ZH->setCaption(sumMark);
    // ShowAbilities enables the link.
    m_main->Frame4->Label_FZNL->setEnabled(true);
}

QString TestShare::copyShare(DialogRecorder& dialogs)
{
    dialogs.answerMessage(MsgResult::Ok);
    // Counting before the click tells a new box from boxes raised earlier in the same test.
    const int before = int(dialogs.boxes().size());
    Pointer::click(m_main->Frame4->Label_FZNL);
    // The answer queued above stays unused when no box appears; cleanup does not check this
    // recorder.
    if (dialogs.boxes().size() != before + 1)
        return QStringLiteral("(no box)");
    const DialogRecorder::Box& box = dialogs.boxes().last();
    if (box.text != ShareCopied || box.title != QStringLiteral("砚澄提示：") ||
        box.style.icon != MsgIcon::Information || box.style.buttons != MsgButtons::Ok)
        return QStringLiteral("(wrong box: ") + box.text + QStringLiteral(")");
    // Read only after the box matched, so a wrong box cannot hide behind a correct clipboard.
    return QGuiApplication::clipboard()->text();
}

// A build walked to its end: set with shoes declined, garments with and
// without a second attribute, every decoration and teammate slot taken.
void TestShare::fullBuild()
{
    leaveRecord(QStringLiteral("林澈"), QStringLiteral("SF"),
                QStringLiteral("http://bbs.kvt2012.net/thread-88-1-1.html"));
    leave(m_main->Frame2->ZYe, QStringLiteral("SF"), true);
    leave(m_main->Frame2->Dji, QStringLiteral("45级"));
    leave(m_main->Frame2->Sgao, QStringLiteral("中等"));
    leave(m_main->Frame2->Xlian, QStringLiteral("训练Ⅳ"));
    leave(m_main->Frame2->Vip, QStringLiteral("VIP"));
    leave(m_main->Frame2_2->Youxie1, QStringLiteral("不选择"));
    // Each hidden list paired with a visible result label is how a finished step leaves a garment;
    // the card then takes the label's caption, for example 不选择 for Youxie.
    m_main->Frame2_2->Youxie1->setVisible(false);
    leaveResult(m_main->Frame2_2->Youxie, QStringLiteral("不选择"), true);
    leave(m_main->Frame2_2->Wuxie, QStringLiteral("不选择"));
    m_main->Frame2_2->Shangyi1->setVisible(false);
    leaveResult(m_main->Frame2_2->Shangyi, QStringLiteral("中投+9 灌篮+3"), true);
    m_main->Frame2_2->Xiayi1->setVisible(false);
    leaveResult(m_main->Frame2_2->Xiayi, QStringLiteral("传球+5"), true);
    m_main->Frame2_2->Xiezi1->setVisible(false);
    leaveResult(m_main->Frame2_2->Xiezi, QStringLiteral("弹跳+7 跑动+2"), true);
    m_main->Frame2_3->Jiaqiangbao1->setVisible(false);
    leaveResult(m_main->Frame2_3->Jiaqiangbao, QStringLiteral("三分+2 抢断+2"), true);
    leave(m_main->Frame2_3->Xinshouzhuang, QStringLiteral("对抗+3"));
    leave(m_main->Frame2_3->Faxing, QStringLiteral("中投龙头"));
    leave(m_main->Frame2_3->Toubeibu, QStringLiteral("三分角"));
    leave(m_main->Frame2_3->Shoujianbu, QStringLiteral("运球+3"));
    leave(m_main->Frame2_4->Tuijiaobu, QStringLiteral("跑动+2"));
    leave(m_main->Frame2_4->DuiyouA1, QStringLiteral("灌篮角"));
    leave(m_main->Frame2_4->DuiyouA2, QStringLiteral("近投龙头"));
    leave(m_main->Frame2_4->DuiyouB1, QStringLiteral("不选择"));
    leave(m_main->Frame2_4->DuiyouB2, QStringLiteral("弹跳龙头"));
    // A value with an empty mark is written bare: the fourth value becomes "传球：30" with no
    // brackets.
    leaveValues({"38", "51", "33", "30", "27", "29", "25", "34", "62", "55", "41", "36"},
                {"↑2", "↑17", "↓3", "", "↓1", "↑3", "↑1", "↓2", "↑9", "↑8", "↑4", "↑1"},
                QStringLiteral("401"), QStringLiteral("↑43"));
    // The last step shows panel ㈠ again.
    m_main->Frame2_4->setVisible(false);
    m_main->Frame2->setVisible(true);

    DialogRecorder dialogs;
    const QString text = copyShare(dialogs);

    const QString expected = QStringLiteral("角色：林澈\r\n"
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
                                            "http://bbs.kvt2012.net/thread-88-1-1.html\r\n"
                                            "本数据由【KVT2012 V2.5】计算生成\r\n") +
                             communityLines();
    QCOMPARE(text, expected);
    // 43 CRLFs in the card body plus the one inside communityLines; splitting therefore gives 45
    // pieces, as refusedHornGivesAnEmptyValue relies on.
    QCOMPARE(text.count(QStringLiteral("\r\n")), 44);
    QCOMPARE(communityLines(), QStringLiteral("关注微博【http://t.kvt2012.net/yancheng】\r\n"
                                              "澜庭社【http://bbs.kvt2012.net/】"));
}

// The second build of a session copied at its level step: training and VIP
// not chosen, the outfit lists emptied and the result labels hidden by the
// reset while they still hold the first build's captions, a record without
// recommended position or link.
void TestShare::buildStoppedBeforeTraining()
{
    // Hidden result labels still hold captions from an earlier build; the card must show those
    // lines empty.
    leaveResult(m_main->Frame2_2->Youxie, QStringLiteral("中投+11 弹跳+10"), false);
    leaveResult(m_main->Frame2_2->Shangyi, QStringLiteral("不选择"), false);
    leaveResult(m_main->Frame2_2->Xiayi, QStringLiteral("不选择"), false);
    leaveResult(m_main->Frame2_2->Xiezi, QStringLiteral("不选择"), false);
    leaveResult(m_main->Frame2_3->Jiaqiangbao, QStringLiteral("中投+2 篮板+2"), false);
    leaveRecord(QStringLiteral("秦野"), QString(), QString());
    leave(m_main->Frame2->ZYe, QStringLiteral("C"), true);
    leave(m_main->Frame2->Sgao, QStringLiteral("偏高"));
    leave(m_main->Frame2->Dji, QStringLiteral("16级"));
    // Xlian is enabled with an item but nothing selected, and Vip is never set, so both lines come
    // out empty.
    m_main->Frame2->Xlian->addItem(QStringLiteral("无训练"));
    m_main->Frame2->Xlian->setEnabled(true);
    // The sum mark is empty, so the 综合 line is written bare, like the ability lines with empty
    // marks.
    leaveValues({"12", "24", "40", "20", "09", "47", "43", "08", "10", "06", "44", "40"},
                {"↑2", "↑4", "", "", "↓1", "↑7", "↑3", "↓2", "", "↓4", "↑4", ""}, QStringLiteral("303"),
                QString());

    DialogRecorder dialogs;
    const QString text = copyShare(dialogs);

    const QString expected = QStringLiteral("角色：秦野\r\n"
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
                                            "综合：303\r\n"
                                            "-----------------\r\n"
                                            "“秦野”专属讨论帖：\r\n"
                                            "\r\n"
                                            "本数据由【KVT2012 V2.5】计算生成\r\n") +
                             communityLines();
    QCOMPARE(text, expected);
}

// The hairstyle's dragon head refused by the one-horn rule: its list stays
// open with the refused text, and the card shows no hairstyle.
void TestShare::refusedHornGivesAnEmptyValue()
{
    // A recommended position but no link: the card keeps the 推荐 part and writes an empty line
    // under the 专属讨论帖 heading.
    leaveRecord(QStringLiteral("林澈"), QStringLiteral("SF"), QString());
    leave(m_main->Frame2_3->Xinshouzhuang, QStringLiteral("对抗+3"));
    // Faxing is left enabled as a refused step leaves it; the disabled Xinshouzhuang is read, the
    // enabled Faxing is not.
    leave(m_main->Frame2_3->Faxing, QStringLiteral("中投龙头"), true);
    leaveValues({"38", "51", "33", "30", "27", "29", "25", "34", "62", "55", "41", "36"},
                QStringList(12, QString()), QStringLiteral("401"), QString());

    DialogRecorder dialogs;
    const QStringList lines = copyShare(dialogs).split(QStringLiteral("\r\n"));

    QCOMPARE(lines.size(), 45);
    QCOMPARE(lines.at(15), QStringLiteral("新手装：对抗+3"));
    // Index 15 is the 新手装 line and index 16 the 发型 line, counted from 角色 at index 0.
    QCOMPARE(lines.at(16), QStringLiteral("发  型："));
}

void TestShare::copyingTwiceGivesTheSameText()
{
    leaveRecord(QStringLiteral("林澈"), QStringLiteral("SF"), QString());
    leaveValues(QStringList(12, QStringLiteral("40")), QStringList(12, QString()), QStringLiteral("480"),
                QString());
    DialogRecorder dialogs;
    const QString first = copyShare(dialogs);
    // Each copyShare call queues its own answer, so two copies must raise two boxes and give
    // identical text.
    const QString second = copyShare(dialogs);
    QVERIFY(first.startsWith(QStringLiteral("角色：林澈\r\n")));
    QCOMPARE(second, first);
    QCOMPARE(dialogs.boxes().size(), 2);
}

// Before any character is loaded, and whatever the window shows.
void TestShare::recommendation()
{
    DialogRecorder dialogs;
    dialogs.answerMessage(MsgResult::Ok);
    // Clicked on a freshly shown Main with nothing loaded; the text does not depend on any
    // control.
    Pointer::click(m_main->Frame5->L_SET);

    QCOMPARE(
        QGuiApplication::clipboard()->text(),
        QStringLiteral("霄溟砚澄，可用来查角色、查能力、查技能、测延迟……非常方便、实用！WZ玩家必备资料软件。"
                       "非外挂！澜庭社·荣誉出品：http://bbs.kvt2012.net/thread-4-1-1.html"));
    QCOMPARE(dialogs.boxes().size(), 1);
    QCOMPARE(dialogs.boxes()[0].text,
             QStringLiteral("现在你可以在文本框内按 Ctrl V 粘贴内容，发送给你的朋友们。"));
    QCOMPARE(dialogs.boxes()[0].title, QStringLiteral("砚澄提示："));
    QCOMPARE(dialogs.boxes()[0].style.icon, MsgIcon::Information);
    QCOMPARE(dialogs.boxes()[0].style.buttons, MsgButtons::Ok);
}

// Another program takes the clipboard as soon as the text arrives: neither
// copy claims success.
void TestShare::failedCopyIsReported()
{
    leaveValues(QStringList(12, QStringLiteral("40")), QStringList(12, QString()), QStringLiteral("480"),
                QString());
    DialogRecorder dialogs;
    // One answer for each of the two clicks.
    dialogs.answerMessage(MsgResult::Ok);
    dialogs.answerMessage(MsgResult::Ok);
    {
        // The thief holds the clipboard only inside this block, so both copies meet it and it is
        // gone before the checks.
        const ClipboardThief thief;
        Pointer::click(m_main->Frame4->Label_FZNL);
        Pointer::click(m_main->Frame5->L_SET);
    }

    QCOMPARE(dialogs.boxes().size(), 2);
    for (const DialogRecorder::Box& box : dialogs.boxes()) {
        // Both copies report the same failure text, with an Exclamation icon rather than the
        // Information icon of a success.
        QCOMPARE(box.text, QStringLiteral("复制失败！剪贴板正被其他程序占用，请稍后再试。"));
        QCOMPARE(box.title, QStringLiteral("砚澄提示："));
        QCOMPARE(box.style.icon, MsgIcon::Exclamation);
    }
}

QTEST_MAIN(TestShare)
#include "tst_share.moc"
