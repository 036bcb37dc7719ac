/*
 * Tests the character page of the KVT_data window: saving, deleting, refreshing, taking members
 * out of team and class lists, and the checks a save runs first. Each test builds an Editor over
 * the fixture database or its own lines. It queues answers on the DialogRecorder before the action
 * that opens the boxes, then runs the action. It then compares the recorded boxes, beeps, focus
 * and the file's exact bytes with an ExpectedFile. That ExpectedFile is the starting lines plus
 * the changes the action should make, with new keys at the end of their sections.
 */
#include "EditorFixture.h"
#include "ExpectedFile.h"

#include "forms/CheckBox.h"
#include "forms/CommandButton.h"
#include "forms/Frame.h"
#include "forms/Label.h"
#include "forms/TextBox.h"
#include "tests/support/Pointer.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QTest>

using editor::Editor;
using editor::ExpectedFile;
using editor::fileOf;
using editor::items;
using editor::pickCharacter;
using editor::shown;

namespace {

// File name inside the fake program folder; Editor writes the fixture under this same name, so
// permission changes and rewrites made behind the editor's back reach the file it reads.
const QString Database = QStringLiteral("KVTdata.dat");

// Each checkBox call compares all three fields of a recorded style with one of these:
// confirmations carry OK/Cancel with a default button of 2, results and failures a single OK, and
// only the icon tells a failure from a result.
const MsgStyle Confirmation{MsgButtons::OkCancel, MsgIcon::Exclamation, 2};
const MsgStyle Result{MsgButtons::Ok, MsgIcon::Information, 1};
const MsgStyle Failure{MsgButtons::Ok, MsgIcon::Exclamation, 1};

// The fixture as the first load leaves it: every read so far found its value.
QByteArray fixtureBytes()
{
    // Tests compare the file with this to prove that a refused, cancelled or failed action wrote
    // nothing at all.
    return GbkFile::lines(editor::database());
}

// A new forward of 风暴队, typed over the record on show.
void fillNewCharacter(KVT_data* w, const QString& name)
{
    // Link and special mark are set explicitly, so what gets saved never depends on the record
    // that was on show before.
    editor::fillNewRecord(w, name);
    w->lianjie->setText(QStringLiteral("http://bbs.kvt2012.net/thread-9-1-1.html"));
    // Left unticked so that the expected record has no 特殊 line; saveWithANewTeam ticks it and
    // expects 特殊=1 after the link.
    w->Teshu->setValue(false);
}

// The record of fillNewCharacter as a save writes it.
ExpectedFile& withNewRecord(ExpectedFile& file, const QString& name)
{
    // ExpectedFile::set appends each new key at the end of its section, so the order of these
    // calls fixes the order of the lines. The first call adds [name] at the end of the file.
    file.set(name, "性别", "男")
        .set(name, "职业", "F")
        .set(name, "推荐职业", "SF")
        .set(name, "身高", "198 cm")
        .set(name, "球队", "风暴队");
    // Must follow the order of abilityBoxes(), since fillNewRecord numbers the boxes by position:
    // 跑动 is 10, 弹跳 11, and so on up to 近投 at 21.
    const QStringList abilities{"跑动", "弹跳", "对抗", "传球", "运球", "篮板",
                                "盖帽", "抢断", "中投", "三分", "灌篮", "近投"};
    for (int i = 0; i < abilities.size(); ++i)
        file.set(name, abilities.at(i), QString::number(10 + i));
    file.set(name, "链接", "http://bbs.kvt2012.net/thread-9-1-1.html");
    return file;
}

// QCOMPARE returns only from this helper, so a mismatch marks the test failed while the calling
// test goes on.
void checkBox(const DialogRecorder::Box& box, const QString& text, const QString& title,
              const MsgStyle& style)
{
    QCOMPARE(box.kind, DialogRecorder::Kind::Message);
    QCOMPARE(box.text, text);
    QCOMPARE(box.title, title);
    QCOMPARE(box.style.buttons, style.buttons);
    QCOMPARE(box.style.icon, style.icon);
    QCOMPARE(box.style.defaultButton, style.defaultButton);
}

// Marks the database read-only, the way a user protects a file; the profile
// layer then refuses to replace it, also for root.
void makeReadOnly(Editor& editor)
{
    // Only read bits are kept for owner, group and others. QVERIFY fails the test at once if the
    // file system refuses the change itself.
    QVERIFY(QFile::setPermissions(editor.env.folder().filePath(Database),
                                  QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
}

} // namespace

// QTEST_MAIN runs each private slot as one test. A slot ending in _data supplies the rows for the
// slot of the same name, which runs once per row.
class TestCharacters : public QObject {
    Q_OBJECT
private slots:
    void saveNewCharacterThenAgain();
    void saveWithANewTeam();
    void fullCharacterListStillWritesTheRecord();
    void cancelWritesNothing();
    void focusMovesToTheNameBeforeTheChecks_data();
    void focusMovesToTheNameBeforeTheChecks();
    void emptyFieldsAreRefused_data();
    void emptyFieldsAreRefused();
    void abilitiesOfOneOrTwoDigitsOnly_data();
    void abilitiesOfOneOrTwoDigitsOnly();
    void enterClicksTheFocusedButton_data();
    void enterClicksTheFocusedButton();
    void refusedNames_data();
    void refusedNames();
    void namesAreTrimmed();
    void disabledEmptyRecommendedPositionPasses();
    void untickedSpecialKeepsTheStoredOne();
    void unresolvedClassRunsTheRule();
    void anyGenderIsRegisteredInNoClass();
    void deleteRemovesFromEveryList();
    void deleteFollowsTheRecordsTeam();
    void deleteWithEmptyNameDoesNothing();
    void deleteRefusesFixedSections();
    void deleteKeepsWhatIsNoCharacterRecord();
    void deleteOfNoCharacterDeletesNothing_data();
    void deleteOfNoCharacterDeletesNothing();
    void deleteANameGbkCannotDecode();
    void refreshRelistsAfterConfirmation();
    void removeFromTeam();
    void removeFromTeamKeepsAnotherTeam();
    void removeFromStaleTeamList();
    void removeFromClass();
    void removeFromClassOfAnyGenderDoesNothing();
    void failedWritesAreReported_data();
    void failedWritesAreReported();
};

void TestCharacters::saveNewCharacterThenAgain()
{
    Editor editor;
    KVT_data* w = editor.load();
    fillNewCharacter(w, QStringLiteral("新星"));
    // First answer is Ok to the confirmation, second Ok to the result box that follows a
    // successful save.
    editor.dialogs.answerMessage(MsgResult::Ok);
    editor.dialogs.answerMessage(MsgResult::Ok);
    w->baocun->click();

    QCOMPARE(editor.dialogs.boxes().size(), 2);
    checkBox(editor.dialogs.boxes().at(0), QStringLiteral("将要保存“新星”的数据，是否继续？"),
             QStringLiteral("谨慎操作！"), Confirmation);
    checkBox(editor.dialogs.boxes().at(1), QStringLiteral("保存完毕！"), QStringLiteral("提示！"), Result);
    QCOMPARE(editor.dialogs.beeps(), 0);

    // The free indexes are traced from the fixture. 升级日期 takes the environment's today as
    // 2012/05/20. In 所有角色, indexes 0–2 and 4–8 are taken, so the name gets 角色3. In 角色SF and 风暴队
    // only 1 and 3 are used, so it gets 角色2 in each.
    ExpectedFile expected(editor::database());
    expected.set("数据信息", "升级日期", "2012/05/20")
        .set("所有角色", "角色3", "新星")
        .set("角色SF", "角色2", "新星")
        .set("风暴队", "角色2", "新星");
    withNewRecord(expected, "新星");
    QCOMPARE(fileOf(editor), expected.bytes());

    // The lists are not reloaded by a save.
    QCOMPARE(w->xingming->listCount(), 8);

    // A second save finds every registration in place.
    editor.dialogs.reset();
    // Saving the same record again must leave identical bytes: no second registration in any list,
    // and the date is rewritten with the same day.
    editor.dialogs.answerMessage(MsgResult::Ok);
    editor.dialogs.answerMessage(MsgResult::Ok);
    w->baocun->click();
    QCOMPARE(editor.dialogs.boxes().size(), 2);
    QCOMPARE(fileOf(editor), expected.bytes());
}

void TestCharacters::saveWithANewTeam()
{
    Editor editor;
    KVT_data* w = editor.load();
    fillNewCharacter(w, QStringLiteral("新星"));
    // The team is not in 所有球队, so the save must register it. Ticking 特殊 adds its line to the
    // record.
    w->qiudui->setText(QStringLiteral("雷霆队"));
    w->Teshu->setValue(true);
    editor.dialogs.answerMessage(MsgResult::Ok);
    editor.dialogs.answerMessage(MsgResult::Ok);
    w->baocun->click();

    ExpectedFile expected(editor::database());
    // 所有球队 uses 0, 1 and 3, so 雷霆队 becomes 球队2. Its member section does not exist yet, so [雷霆队] is
    // added after the record is laid out, starting at 角色1.
    expected.set("数据信息", "升级日期", "2012/05/20")
        .set("所有球队", "球队2", "雷霆队")
        .set("所有角色", "角色3", "新星")
        .set("角色SF", "角色2", "新星")
        .set("雷霆队", "角色1", "新星");
    // The team key changes in place, keeping its position after 身高. 特殊=1 goes after 链接, at the
    // section's end.
    withNewRecord(expected, "新星").set("新星", "球队", "雷霆队").set("新星", "特殊", "1");
    QCOMPARE(fileOf(editor), expected.bytes());
}

void TestCharacters::fullCharacterListStillWritesTheRecord()
{
    // Indexes 0 to 50 are taken; 51 to 60 are the calculator's alone.
    QStringList lines{"[所有球队]", "球队0=风暴队", "[所有角色]"};
    for (int i = 0; i <= 60; ++i)
        lines << QStringLiteral("角色%1=角色名%1").arg(i);
    // This file has no [数据信息], no class sections and no team member sections.
    Editor editor(lines);
    KVT_data* w = editor.load();
    fillNewCharacter(w, QStringLiteral("新星"));
    editor.dialogs.answerMessage(MsgResult::Ok);
    editor.dialogs.answerMessage(MsgResult::Ok);
    w->baocun->click();

    QCOMPARE(editor.dialogs.boxes().size(), 2);
    QCOMPARE(editor.dialogs.boxes().at(1).text, QStringLiteral("保存完毕！"));
    ExpectedFile expected(lines);
    // Traced with set's rules: [数据信息] is created at the end with 升级日期, then empty 修改者 and 变更内容
    // lines. Next come new [角色SF] and [风暴队] sections, each with 角色1=新星, and then the record. 所有角色
    // gains nothing because no index up to 50 is free.
    expected.set("数据信息", "升级日期", "2012/05/20")
        .set("数据信息", "修改者", "")
        .set("数据信息", "变更内容", "")
        .set("角色SF", "角色1", "新星")
        .set("风暴队", "角色1", "新星");
    withNewRecord(expected, "新星");
    QCOMPARE(fileOf(editor), expected.bytes());
}

void TestCharacters::cancelWritesNothing()
{
    Editor editor;
    KVT_data* w = editor.load();
    fillNewCharacter(w, QStringLiteral("新星"));
    editor.dialogs.answerMessage(MsgResult::Cancel);
    w->baocun->click();

    // Cancel at the confirmation stops the save before the result box, so only one box is
    // recorded.
    QCOMPARE(editor.dialogs.boxes().size(), 1);
    QCOMPARE(fileOf(editor), fixtureBytes());
}

void TestCharacters::focusMovesToTheNameBeforeTheChecks_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved"); // empty: the save is refused at that box

    // An empty "saved" column means the save is refused at 三分. "7" is padded to "07" and "0" is
    // emptied, which the save then refuses; "00" passes unchanged.
    QTest::newRow("one digit is padded") << "7"
                                         << "07";
    QTest::newRow("zero becomes empty") << "0"
                                        << "";
    QTest::newRow("two digits stay") << "00"
                                     << "00";
}

void TestCharacters::focusMovesToTheNameBeforeTheChecks()
{
    QFETCH(QString, typed);
    QFETCH(QString, saved);

    Editor editor;
    // The window must be shown and active, or setFocus and the save's own focus move would raise
    // no focus events.
    KVT_data* w = shown(editor);
    w->sanfen->setFocus();
    QVERIFY(w->sanfen->hasFocus());
    w->sanfen->setText(typed);
    if (!saved.isEmpty()) {
        editor.dialogs.answerMessage(MsgResult::Ok);
        editor.dialogs.answerMessage(MsgResult::Ok);
    }
    // The handler is called directly rather than through a click, so 三分 keeps focus until the
    // handler itself moves it. Any change to its text then comes from that move.
    w->baocun_Click();

    QCOMPARE(w->sanfen->text(), saved);
    if (saved.isEmpty()) {
        QVERIFY(w->sanfen->hasFocus());
        QCOMPARE(editor.dialogs.beeps(), 1);
        QCOMPARE(editor.dialogs.boxes().size(), 0);
        QCOMPARE(fileOf(editor), fixtureBytes());
    } else {
        QCOMPARE(editor.dialogs.boxes().size(), 2);
        ExpectedFile expected(editor::database());
        // Only 三分 of 阿强, the record shown after load, changes in place, together with the date.
        expected.set("数据信息", "升级日期", "2012/05/20").set("阿强", "三分", saved);
        QCOMPARE(fileOf(editor), expected.bytes());
    }
}

void TestCharacters::emptyFieldsAreRefused_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");

