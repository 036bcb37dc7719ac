/*
 * Tests the skill half of the database editor end to end. Each test builds an Editor fixture over
 * the example database, or over lines it was given, and switches the window to skill editing. It
 * queues the dialog answers in the DialogRecorder before clicking, because the click runs the
 * whole run of boxes. It then checks the recorded boxes one by one and compares the written file
 * with an ExpectedFile: the source lines with only the expected keys set or removed. An unchanged
 * file is checked against GbkFile::lines of the source, so even an unwanted date stamp would fail.
 */
#include "EditorFixture.h"
#include "ExpectedFile.h"

#include "forms/CommandButton.h"
#include "forms/Frame.h"
#include "forms/Label.h"
#include "forms/OptionButton.h"
#include "forms/TextBox.h"

#include <QApplication>
#include <QFile>
#include <QTest>

using editor::Editor;
using editor::ExpectedFile;
using editor::fileOf;
using editor::fillNewSkill;
using editor::items;
using editor::shown;

namespace {

// File name inside the fixture folder, used to make the database read-only in
// failedWritesAreReported.
const QString Database = QStringLiteral("KVTdata.dat");

// Button set, icon and default button that recorded messages are compared with: Confirmation is
// asked before each save, delete and refresh, Result follows a finished step, and WrongInput
// answers a badly typed position in the offer.
const MsgStyle Confirmation{MsgButtons::OkCancel, MsgIcon::Exclamation, 2};
const MsgStyle Result{MsgButtons::Ok, MsgIcon::Information, 1};
const MsgStyle WrongInput{MsgButtons::Ok, MsgIcon::Exclamation, 1};

// Compared exactly with the offer's prompt, so the CR LF pairs and the full-width punctuation must
// match character for character.
const QString OfferPrompt = QStringLiteral("不需要添加则留空点确定或者点取消。\r\n\r\n\r\n"
                                           "请输入一个职业，如“PF”（大写，不含引号）。");

// Every test starts here, so the skill list of C is the one loaded first; refreshEndsOnC shows
// that list holds 背身单打, 勾手 and 转身.
KVT_data* skillEditor(Editor& editor)
{
    KVT_data* w = shown(editor);
    w->qiehuan->click();
    return w;
}

// Sets the combo text and then runs its click handler, as a user choosing the entry would; after
// this a changed price alone shows up in the file, so the handler has loaded the other details
// into the boxes.
void pickSkill(KVT_data* w, const QString& name)
{
    w->jinengmingcheng->setText(name);
    w->jinengmingcheng_Click();
}

// Adds to the expected file the seven detail keys of a new entry's own section, matching what
// fillNewSkill types; the calls chain because set returns the same file.
ExpectedFile& withNewDetails(ExpectedFile& file, const QString& name)
{
    return file.set(name, "必备指数", "★★☆☆☆")
        .set(name, "类型", "技能")
        .set(name, "职业", "C/PF")
        .set(name, "等级", "20级")
        .set(name, "价格", "800 SP")
        .set(name, "触发条件", "篮下卡位")
        .set(name, "其他说明", "被动");
}

// Checks one recorded box is a message and compares its text, title, buttons, icon and default
// button.
void checkMessage(const DialogRecorder::Box& box, const QString& text, const QString& title,
                  const MsgStyle& style)
{
    QCOMPARE(box.kind, DialogRecorder::Kind::Message);
    QCOMPARE(box.text, text);
    QCOMPARE(box.title, title);
    QCOMPARE(box.style.buttons, style.buttons);
    QCOMPARE(box.style.icon, style.icon);
    QCOMPARE(box.style.defaultButton, style.defaultButton);
}

// Checks one recorded box is the offer to list the name under another position: an input box whose
// title holds the name, with the fixed prompt and no default text.
void checkOffer(const DialogRecorder::Box& box, const QString& name)
{
    QCOMPARE(box.kind, DialogRecorder::Kind::Input);
    QCOMPARE(box.title, QStringLiteral("把“") + name + QStringLiteral("”添加到其他职业下"));
    QCOMPARE(box.text, OfferPrompt);
    QCOMPARE(box.defaultText, QString());
}

// Appends a section whose 技能1 to 技能35 are all filled, so that position has no free skill key; for
// "C" it adds "[C]", then "技能1=C技能1" up to "技能35=C技能35".
QStringList withFullList(QStringList lines, const QString& position)
{
    lines << QLatin1Char('[') + position + QLatin1Char(']');
    for (int i = 1; i <= 35; ++i)
        lines << QStringLiteral("技能%1=%2技能%1").arg(i).arg(position);
    return lines;
}

} // namespace