    // Each row names a box by objectName and the text put into it. Blanks count as empty, and 球队
    // holding the marker written by a team removal is refused like an empty team.
    QTest::newRow("name") << "xingming"
                          << "";
    QTest::newRow("name of blanks") << "xingming"
                                    << "   ";
    QTest::newRow("gender") << "xingbie"
                            << "";
    QTest::newRow("class") << "zhiye"
                           << "";
    QTest::newRow("enabled recommended position") << "tuijianzhiye"
                                                  << "";
    QTest::newRow("height") << "shengao"
                            << "";
    QTest::newRow("team") << "qiudui"
                          << "";
    // The marker text matches what removeFromTeam writes into a record's 球队.
    QTest::newRow("team marker") << "qiudui"
                                 << "？请重选球队！";
    QTest::newRow("first ability") << "paodong"
                                   << "";
    QTest::newRow("last ability") << "jintou"
                                  << "";
}

void TestCharacters::emptyFieldsAreRefused()
{
    QFETCH(QString, box);
    QFETCH(QString, text);

    Editor editor;
    KVT_data* w = shown(editor);
    // 阿强 has every field; the one under test is emptied, and a later one too,
    // so the order of the checks shows.
    w->jintou->setText(QString());
    // Combos are searched first; the remaining names are ability text boxes.
    if (auto* combo = w->findChild<EditableCombo*>(box))
        combo->setText(text);
    else
        w->findChild<TextBox*>(box)->setText(text);
    w->baocun_Click();

    QCOMPARE(editor.dialogs.boxes().size(), 0);
    QCOMPARE(editor.dialogs.beeps(), 1);
    // The focused widget's objectName must equal the row's box; an empty string stands in when
    // nothing has focus, so the compare fails cleanly instead of dereferencing null.
    QCOMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(), box);
    QCOMPARE(fileOf(editor), fixtureBytes());
}

void TestCharacters::abilitiesOfOneOrTwoDigitsOnly_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("saved");
    // Only one or two ASCII digits pass. Full-width digits, a sign, three digits and a number far
    // past any integer range are all refused.
    QTest::newRow("letters") << "zz" << false;
    QTest::newRow("three digits") << "123" << false;
    QTest::newRow("a huge number") << "99999999999999999999" << false;
    QTest::newRow("full-width digits") << "１２" << false;
    QTest::newRow("a sign") << "-1" << false;
    QTest::newRow("one digit") << "7" << true;
    QTest::newRow("two digits") << "42" << true;
    QTest::newRow("two zeros") << "00" << true;
}

// A damaged value read from the file shows as it is; the save refuses it
// like an empty box, so it is never written back.
void TestCharacters::abilitiesOfOneOrTwoDigitsOnly()
{
    QFETCH(QString, stored);
    QFETCH(bool, saved);

    QStringList lines = editor::database();
    // The 传球 line of 阿强, who is shown after load, is replaced with the stored text; index 0 would
    // be the comment line, so a hit must be past it.
    const qsizetype at = lines.indexOf(QStringLiteral("传球=20"));
    QVERIFY(at > 0);
    lines[at] = QStringLiteral("传球=") + stored;
    Editor editor(lines);
    KVT_data* w = shown(editor);
    QCOMPARE(w->chuanqiu->text(), stored);
    // Captured after loading, so a refused save is compared with the file as it stood once the
    // window had read it.
    const QByteArray before = fileOf(editor);
    if (saved) {
        editor.dialogs.answerMessage(MsgResult::Ok);
        editor.dialogs.answerMessage(MsgResult::Ok);
    }

    // A pointer click on the button rather than click(), so the press moves focus the way a user's
    // would before the handler runs.
    Pointer::click(w->baocun);

    if (saved) {
        QCOMPARE(editor.dialogs.boxes().size(), 2);
        // An accepted value is written back exactly as stored, "7" without padding; only the date
        // changes.
        QCOMPARE(fileOf(editor), ExpectedFile(lines).set("数据信息", "升级日期", "2012/05/20").bytes());
    } else {
        QCOMPARE(editor.dialogs.boxes().size(), 0);
        QCOMPARE(editor.dialogs.beeps(), 1);
        QCOMPARE(QApplication::focusWidget(), w->chuanqiu);
        QCOMPARE(fileOf(editor), before);
    }
}

void TestCharacters::enterClicksTheFocusedButton_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    // Save, delete and refresh ask for confirmation, answered Cancel here. The switch button asks
    // nothing and flips from the character frame to the skill frame.
    QTest::addColumn<QString>("asked"); // the confirmation, or empty
    QTest::newRow("save, Enter") << "baocun" << int(Qt::Key_Return) << "将要保存“阿强”的数据，是否继续？";
    QTest::newRow("save, keypad Enter")
        << "baocun" << int(Qt::Key_Enter) << "将要保存“阿强”的数据，是否继续？";
    QTest::newRow("delete") << "shanchu" << int(Qt::Key_Return) << "将要删除角色“阿强”的数据，是否继续？";
    QTest::newRow("refresh") << "shuaxin" << int(Qt::Key_Return) << "刷新将不更改“阿强”的数据，是否继续？";
    QTest::newRow("switch") << "qiehuan" << int(Qt::Key_Return) << "";
}