// Each slot is its own case with its own Editor, so no database change carries over between them.
class TestSkills : public QObject {
    Q_OBJECT
private slots:
    void saveNewSkillAndOfferOtherPositions();
    void saveListedEntryUpdatesItsDetails();
    void fullListsWriteTheDetailsSilently();
    void cancelWritesNothing();
    void refusals_data();
    void refusals();
    void typeMustBeChosen();
    void deleteKeepsDetailsWhileAnotherPositionListsThem();
    void deleteKeepsDetailsListedAsTheOtherKind();
    void deleteOfAnEntryNotListed();
    void deleteWithoutName();
    void deleteLeavesWhatIsNoSkill();
    void refreshEndsOnC();
    void failedWritesAreReported();
};

void TestSkills::saveNewSkillAndOfferOtherPositions()
{
    Editor editor;
    KVT_data* w = skillEditor(editor);
    fillNewSkill(w, QStringLiteral("抢位"));
    w->lianjie2->setText(QStringLiteral("http://bbs.kvt2012.net/thread-12-1-1.html"));
    DialogRecorder& d = editor.dialogs;
    // Answers are used in order: the confirmation, the result for C, then the offer loop.
    // Lower-case "pf" is refused with WrongInput and asked again, "C" is refused because C already
    // lists the skill, "PF" is saved, and Cancel ends the loop, nine boxes in all.
    d.answerMessage(MsgResult::Ok);      // confirmation
    d.answerMessage(MsgResult::Ok);      // registered in C
    d.answerInput(QStringLiteral("pf")); // lower case
    d.answerMessage(MsgResult::Ok);
    d.answerInput(QStringLiteral("C")); // already there
    d.answerMessage(MsgResult::Ok);
    d.answerInput(QStringLiteral("PF"));
    d.answerMessage(MsgResult::Ok);
    d.answerInput(std::nullopt); // Cancel
    w->baocun2->click();

    QCOMPARE(d.pendingAnswers(), 0);
    QCOMPARE(d.boxes().size(), 9);
    checkMessage(d.boxes().at(0), QStringLiteral("将要保存“技能：抢位”的数据，是否继续？"),
                 QStringLiteral("谨慎操作！"), Confirmation);
    checkMessage(d.boxes().at(1), QStringLiteral("新增技能抢位成功，并保存到“C”！"), QStringLiteral("提示！"),
                 Result);
    checkOffer(d.boxes().at(2), QStringLiteral("抢位"));
    checkMessage(d.boxes().at(3), QStringLiteral("请输入正确的职业！如：PG"), QStringLiteral("输入错误！"),
                 WrongInput);
    checkOffer(d.boxes().at(4), QStringLiteral("抢位"));
    checkMessage(d.boxes().at(5), QStringLiteral("C已经存在该技能！请输入其他职业！"),
                 QStringLiteral("提示！"), Result);
    checkOffer(d.boxes().at(6), QStringLiteral("抢位"));
    checkMessage(d.boxes().at(7), QStringLiteral("已成功保存到“PF”！"), QStringLiteral("提示！"), Result);
    checkOffer(d.boxes().at(8), QStringLiteral("抢位"));
    QCOMPARE(d.beeps(), 0);

    // C already holds 技能1 and 技能3, so the new skill takes the first free key, 技能2; in PF it takes
    // 技能1. The save also stamps 升级日期 and writes the typed link under C.
    ExpectedFile expected(editor::database());
    expected.set("数据信息", "升级日期", "2012/05/20")
        .set("C", "链接", "http://bbs.kvt2012.net/thread-12-1-1.html")
        .set("C", "技能2", "抢位")
        .set("PF", "技能1", "抢位");
    withNewDetails(expected, "抢位");
    QCOMPARE(fileOf(editor), expected.bytes());
    // The list is not reloaded by a save.
    QCOMPARE(items(w->jinengmingcheng), (QStringList{"背身单打", "勾手", "转身"}));

    // An empty answer ends the offer as Cancel does.
    d.reset();
    // Second save on the same fixture with PF chosen: the result names PF, the new skill fills
    // PF's next free key 技能2, and an empty answer closes the offer after three boxes, as Cancel
    // does.
    w->PF->click();
    fillNewSkill(w, QStringLiteral("卡位"));
    d.answerMessage(MsgResult::Ok);
    d.answerMessage(MsgResult::Ok);
    d.answerInput(QString());
    w->baocun2->click();
    QCOMPARE(d.boxes().size(), 3);
    QCOMPARE(d.boxes().at(1).text, QStringLiteral("新增技能卡位成功，并保存到“PF”！"));
    // PF gets an empty link key from this save, while the earlier expected changes stay in place.
    expected.set("PF", "链接", "").set("PF", "技能2", "卡位");
    withNewDetails(expected, "卡位");
    QCOMPARE(fileOf(editor), expected.bytes());
}