void TestCharacters::enterClicksTheFocusedButton()
{
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(QString, asked);

    Editor editor;
    KVT_data* w = shown(editor);
    w->findChild<CommandButton*>(button)->setFocus();
    if (!asked.isEmpty())
        editor.dialogs.answerMessage(MsgResult::Cancel);

    // A keypad Enter is sent with KeypadModifier, as a real keypad key carries it. The key goes to
    // the window handle, so it reaches the button holding focus.
    QTest::keyClick(w->windowHandle(), Qt::Key(key),
                    key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);

    if (asked.isEmpty()) {
        QVERIFY(w->JNshuju->isVisible());
        QVERIFY(!w->JSshuju->isVisible());
    } else {
        QCOMPARE(editor.dialogs.boxes().size(), 1);
        checkBox(editor.dialogs.boxes().first(), asked, QStringLiteral("谨慎操作！"), Confirmation);
    }
    // Every row leaves the file untouched: cancelled confirmations or a plain switch of frames.
    QCOMPARE(fileOf(editor), fixtureBytes());
}

void TestCharacters::refusedNames_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");

    // The section-name checks ignore case and surrounding blanks: "角色pf" matches [角色PF], and "
    // 数据信息 " matches [数据信息]. A skill's name, quoted names and the two bracketed pseudo-names are
    // refused too.
    QTest::newRow("character list") << "xingming"
                                    << "所有角色";
    QTest::newRow("data information with blanks") << "xingming"
                                                  << "  数据信息 ";
    QTest::newRow("class section") << "xingming"
                                   << "角色pf";
    QTest::newRow("position in lower case") << "xingming"
                                            << "c";
    QTest::newRow("no team") << "xingming"
                             << "【无所属球队】";
    QTest::newRow("calculator's pseudo-team") << "xingming"
                                              << "【查看所有角色】";
    QTest::newRow("a skill's name") << "xingming"
                                    << "背身单打";
    QTest::newRow("in double quotes") << "xingming"
                                      << "\"新星\"";
    QTest::newRow("in single quotes") << "xingming"
                                      << "'新星'";
    // 72 Chinese characters are 144 GBK bytes: a read gives back 142.
    QTest::newRow("144 bytes") << "xingming" << QString(72, QChar(0x661F));
    // The team box is held to the same section rules, lower-case positions aside.
    QTest::newRow("team is a class section") << "qiudui"
                                             << "角色C";
    QTest::newRow("team is the character list") << "qiudui"
                                                << "所有角色";
    QTest::newRow("team is a position") << "qiudui"
                                        << "PG";
    QTest::newRow("team is the calculator's pseudo-team") << "qiudui"
                                                          << "【查看所有角色】";
    QTest::newRow("team in quotes") << "qiudui"
                                    << "\"风暴队\"";
}

void TestCharacters::refusedNames()
{
    QFETCH(QString, box);
    QFETCH(QString, text);

    Editor editor;
    KVT_data* w = shown(editor);
    fillNewCharacter(w, QStringLiteral("新星"));
    // Both 姓名 and 球队 are editable combos, so one lookup serves every row.
    w->findChild<EditableCombo*>(box)->setText(text);
    w->baocun_Click();

    QCOMPARE(editor.dialogs.boxes().size(), 0);
    QCOMPARE(editor.dialogs.beeps(), 1);
    // The refused box takes the focus, with one beep and no message box.
    QCOMPARE(QApplication::focusWidget()->objectName(), box);
    QCOMPARE(fileOf(editor), fixtureBytes());
}

void TestCharacters::namesAreTrimmed()
{
    Editor editor;
    KVT_data* w = editor.load();
    // Leading and trailing blanks, a tab included, are trimmed from both name and team. The boxes
    // then show the trimmed text, and the confirmation quotes it.
    fillNewCharacter(w, QStringLiteral(" 新星\t"));
    w->qiudui->setText(QStringLiteral("雷霆队  "));
    editor.dialogs.answerMessage(MsgResult::Ok);
    editor.dialogs.answerMessage(MsgResult::Ok);
    w->baocun->click();

    QCOMPARE(editor.dialogs.boxes().at(0).text, QStringLiteral("将要保存“新星”的数据，是否继续？"));
    QCOMPARE(w->xingming->text(), QStringLiteral("新星"));
    QCOMPARE(w->qiudui->text(), QStringLiteral("雷霆队"));
    ExpectedFile expected(editor::database());
    expected.set("数据信息", "升级日期", "2012/05/20")
        .set("所有球队", "球队2", "雷霆队")
        .set("所有角色", "角色3", "新星")
        .set("角色SF", "角色2", "新星")
        .set("雷霆队", "角色1", "新星");
    withNewRecord(expected, "新星").set("新星", "球队", "雷霆队");
    QCOMPARE(fileOf(editor), expected.bytes());

    // Typed again with blanks, the name is found in every list.
    w->xingming->setText(QStringLiteral("新星 "));
    editor.dialogs.answerMessage(MsgResult::Ok);
    editor.dialogs.answerMessage(MsgResult::Ok);
    w->baocun->click();
    QCOMPARE(fileOf(editor), expected.bytes());
}

void TestCharacters::disabledEmptyRecommendedPositionPasses()
{
    Editor editor;
    KVT_data* w = editor.load();
    pickCharacter(w, QStringLiteral("小岳"));
    // 小岳 is a centre with no 推荐职业, and the box is disabled for that class, so its emptiness must
    // not stop the save.
    QVERIFY(!w->tuijianzhiye->isEnabled());
    const QList<TextBox*> boxes = w->abilityBoxes();
    for (TextBox* box : boxes)
        box->setText(QStringLiteral("30"));
    editor.dialogs.answerMessage(MsgResult::Ok);
    editor.dialogs.answerMessage(MsgResult::Ok);
    w->baocun->click();

    QCOMPARE(editor.dialogs.boxes().size(), 2);
    // The empty 推荐职业 and 链接 are written empty; the next read drops them.
    ExpectedFile expected(editor::database());
    // 小岳 has no 推荐职业 line, so an empty one is appended after 球队. The twelve abilities at 30
    // follow, and then an empty 链接.
    expected.set("数据信息", "升级日期", "2012/05/20").set("小岳", "推荐职业", "");
    for (const char* key :
         {"跑动", "弹跳", "对抗", "传球", "运球", "篮板", "盖帽", "抢断", "中投", "三分", "灌篮", "近投"})
        expected.set("小岳", QString::fromUtf8(key), "30");
    expected.set("小岳", "链接", "");
    QCOMPARE(fileOf(editor), expected.bytes());
}