// Saving an entry the list already has rewrites its details only: the file differs from the source
// just in the price and the date stamp, and the result text differs from the new-entry one.
void TestSkills::saveListedEntryUpdatesItsDetails()
{
    Editor editor;
    KVT_data* w = skillEditor(editor);
    pickSkill(w, QStringLiteral("转身"));
    w->jiage->setText(QStringLiteral("300 SP"));
    editor.dialogs.answerMessage(MsgResult::Ok);
    editor.dialogs.answerMessage(MsgResult::Ok);
    w->baocun2->click();

    QCOMPARE(editor.dialogs.boxes().size(), 2);
    checkMessage(editor.dialogs.boxes().at(0), QStringLiteral("将要保存“花式动作：转身”的数据，是否继续？"),
                 QStringLiteral("谨慎操作！"), Confirmation);
    checkMessage(editor.dialogs.boxes().at(1), QStringLiteral("保存“花式动作：转身”的数据成功！"),
                 QStringLiteral("提示！"), Result);
    ExpectedFile expected(editor::database());
    expected.set("数据信息", "升级日期", "2012/05/20").set("转身", "价格", "300 SP");
    QCOMPARE(fileOf(editor), expected.bytes());
}

// Both C and PF are full here. The save to C gives no result box, and the offer answered with "PF"
// ends without a message, so only the confirmation and the offer are recorded. The detail section
// is still written.
void TestSkills::fullListsWriteTheDetailsSilently()
{
    const QStringList lines = withFullList(withFullList({"[数据信息]", "修改者=老王"}, "C"), "PF");
    Editor editor(lines);
    KVT_data* w = skillEditor(editor);
    fillNewSkill(w, QStringLiteral("抢位"));
    editor.dialogs.answerMessage(MsgResult::Ok);
    editor.dialogs.answerInput(QStringLiteral("PF"));
    w->baocun2->click();

    // No result for the full C list; the offer follows and ends at the full PF list.
    QCOMPARE(editor.dialogs.boxes().size(), 2);
    checkOffer(editor.dialogs.boxes().at(1), QStringLiteral("抢位"));
    ExpectedFile expected(lines);
    // The save also writes 变更内容 and C's link as empty keys.
    expected.set("数据信息", "升级日期", "2012/05/20").set("数据信息", "变更内容", "").set("C", "链接", "");
    withNewDetails(expected, "抢位");
    QCOMPARE(fileOf(editor), expected.bytes());
}

// Cancel at the confirmation ends the save: one box, and the file keeps the source bytes.
void TestSkills::cancelWritesNothing()
{
    Editor editor;
    KVT_data* w = skillEditor(editor);
    fillNewSkill(w, QStringLiteral("抢位"));
    editor.dialogs.answerMessage(MsgResult::Cancel);
    w->baocun2->click();
    QCOMPARE(editor.dialogs.boxes().size(), 1);
    QCOMPARE(fileOf(editor), GbkFile::lines(editor::database()));
}