void TestCharacters::untickedSpecialKeepsTheStoredOne()
{
    Editor editor;
    KVT_data* w = editor.load();
    pickCharacter(w, QStringLiteral("阿珍"));
    // 阿珍's record carries 特殊=1, so the box loads ticked.
    QVERIFY(w->Teshu->value());
    w->Teshu->setValue(false);
    for (TextBox* box : w->abilityBoxes())
        if (box->text().isEmpty())
            box->setText(QStringLiteral("11"));
    editor.dialogs.answerMessage(MsgResult::Ok);
    editor.dialogs.answerMessage(MsgResult::Ok);
    w->baocun->click();

    ExpectedFile expected(editor::database());
    // Unticking writes no change to 特殊=1, which keeps its place. The filled abilities and an empty
    // 链接 follow it at the section's end.
    expected.set("数据信息", "升级日期", "2012/05/20");
    for (const char* key : {"弹跳", "对抗", "传球", "运球", "篮板", "盖帽", "抢断", "中投", "三分", "灌篮"})
        expected.set("阿珍", QString::fromUtf8(key), "11");
    expected.set("阿珍", "链接", "");
    QCOMPARE(fileOf(editor), expected.bytes());
}

void TestCharacters::unresolvedClassRunsTheRule()
{
    Editor editor;
    KVT_data* w = shown(editor);
    pickCharacter(w, QStringLiteral("百变"));
    for (TextBox* box : w->abilityBoxes())
        box->setText(QStringLiteral("20"));
    // 百变 has no 身高 line, so a height is given to get past that check.
    w->shengao->setText(QStringLiteral("可设置"));
    // 性别 picked away from 可选择: the class rule does not run by itself.
    w->xingbie->setText(QStringLiteral("女"));
    QVERIFY(!w->tuijianzhiye->isEnabled());
    // With the class still unresolved, the save refuses and runs the class rule itself. That rule
    // enables 推荐职业, fills it with the five positions and moves focus there.
    w->baocun_Click();

    QCOMPARE(editor.dialogs.boxes().size(), 0);
    QCOMPARE(editor.dialogs.beeps(), 1);
    QVERIFY(w->tuijianzhiye->isEnabled());
    QVERIFY(w->tuijianzhiye->hasFocus());
    QCOMPARE(items(w->tuijianzhiye), (QStringList{"C", "PF", "SF", "SG", "PG"}));
    QCOMPARE(fileOf(editor), fixtureBytes());

    // With a position picked the save goes through into that class.
    w->tuijianzhiye->setText(QStringLiteral("PG"));
    editor.dialogs.answerMessage(MsgResult::Ok);
    editor.dialogs.answerMessage(MsgResult::Ok);
    w->baocun_Click();
    QCOMPARE(editor.dialogs.boxes().size(), 2);
    const QByteArray file = fileOf(editor);
    // 角色PG held only 角色1=阿珍, so 百变 becomes 角色2. No class section is made from an empty position.
    QVERIFY(file.contains(GbkFile::encode(QStringLiteral("[角色PG]\r\n角色1=阿珍\r\n角色2=百变\r\n"))));
    QVERIFY(!file.contains(GbkFile::encode(QStringLiteral("[角色]"))));
}

void TestCharacters::anyGenderIsRegisteredInNoClass()
{
    Editor editor;
    KVT_data* w = editor.load();
    // 半仙 is a forward whose gender is 可选择, and the save registers such a record in no class list.
    pickCharacter(w, QStringLiteral("半仙"));
    w->shengao->setText(QStringLiteral("可设置"));
    for (TextBox* box : w->abilityBoxes())
        box->setText(QStringLiteral("20"));
    editor.dialogs.answerMessage(MsgResult::Ok);
    editor.dialogs.answerMessage(MsgResult::Ok);
    w->baocun->click();

    ExpectedFile expected(editor::database());
    // 烈焰队 holds only 角色2, so 半仙 takes 角色1. 推荐职业 and 身高 are appended empty and as 可设置 after 球队,
    // then the abilities and 链接.
    expected.set("数据信息", "升级日期", "2012/05/20")
        .set("烈焰队", "角色1", "半仙")
        .set("半仙", "推荐职业", "")
        .set("半仙", "身高", "可设置");
    for (const char* key :
         {"跑动", "弹跳", "对抗", "传球", "运球", "篮板", "盖帽", "抢断", "中投", "三分", "灌篮", "近投"})
        expected.set("半仙", QString::fromUtf8(key), "20");
    expected.set("半仙", "链接", "");
    QCOMPARE(fileOf(editor), expected.bytes());
}

void TestCharacters::deleteRemovesFromEveryList()
{
    Editor editor;
    KVT_data* w = editor.load();
    editor.dialogs.answerMessage(MsgResult::Ok);
    editor.dialogs.answerMessage(MsgResult::Ok);
    // No name is picked, so the delete applies to 阿强, the record the window shows after load.
    w->shanchu->click();

    QCOMPARE(editor.dialogs.boxes().size(), 2);
    checkBox(editor.dialogs.boxes().at(0), QStringLiteral("将要删除角色“阿强”的数据，是否继续？"),
             QStringLiteral("谨慎操作！"), Confirmation);
    checkBox(editor.dialogs.boxes().at(1), QStringLiteral("已成功删除该角色数据。"), QStringLiteral("提示！"),
             Result);
    ExpectedFile expected(editor::database());
    // Only 阿强's entries go: 角色0 from the list of all characters, 角色1 from 风暴队 and from 角色SF, and
    // his whole section. The gaps in the indexes stay.
    expected.remove("所有角色", "角色0")
        .remove("风暴队", "角色1")
        .remove("角色SF", "角色1")
        .removeSection("阿强");
    QCOMPARE(fileOf(editor), expected.bytes());
    // The fields keep showing the deleted character.
    QCOMPARE(w->xingming->text(), QStringLiteral("阿强"));
    QCOMPARE(w->paodong->text(), QStringLiteral("18"));
}

void TestCharacters::deleteFollowsTheRecordsTeam()
{
    Editor editor;
    KVT_data* w = editor.load();
    // The team box now names 烈焰队, yet the expected file is the same as in
    // deleteRemovesFromEveryList. The team list is taken from the record's 球队 in the file, not
    // from the box.
    w->qiudui->setText(QStringLiteral("烈焰队"));
    editor.dialogs.answerMessage(MsgResult::Ok);
    editor.dialogs.answerMessage(MsgResult::Ok);
    w->shanchu->click();

    ExpectedFile expected(editor::database());
    expected.remove("所有角色", "角色0")
        .remove("风暴队", "角色1")
        .remove("角色SF", "角色1")
        .removeSection("阿强");
    QCOMPARE(fileOf(editor), expected.bytes());
}

void TestCharacters::deleteWithEmptyNameDoesNothing()
{
    Editor editor;
    KVT_data* w = editor.load();
    // A name of blanks counts as empty: no confirmation, no beep, no write.
    w->xingming->setText(QStringLiteral("  "));
    w->shanchu->click();

    QCOMPARE(editor.dialogs.boxes().size(), 0);
    QCOMPARE(editor.dialogs.beeps(), 0);
    QCOMPARE(fileOf(editor), fixtureBytes());
}

void TestCharacters::deleteRefusesFixedSections()
{
    Editor editor;
    KVT_data* w = shown(editor);
    // The list of all characters, a position in lower case and the no-team marker are each refused
    // with a beep, and focus stays on the name box.
    for (const QString& name :
         {QStringLiteral("所有角色"), QStringLiteral("sg"), QStringLiteral("【无所属球队】")}) {
        w->xingming->setText(name);
        w->shanchu_Click();
    }
    QCOMPARE(editor.dialogs.boxes().size(), 0);
    QCOMPARE(editor.dialogs.beeps(), 3);
    QVERIFY(w->xingming->hasFocus());
    QCOMPARE(fileOf(editor), fixtureBytes());
}

void TestCharacters::deleteKeepsWhatIsNoCharacterRecord()
{
    // 飞人 is a team and a character; 风暴队 only a team; 转身 a move whose
    // details once got a character's keys beside them.
    const QStringList lines{
        "[所有球队]",    "球队0=飞人", "球队1=风暴队", "[所有角色]", "角色0=飞人",
        "角色1=风暴队",  "角色2=转身", "[角色C]",      "角色1=飞人", "[飞人]",
        "角色1=飞人",    "角色2=阿强", "性别=男",      "职业=C",     "球队=飞人",
        "跑动=20",       "[风暴队]",   "角色1=阿强",   "[转身]",     "必备指数=★☆☆☆☆",
        "类型=花式动作", "职业=C",     "等级=5级",     "性别=男",    "身高=200 cm",
    };
    Editor editor(lines);
    KVT_data* w = editor.load();
    ExpectedFile expected(lines);

    // The record's keys go, the member list stays.
    editor.dialogs.answerMessage(MsgResult::Ok);
    editor.dialogs.answerMessage(MsgResult::Ok);
    w->shanchu->click();
    // 飞人 is shown first, as 角色0. Its entry leaves 所有角色, its own team list (角色1=飞人) and 角色C, along
    // with its four record keys. 角色2=阿强 and the [飞人] header stay.
    expected.remove("所有角色", "角色0")
        .remove("飞人", "角色1")
        .remove("角色C", "角色1")
        .remove("飞人", "性别")
        .remove("飞人", "职业")
        .remove("飞人", "球队")
        .remove("飞人", "跑动");
    QCOMPARE(fileOf(editor), expected.bytes());

    // A team is no character: it leaves the list of all characters only.
    w->xingming->setText(QStringLiteral("风暴队"));
    editor.dialogs.answerMessage(MsgResult::Ok);
    editor.dialogs.answerMessage(MsgResult::Ok);
    w->shanchu->click();
    // 风暴队 has no record keys and is in no class, so only its line in 所有角色 goes.
    expected.remove("所有角色", "角色1");
    QCOMPARE(fileOf(editor), expected.bytes());

    // The move keeps its details, 职业 included.
    w->xingming->setText(QStringLiteral("转身"));
    // Even with the class box empty, the move's own 职业 line survives. Only the character keys
    // beside it, 性别 and 身高, are removed.
    w->zhiye->setText(QString());
    editor.dialogs.answerMessage(MsgResult::Ok);
    editor.dialogs.answerMessage(MsgResult::Ok);
    w->shanchu->click();
    expected.remove("所有角色", "角色2").remove("转身", "性别").remove("转身", "身高");
    QCOMPARE(fileOf(editor), expected.bytes());
}

// A name that no list holds as a character and that has no record (a
// team's, a skill's, or no name at all in the file): nothing is deleted, and
// the result says so instead of reporting a deletion.
void TestCharacters::deleteOfNoCharacterDeletesNothing_data()
{
    // None of these names is in 所有角色. 转身 and 背身单打 are skill sections and 烈焰队 is a team section.
    QTest::addColumn<QString>("name");
    QTest::newRow("a team") << QStringLiteral("烈焰队");
    QTest::newRow("a skill") << QStringLiteral("背身单打");
    QTest::newRow("a move") << QStringLiteral("转身");
    QTest::newRow("nothing of that name") << QStringLiteral("无名氏");
}

void TestCharacters::deleteOfNoCharacterDeletesNothing()
{
    QFETCH(QString, name);
    Editor editor;
    KVT_data* w = editor.load();
    w->xingming->setText(name);
    editor.dialogs.answerMessage(MsgResult::Ok);
    editor.dialogs.answerMessage(MsgResult::Ok);
    w->shanchu->click();

    // The confirmation is still shown and accepted. The second box then reports that nothing was
    // deleted instead of a success.
    QCOMPARE(editor.dialogs.boxes().size(), 2);
    checkBox(editor.dialogs.boxes().at(1),
             QStringLiteral("数据库中没有角色“") + name + QStringLiteral("”，未删除任何数据！"),
             QStringLiteral("提示！"), Result);
    QCOMPARE(fileOf(editor), fixtureBytes());
}