// Each row names the box to change, the text typed into it, and the box that must end up with the
// focus.
void TestSkills::refusals_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("focus"); // the box that gets the focus

    QTest::newRow("empty name") << "jinengmingcheng"
                                << ""
                                << "jinengmingcheng";
    QTest::newRow("blank name") << "jinengmingcheng"
                                << " \t "
                                << "jinengmingcheng";
    QTest::newRow("listed character") << "jinengmingcheng"
                                      << "阿强"
                                      << "jinengmingcheng";
    // The trailing space and the lower-case "pg" show that names are matched against teams and
    // position sections without regard to the space or letter case.
    QTest::newRow("listed team") << "jinengmingcheng"
                                 << "风暴队 "
                                 << "jinengmingcheng";
    QTest::newRow("position section") << "jinengmingcheng"
                                      << "pg"
                                      << "jinengmingcheng";
    QTest::newRow("data information") << "jinengmingcheng"
                                      << "数据信息"
                                      << "jinengmingcheng";
    QTest::newRow("quoted") << "jinengmingcheng"
                            << "'抢位'"
                            << "jinengmingcheng";
    QTest::newRow("empty must-have index") << "bibeizhishu"
                                           << ""
                                           << "bibeizhishu";
    QTest::newRow("empty position requirement") << "zhiyexianzhi"
                                                << ""
                                                << "zhiyexianzhi";
    QTest::newRow("empty other notes") << "qitashuoming"
                                       << ""
                                       << "qitashuoming";
}

// The box is looked up first as an EditableCombo and otherwise as a TextBox. The handler is called
// directly, and each refusal must come before any dialog: one beep, no box, the focus moved and
// the file untouched.
void TestSkills::refusals()
{
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QString, focus);

    Editor editor;
    KVT_data* w = skillEditor(editor);
    fillNewSkill(w, QStringLiteral("抢位"));
    if (auto* combo = w->findChild<EditableCombo*>(box))
        combo->setText(text);
    else
        w->findChild<TextBox*>(box)->setText(text);
    w->baocun2_Click();

    QCOMPARE(editor.dialogs.boxes().size(), 0);
    QCOMPARE(editor.dialogs.beeps(), 1);
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    QCOMPARE(fileOf(editor), GbkFile::lines(editor::database()));
}

// With no type chosen, the type message comes first even though the level box is also empty; it is
// a plain message with no icon and a title without the exclamation mark, and a beep goes with it.
void TestSkills::typeMustBeChosen()
{
    Editor editor;
    KVT_data* w = skillEditor(editor);
    fillNewSkill(w, QStringLiteral("抢位"));
    w->jineng->setValue(false);
    // The type is checked before the details.
    w->dengji->setText(QString());
    editor.dialogs.answerMessage(MsgResult::Ok);
    w->baocun2_Click();

    QCOMPARE(editor.dialogs.beeps(), 1);
    QCOMPARE(editor.dialogs.boxes().size(), 1);
    checkMessage(editor.dialogs.boxes().at(0), QStringLiteral("请选择技能类型！"), QStringLiteral("提示"),
                 MsgStyle{MsgButtons::Ok, MsgIcon::None, 1});
    QCOMPARE(fileOf(editor), GbkFile::lines(editor::database()));
}