// Two records whose names hold bytes GBK cannot decode, both listed as
// "罗�德" (a lone 0xFF; the unassigned pair A2 A0), beside a record "罗德",
// which is what the name box shows of either (it cannot hold U+FFFD). The
// first one picked from the list loads its own record and is deleted, to
// the byte; the other two stay.
void TestCharacters::deleteANameGbkCannotDecode()
{
    const QByteArray lone =
        GbkFile::encode(QStringLiteral("罗")) + '\xFF' + GbkFile::encode(QStringLiteral("德"));
    const QByteArray pair =
        GbkFile::encode(QStringLiteral("罗")) + "\xA2\xA0" + GbkFile::encode(QStringLiteral("德"));
    // Encodes a literal to GBK so that text lines and raw name bytes can share one list.
    const auto text = [](const char* utf8) { return GbkFile::encode(QString::fromUtf8(utf8)); };
    // clang-format off
    const QList<QByteArray> lines{
        text("[所有角色]"), text("角色0=罗德"), text("角色1=") + lone, text("角色2=") + pair,
        text("[角色SF]"), text("角色1=") + lone, text("角色2=罗德"),
        text("[风暴队]"), text("角色1=罗德"), text("角色2=") + lone, text("角色3=") + pair,
        text("[罗德]"), text("性别=女"), text("职业=F"), text("推荐职业=SF"), text("球队=风暴队"), text("跑动=30"),
        "[" + lone + "]", text("性别=男"), text("职业=F"), text("推荐职业=SF"), text("球队=风暴队"), text("跑动=18"),
        "[" + pair + "]", text("性别=女"), text("职业=C"), text("球队=风暴队"), text("跑动=25"),
    };
    // clang-format on
    const auto file = [](const QList<QByteArray>& all) { return all.join("\r\n") + "\r\n"; };
    // No fixture file is written, because the raw bytes cannot pass through writeGbk's text
    // encoding; writeBytes puts them down as they are.
    Editor editor(QStringList(), false);
    QVERIFY(editor.env.folder().writeBytes(Database, file(lines)));
    KVT_data* w = shown(editor);
    // The list holds one entry per name in 所有角色, in index order: 罗德 first, then both undecodable
    // names shown with U+FFFD.
    QCOMPARE(items(w->xingming), (QStringList{"罗德", "罗\uFFFD德", "罗\uFFFD德"}));

    // Picked from the open list as the user does.
    w->xingming->showPopup();
    QAbstractItemView* view = w->xingming->view();
    // Row 1 of the popup is clicked, the first undecodable entry, so the pick goes by list
    // position rather than by the text the box ends up holding.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualRect(view->model()->index(1, 0)).center());
    // The name box shows 罗德, yet the fields come from the picked record (男, 跑动 18), not from [罗德]
    // (女, 30). The link label keeps the listed name.
    QCOMPARE(w->xingming->text(), QStringLiteral("罗德"));
    QCOMPARE(w->xingbie->text(), QStringLiteral("男"));
    QCOMPARE(w->paodong->text(), QStringLiteral("18"));
    QCOMPARE(w->Label21->caption(), QStringLiteral("罗\uFFFD德专属讨论链接："));

    editor.dialogs.answerMessage(MsgResult::Ok);
    editor.dialogs.answerMessage(MsgResult::Ok);
    w->shanchu->click();
    QCOMPARE(editor.dialogs.boxes().size(), 2);
    // Only the picked record's lines go: 角色1 of 所有角色, 角色1 of 角色SF, 角色2 of 风暴队 and its own section.
    // 罗德 and the other record stay byte for byte.
    checkBox(editor.dialogs.boxes().at(0), QStringLiteral("将要删除角色“罗\uFFFD德”的数据，是否继续？"),
             QStringLiteral("谨慎操作！"), Confirmation);
    // clang-format off
    const QList<QByteArray> expected{
        text("[所有角色]"), text("角色0=罗德"), text("角色2=") + pair,
        text("[角色SF]"), text("角色2=罗德"),
        text("[风暴队]"), text("角色1=罗德"), text("角色3=") + pair,
        text("[罗德]"), text("性别=女"), text("职业=F"), text("推荐职业=SF"), text("球队=风暴队"), text("跑动=30"),
        "[" + pair + "]", text("性别=女"), text("职业=C"), text("球队=风暴队"), text("跑动=25"),
    };
    // clang-format on
    QCOMPARE(fileOf(editor), file(expected));
}

void TestCharacters::refreshRelistsAfterConfirmation()
{
    Editor editor;
    KVT_data* w = editor.load();
    w->xingming->setText(QStringLiteral("无队"));
    w->paodong->setText(QStringLiteral("99"));
    // The file is replaced behind the editor's back, so a refresh has something new to read; index
    // gaps (2 and 5) are kept.
    editor.env.folder().writeGbk(Database, {"[所有角色]", "角色2=甲", "角色5=乙", "[所有球队]", "球队1=甲队",
                                            "[甲]", "性别=女", "职业=C", "球队=甲队", "跑动=41"});

    editor.dialogs.answerMessage(MsgResult::Cancel);
    w->shuaxin->click();
    checkBox(editor.dialogs.boxes().at(0), QStringLiteral("刷新将不更改“无队”的数据，是否继续？"),
             QStringLiteral("谨慎操作！"), Confirmation);
    // After Cancel the edited ability and the old list of 8 names remain.
    QCOMPARE(w->paodong->text(), QStringLiteral("99"));
    QCOMPARE(w->xingming->listCount(), 8);

    editor.dialogs.answerMessage(MsgResult::Ok);
    w->shuaxin->click();
    // The two boxes are the cancelled and the accepted confirmation; a refresh shows no result
    // box.
    QCOMPARE(editor.dialogs.boxes().size(), 2);
    QCOMPARE(items(w->xingming), (QStringList{"甲", "乙"}));
    QCOMPARE(items(w->qiudui), QStringList{"甲队"});
    // After a refresh the first listed name is shown with its record, and the frame caption counts
    // the listed characters.
    QCOMPARE(w->xingming->text(), QStringLiteral("甲"));
    QCOMPARE(w->paodong->text(), QStringLiteral("41"));
    QCOMPARE(w->JSshuju->caption(), QStringLiteral("角色数据（总计 2 个角色）"));
}

void TestCharacters::removeFromTeam()
{
    Editor editor;
    KVT_data* w = editor.load();
    // The team list shows the members of 风暴队, the team of 阿强, who is shown after load.
    QCOMPARE(items(w->ListQiudui), (QStringList{"阿强", "小岳"}));
    w->ListQiudui->setListIndex(1);
    editor.dialogs.answerMessage(MsgResult::Ok);
    editor.dialogs.answerMessage(MsgResult::Ok);
    w->ListQiudui_DblClick();

    QCOMPARE(editor.dialogs.boxes().size(), 2);
    checkBox(editor.dialogs.boxes().at(0), QStringLiteral("将“风暴队”中的“小岳”移除吗？"),
             QStringLiteral("谨慎操作！"), Confirmation);
    checkBox(editor.dialogs.boxes().at(1), QStringLiteral("已成功移除。注意：“小岳”需要重新选择球队！"),
             QStringLiteral("提示！"), Result);
    ExpectedFile expected(editor::database());
    // The member's line leaves the team, and the record's 球队 is replaced in place by the marker
    // that a later save refuses.
    expected.remove("风暴队", "角色3").set("小岳", "球队", "？请重选球队！");
    QCOMPARE(fileOf(editor), expected.bytes());
    QCOMPARE(items(w->ListQiudui), QStringList{"阿强"});

    // Cancel changes nothing; no selection asks nothing.
    editor.dialogs.answerMessage(MsgResult::Cancel);
    w->ListQiudui->setListIndex(0);
    w->ListQiudui_DblClick();
    w->ListQiudui->setListIndex(-1);
    w->ListQiudui_DblClick();
    // Cancel adds one confirmation, the third box. With no selection (index -1) nothing is asked,
    // so the count stays at 3.
    QCOMPARE(editor.dialogs.boxes().size(), 3);
    QCOMPARE(fileOf(editor), expected.bytes());
}