// Deleting C's listing of 转身 removes only the 花式动作2 key, because PF still lists the move, so its
// section stays.
void TestSkills::deleteKeepsDetailsWhileAnotherPositionListsThem()
{
    Editor editor;
    KVT_data* w = skillEditor(editor);
    pickSkill(w, QStringLiteral("转身"));
    QVERIFY(w->huashidongzuo->value());
    editor.dialogs.answerMessage(MsgResult::Ok);
    editor.dialogs.answerMessage(MsgResult::Ok);
    w->shanchu2->click();

    checkMessage(editor.dialogs.boxes().at(0), QStringLiteral("将要删除“C”的“花式动作：转身”，是否继续？"),
                 QStringLiteral("谨慎操作！"), Confirmation);
    checkMessage(editor.dialogs.boxes().at(1), QStringLiteral("已删除“C”的“花式动作：转身”！"),
                 QStringLiteral("提示！"), Result);
    ExpectedFile expected(editor::database());
    expected.remove("C", "花式动作2");
    QCOMPARE(fileOf(editor), expected.bytes());
    // The list keeps showing the entry until the next position load.
    QCOMPARE(items(w->jinengmingcheng), (QStringList{"背身单打", "勾手", "转身"}));

    // The last listing takes the details along.
    w->PF->click();
    // Only the name is set here; the move type from the earlier pick is still chosen. With PF's
    // listing gone no other position lists 转身, so its section goes too.
    w->jinengmingcheng->setText(QStringLiteral("转身"));
    editor.dialogs.answerMessage(MsgResult::Ok);
    editor.dialogs.answerMessage(MsgResult::Ok);
    w->shanchu2->click();
    QCOMPARE(editor.dialogs.boxes().at(3).text, QStringLiteral("已删除“PF”的“花式动作：转身”！"));
    expected.remove("PF", "花式动作1").removeSection("转身");
    QCOMPARE(fileOf(editor), expected.bytes());
}

// SG lists 背身单打 as a move while C lists it as a skill; removing C's skill key keeps the details,
// since a listing of the other kind still uses them.
void TestSkills::deleteKeepsDetailsListedAsTheOtherKind()
{
    QStringList lines = editor::database();
    lines << "[SG]"
          << "花式动作3=背身单打";
    Editor editor(lines);
    KVT_data* w = skillEditor(editor);
    pickSkill(w, QStringLiteral("背身单打"));
    editor.dialogs.answerMessage(MsgResult::Ok);
    editor.dialogs.answerMessage(MsgResult::Ok);
    w->shanchu2->click();

    ExpectedFile expected(lines);
    expected.remove("C", "技能1");
    QCOMPARE(fileOf(editor), expected.bytes());
}

// The type is switched to move, which C does not list for this name, so the delete reports that
// nothing was removed and writes nothing.
void TestSkills::deleteOfAnEntryNotListed()
{
    Editor editor;
    KVT_data* w = skillEditor(editor);
    // 背身单打 is a skill of C, not a move; its details stay.
    pickSkill(w, QStringLiteral("背身单打"));
    w->huashidongzuo->setValue(true);
    editor.dialogs.answerMessage(MsgResult::Ok);
    editor.dialogs.answerMessage(MsgResult::Ok);
    w->shanchu2->click();

    QCOMPARE(editor.dialogs.boxes().size(), 2);
    checkMessage(editor.dialogs.boxes().at(1),
                 QStringLiteral("“C”中没有“花式动作：背身单打”，未删除任何数据！"), QStringLiteral("提示！"),
                 Result);
    QCOMPARE(fileOf(editor), GbkFile::lines(editor::database()));
}

// A blank name stops the delete before the confirmation: the single box is the result message.
void TestSkills::deleteWithoutName()
{
    Editor editor;
    KVT_data* w = skillEditor(editor);
    w->jinengmingcheng->setText(QStringLiteral("  "));
    editor.dialogs.answerMessage(MsgResult::Ok);
    w->shanchu2->click();

    QCOMPARE(editor.dialogs.boxes().size(), 1);
    checkMessage(editor.dialogs.boxes().at(0), QStringLiteral("未选中任何技能！"), QStringLiteral("提示！"),
                 Result);
    QCOMPARE(fileOf(editor), GbkFile::lines(editor::database()));
}

void TestSkills::deleteLeavesWhatIsNoSkill()
{
    // A character's name listed as a skill by hand: the listing goes, the record stays.
    QStringList lines = editor::database();
    // Inserts 技能4=阿强 right after C's 技能3 line, so the listing points at a character record.
    lines.insert(lines.indexOf(QStringLiteral("技能3=勾手")) + 1, QStringLiteral("技能4=阿强"));
    Editor editor(lines);
    KVT_data* w = skillEditor(editor);
    w->jinengmingcheng->setText(QStringLiteral("阿强"));
    w->jineng->setValue(true);
    editor.dialogs.answerMessage(MsgResult::Ok);
    editor.dialogs.answerMessage(MsgResult::Ok);
    w->shanchu2->click();
    ExpectedFile expected(lines);
    expected.remove("C", "技能4");
    QCOMPARE(fileOf(editor), expected.bytes());

    // A fixed section is refused before anything is asked.
    editor.dialogs.reset();
    // "C" names a position section, so the delete is refused with a beep and the focus on the name
    // box, before any box is shown.
    w->jinengmingcheng->setText(QStringLiteral("C"));
    w->shanchu2_Click();
    QCOMPARE(editor.dialogs.boxes().size(), 0);
    QCOMPARE(editor.dialogs.beeps(), 1);
    QVERIFY(w->jinengmingcheng->hasFocus());
    QCOMPARE(fileOf(editor), expected.bytes());
}

// Cancel at the refresh confirmation leaves PF and the typed name as they were; Ok reloads the
// list of C, both captions count and name C, and the file is untouched.
void TestSkills::refreshEndsOnC()
{
    Editor editor;
    KVT_data* w = skillEditor(editor);
    w->PF->click();
    w->jinengmingcheng->setText(QStringLiteral("转身"));

    editor.dialogs.answerMessage(MsgResult::Cancel);
    w->shuaxin2->click();
    checkMessage(editor.dialogs.boxes().at(0), QStringLiteral("刷新将不更改“转身”的数据，是否继续？"),
                 QStringLiteral("谨慎操作！"), Confirmation);
    QVERIFY(w->PF->value());
    QCOMPARE(w->jinengmingcheng->text(), QStringLiteral("转身"));

    editor.dialogs.answerMessage(MsgResult::Ok);
    w->shuaxin2->click();
    QVERIFY(w->C->value());
    QCOMPARE(items(w->jinengmingcheng), (QStringList{"背身单打", "勾手", "转身"}));
    QCOMPARE(w->JNshuju->caption(), QStringLiteral("技能数据（ C 总计 3 个技能和花式动作）"));
    QCOMPARE(w->Label30->caption(), QStringLiteral("中锋【C】技能与动作讨论链接："));
    QCOMPARE(fileOf(editor), GbkFile::lines(editor::database()));
}

// With the file read-only, both save and delete report the same failure text after their own verb,
// and the file keeps the source bytes.
void TestSkills::failedWritesAreReported()
{
    Editor editor;
    KVT_data* w = skillEditor(editor);
    QVERIFY(QFile::setPermissions(editor.env.folder().filePath(Database), QFileDevice::ReadOwner));
    const QString tail = QStringLiteral("失败！无法写入数据库文件“KVTdata.dat”，数据库未作任何更改。"
                                        "请检查该文件是否只读、磁盘空间是否已满。");

    fillNewSkill(w, QStringLiteral("抢位"));
    editor.dialogs.answerMessage(MsgResult::Ok);
    editor.dialogs.answerMessage(MsgResult::Ok);
    w->baocun2->click();
    // No offer follows a save that failed.
    QCOMPARE(editor.dialogs.boxes().size(), 2);
    checkMessage(editor.dialogs.boxes().at(1), QStringLiteral("保存") + tail, QStringLiteral("提示！"),
                 MsgStyle{MsgButtons::Ok, MsgIcon::Exclamation, 1});

    pickSkill(w, QStringLiteral("背身单打"));
    editor.dialogs.answerMessage(MsgResult::Ok);
    editor.dialogs.answerMessage(MsgResult::Ok);
    w->shanchu2->click();
    QCOMPARE(editor.dialogs.boxes().size(), 4);
    QCOMPARE(editor.dialogs.boxes().at(3).text, QStringLiteral("删除") + tail);
    QCOMPARE(fileOf(editor), GbkFile::lines(editor::database()));
}

QTEST_MAIN(TestSkills)
#include "tst_skills.moc"