void TestCharacters::removeFromTeamKeepsAnotherTeam()
{
    // 阿珍 is still listed in 风暴队, but her record has moved on to 烈焰队.
    QStringList lines = editor::database();
    // 角色4=阿珍 is added right after 风暴队's last member.
    lines.insert(lines.indexOf(QStringLiteral("角色3=小岳")) + 1, QStringLiteral("角色4=阿珍"));
    Editor editor(lines);
    KVT_data* w = editor.load();
    QCOMPARE(items(w->ListQiudui), (QStringList{"阿强", "小岳", "阿珍"}));
    w->ListQiudui->setListIndex(2);
    editor.dialogs.answerMessage(MsgResult::Ok);
    editor.dialogs.answerMessage(MsgResult::Ok);
    w->ListQiudui_DblClick();

    ExpectedFile expected(lines);
    // Only the list line goes; 阿珍's record keeps 球队=烈焰队 and gets no marker, because its team is
    // not the one she is removed from.
    expected.remove("风暴队", "角色4");
    QCOMPARE(fileOf(editor), expected.bytes());
}

void TestCharacters::removeFromStaleTeamList()
{
    Editor editor;
    KVT_data* w = editor.load();
    w->ListQiudui->setListIndex(1);
    // The member left the team behind the editor's back.
    QStringList lines = editor::database();
    lines.removeAll(QStringLiteral("角色3=小岳"));
    // The window's list still shows 小岳 at index 1.
    editor.env.folder().writeGbk(Database, lines);
    editor.dialogs.answerMessage(MsgResult::Ok);
    editor.dialogs.answerMessage(MsgResult::Ok);
    w->ListQiudui_DblClick();

    QCOMPARE(editor.dialogs.boxes().at(1).text, QStringLiteral("已成功移除。注意：“小岳”需要重新选择球队！"));
    // The success box is shown, and the file stays exactly as rewritten, 小岳's 球队 included.
    QCOMPARE(fileOf(editor), GbkFile::lines(lines));
}

void TestCharacters::removeFromClass()
{
    Editor editor;
    KVT_data* w = editor.load();
    // The class list shows 角色SF, from the shown record's 推荐职业 SF.
    QCOMPARE(items(w->ListJuese), (QStringList{"阿强", "雷恩"}));
    w->ListJuese->setListIndex(1);
    editor.dialogs.answerMessage(MsgResult::Ok);
    editor.dialogs.answerMessage(MsgResult::Ok);
    w->ListJuese_DblClick();

    QCOMPARE(editor.dialogs.boxes().size(), 2);
    checkBox(editor.dialogs.boxes().at(0), QStringLiteral("将职业分类“SF”中的“雷恩”移除吗？"),
             QStringLiteral("谨慎操作！"), Confirmation);
    checkBox(editor.dialogs.boxes().at(1), QStringLiteral("已成功移除！"), QStringLiteral("提示！"), Result);
    ExpectedFile expected(editor::database());
    // 雷恩 has no record, so only its line in 角色SF goes.
    expected.remove("角色SF", "角色3");
    QCOMPARE(fileOf(editor), expected.bytes());
    QCOMPARE(items(w->ListJuese), QStringList{"阿强"});
}

void TestCharacters::removeFromClassOfAnyGenderDoesNothing()
{
    Editor editor;
    KVT_data* w = editor.load();
    w->ListJuese->setListIndex(0);
    // With the gender box set to 可选择, the double click asks nothing and writes nothing.
    w->xingbie->setText(QStringLiteral("可选择"));
    w->ListJuese_DblClick();
    QCOMPARE(editor.dialogs.boxes().size(), 0);
    QCOMPARE(fileOf(editor), fixtureBytes());
}

void TestCharacters::failedWritesAreReported_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("failed");

    // Each row names an action and the verb that opens its failure message.
    QTest::newRow("save") << "save"
                          << "保存";
    QTest::newRow("delete") << "delete"
                            << "删除";
    QTest::newRow("remove from team") << "team"
                                      << "移除";
    QTest::newRow("remove from class") << "class"
                                       << "移除";
}

void TestCharacters::failedWritesAreReported()
{
    QFETCH(QString, action);
    QFETCH(QString, failed);

    Editor editor;
    KVT_data* w = editor.load();
    // Made read-only after the load, so reading works and only the write fails.
    makeReadOnly(editor);
    // The first Ok answers the confirmation. The second answers the box that follows, which here
    // must be the failure report.
    editor.dialogs.answerMessage(MsgResult::Ok);
    editor.dialogs.answerMessage(MsgResult::Ok);
    if (action == QLatin1String("save")) {
        fillNewCharacter(w, QStringLiteral("新星"));
        w->baocun->click();
    } else if (action == QLatin1String("delete")) {
        w->shanchu->click();
    } else if (action == QLatin1String("team")) {
        // Index 0 is 阿强 in both the team list and the class list.
        w->ListQiudui->setListIndex(0);
        w->ListQiudui_DblClick();
    } else {
        w->ListJuese->setListIndex(0);
        w->ListJuese_DblClick();
    }

    // The failure report takes the place of the result box, and the file stays the fixture's
    // bytes.
    QCOMPARE(editor.dialogs.boxes().size(), 2);
    checkBox(editor.dialogs.boxes().at(1),
             failed + QStringLiteral("失败！无法写入数据库文件“KVTdata.dat”，数据库未作任何更改。"
                                     "请检查该文件是否只读、磁盘空间是否已满。"),
             QStringLiteral("提示！"), Failure);
    QCOMPARE(fileOf(editor), fixtureBytes());
}

// The class is declared in this .cpp file, so its moc output is included here for Q_OBJECT to
// link.
QTEST_MAIN(TestCharacters)
#include "tst_characters.moc"
