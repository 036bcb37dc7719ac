/*
 * Tests how the editor window reads the database file in its program folder. It checks the name
 * list, the fields of the chosen record, the team-member and same-class lists, the
 * recommended-class box and the captions that count entries. Each test builds an editor::Editor
 * fixture, given database lines or, with a false second argument, an empty folder. It then loads
 * or shows KVT_data and drives it with pickCharacter, setText, clicks and key presses. The fake
 * environment supplies today's date and records every message box. MissingFolder and copyExample
 * swap in an unusable folder or the example database before loading.
 */
#include "EditorFixture.h"

#include "forms/CheckBox.h"
#include "forms/CommandButton.h"
#include "forms/Frame.h"
#include "forms/Label.h"
#include "forms/OptionButton.h"
#include "forms/TextBox.h"

#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>

using editor::Editor;
using editor::items;
using editor::pickCharacter;

namespace {

// The fields of the character record, in the order the loader fills them.
QStringList recordFields(const KVT_data* w)
{
    // The five record boxes, then the twelve ability boxes, then lianjie make 18 texts; the tests
    // compare against QStringList(18, QString()) for an empty record.
    QStringList texts{w->xingbie->text(), w->zhiye->text(), w->tuijianzhiye->text(), w->shengao->text(),
                      w->qiudui->text()};
    for (const TextBox* box : w->abilityBoxes())
        texts << box->text();
    texts << w->lianjie->text();
    return texts;
}

// Points the program folder at a folder that does not exist, so nothing can
// be created there; everything else is the fake environment's.
class MissingFolder final : public Environment {
public:
    // The folder is two levels below the fake folder and is never created. The constructor
    // installs this object as the environment, so it must exist before the editor loads.
    explicit MissingFolder(FakeEnvironment& inner)
        : m_inner(inner), m_folder(inner.folder().filePath(QStringLiteral("gone/away")))
    {
        Environment::install(this);
    }
    // Declared after the Editor, it is destroyed first and puts the fake environment back before
    // the editor goes away.
    ~MissingFolder() override { Environment::install(&m_inner); }
    MissingFolder(const MissingFolder&) = delete;
    MissingFolder& operator=(const MissingFolder&) = delete;

    // Only the program folder differs; the date, the random source, program starts and opened
    // addresses all go to the fake environment.
    QString programFolder() const override { return m_folder; }
    QDate today() const override { return m_inner.today(); }
    QRandomGenerator& random() override { return m_inner.random(); }
    bool startProgram(const QString& path, const QStringList& arguments) override
    {
        return m_inner.startProgram(path, arguments);
    }
    bool openUrl(const QUrl& url) override { return m_inner.openUrl(url); }

private:
    FakeEnvironment& m_inner;
    QString m_folder;
};

} // namespace

class TestLoading : public QObject {
    Q_OBJECT
private slots:
    void startListsAndLoadsTheFirstCharacter();
    void loadOrder_data();
    void loadOrder();
    void nameWithoutRecordEmptiesEveryField();
    void missingDatabaseIsMadeFromTheTemplate();
    void folderThatCannotTakeTheDatabase();
    void namesOnlyAtIndexes3And60();
    void emptyTeamKeepsThePreviousMembers();
    void teamTextFillsTheMemberList();
    void dateBoxShowsTodayAtEveryLoad();
    void typedTextIsNotAddedToTheList_data();
    void typedTextIsNotAddedToTheList();
    void typingANewNameLoadsNothing();
    void switchingEditorsKeepsTheirFieldsAndReadsNothing();
    void skillEditorStartsOnC();
    void positionLoadKeepsTheDetails();
    void exampleDatabaseInBothEditors();
    void newCharacterSavedIntoTheExample();
};

void TestLoading::startListsAndLoadsTheFirstCharacter()
{
    Editor editor;
    KVT_data* w = editor.load();

    // A normal load with an existing database shows no message box.
    QCOMPARE(editor.dialogs.boxes().size(), 0);
    QCOMPARE(items(w->xingming),
             (QStringList{"阿强", "阿珍", "小岳", "百变", "无队", "全能", "半仙", "新人"}));
    QCOMPARE(w->xingming->text(), QStringLiteral("阿强"));
    QCOMPARE(items(w->qiudui), (QStringList{"【无所属球队】", "风暴队", "烈焰队"}));
    // The caption counts the names in the list: eight here.
    QCOMPARE(w->JSshuju->caption(), QStringLiteral("角色数据（总计 8 个角色）"));

    // Xinxi carries the date stored in the file, while Update shows the fake environment's today.
    QCOMPARE(w->Xinxi->caption(), QStringLiteral("数据信息(2011/05/04)"));
    QCOMPARE(w->Update->text(), QStringLiteral("2012/05/20"));
    QCOMPARE(w->Redactor->text(), QStringLiteral("老王"));
    QCOMPARE(w->Change->text(), QStringLiteral("新增三名角色"));

    QCOMPARE(recordFields(w),
             (QStringList{"男", "F", "SF", "201 cm", "风暴队", "18", "42", "28", "20", "18", "30", "26", "16",
                          "38", "15", "27", "25", "http://bbs.kvt2012.net/thread-302-1-1.html"}));
    // A normal record leaves Teshu unticked.
    QVERIFY(!w->Teshu->value());
    QCOMPARE(w->Label21->caption(), QStringLiteral("阿强专属讨论链接："));
    QVERIFY(w->tuijianzhiye->isEnabled());
    QCOMPARE(items(w->tuijianzhiye), (QStringList{"PF", "SF"}));
    QCOMPARE(items(w->ListQiudui), (QStringList{"阿强", "小岳"}));
    QCOMPARE(items(w->ListJuese), (QStringList{"阿强", "雷恩"}));

    // The character editor shows; the skill editor waits hidden in its place.
    QVERIFY(!w->JSshuju->isHidden());
    QVERIFY(w->JNshuju->isHidden());
    // The captions put "\r\n" between characters so each word stands vertically.
    QCOMPARE(w->Label20->caption(), QStringLiteral("球\r\n队\r\n成\r\n员"));
    QCOMPARE(w->Label31->caption(), QStringLiteral("同\r\n类\r\n角\r\n色"));

    // A special record ticks the check box; the next one clears it again.
    pickCharacter(w, QStringLiteral("阿珍"));
    QVERIFY(w->Teshu->value());
    // A special record holds text such as "可设置" in shengao and may leave ability boxes, such as
    // tantiao, empty.
    QCOMPARE(w->shengao->text(), QStringLiteral("可设置"));
    QCOMPARE(w->paodong->text(), QStringLiteral("31"));
    QCOMPARE(w->jintou->text(), QStringLiteral("09"));
    QCOMPARE(w->tantiao->text(), QString());
    pickCharacter(w, QStringLiteral("阿强"));
    QVERIFY(!w->Teshu->value());
}

void TestLoading::loadOrder_data()
{
    QTest::addColumn<QString>("previous");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("recommended");
    QTest::addColumn<QStringList>("choices");
    QTest::addColumn<QStringList>("sameClass");

    const QStringList forward{"PF", "SF"};
    const QStringList all{"C", "PF", "SF", "SG", "PG"};
    // 阿强 is loaded at start; loading it again gives every box the text it holds.
    QTest::newRow("forward loaded again") << "阿强"
                                          << "阿强" << true << "SF" << forward << QStringList{"阿强", "雷恩"};
    QTest::newRow("guard") << "阿强"
                           << "阿珍" << true << "PG" << QStringList{"SG", "PG"} << QStringList{"阿珍"};
    // For a centre the box is disabled and emptied, but it keeps the choices left by the forward
    // loaded before.
    QTest::newRow("centre keeps the choices") << "阿强"
                                              << "小岳" << false << "" << forward << QStringList{"小岳"};
    // A record of any gender and any class offers all five positions and lists no same-class
    // characters.
    QTest::newRow("any gender and any class") << "阿强"
                                              << "百变" << false << "" << all << QStringList{};
    QTest::newRow("any class with a position") << "百变"
                                               << "全能" << true << "SG" << all << QStringList{"全能"};
    QTest::newRow("forward of any gender") << "阿强"
                                           << "半仙" << false << "" << forward << QStringList{};
    // 职业 is "F" before and after: its change handling still runs and
    // enables the box, because 性别 was set first.
    QTest::newRow("same class after any gender") << "半仙"
                                                 << "无队" << true << "PF" << forward << QStringList{"无队"};
    // With no record the box stays enabled and empty and keeps the forward's choices.
    QTest::newRow("no record after a forward") << "阿强"
                                               << "新人" << true << "" << forward << QStringList{};
}

void TestLoading::loadOrder()
{
    QFETCH(QString, previous);
    QFETCH(QString, name);
    QFETCH(bool, enabled);
    QFETCH(QString, recommended);
    QFETCH(QStringList, choices);
    QFETCH(QStringList, sameClass);

    Editor editor;
    KVT_data* w = editor.load();
    // Loading previous first matters: the change handling of the boxes depends on what they held
    // before this load.
    pickCharacter(w, previous);
    pickCharacter(w, name);

    QCOMPARE(w->tuijianzhiye->isEnabled(), enabled);
    QCOMPARE(w->tuijianzhiye->text(), recommended);
    QCOMPARE(items(w->tuijianzhiye), choices);
    QCOMPARE(items(w->ListJuese), sameClass);
}

void TestLoading::nameWithoutRecordEmptiesEveryField()
{
    Editor editor;
    KVT_data* w = editor.load();
    pickCharacter(w, QStringLiteral("阿珍"));
    pickCharacter(w, QStringLiteral("新人"));

    // A name without a record clears all 18 texts and Teshu, yet Label21 still takes the new name.
    QCOMPARE(recordFields(w), QStringList(18, QString()));
    QVERIFY(!w->Teshu->value());
    QCOMPARE(w->Label21->caption(), QStringLiteral("新人专属讨论链接："));
    // An empty team leaves the members of 烈焰队 in the list.
    QCOMPARE(items(w->ListQiudui), QStringList{"阿珍"});
}

void TestLoading::missingDatabaseIsMadeFromTheTemplate()
{
    // With false the folder holds no database, so the loader must make one from the template.
    Editor editor({}, false);
    // The notice offers OK and Cancel, but the load goes on whichever is chosen.
    editor.dialogs.answerMessage(MsgResult::Cancel); // the answer is ignored
    KVT_data* w = editor.load();

    QCOMPARE(editor.dialogs.boxes().size(), 1);
    const DialogRecorder::Box& notice = editor.dialogs.boxes().at(0);
    QCOMPARE(notice.text, QStringLiteral("本程序目录下无KVT数据库文件，已创建新文件“KVTdata.dat”"));
    QCOMPARE(notice.title, QStringLiteral("提示信息："));
    QCOMPARE(notice.style.buttons, MsgButtons::OkCancel);
    QCOMPARE(notice.style.icon, MsgIcon::Exclamation);
    // The default button is the second one of the pair.
    QCOMPARE(notice.style.defaultButton, 2);
    QVERIFY(editor.env.folder().exists(QStringLiteral("KVTdata.dat")));

    QCOMPARE(items(w->xingming), QStringList{"普通角色"});
    QCOMPARE(w->xingming->text(), QStringLiteral("普通角色"));
    QCOMPARE(items(w->qiudui), QStringList{"【无所属球队】"});
    QCOMPARE(w->JSshuju->caption(), QStringLiteral("角色数据（总计 1 个角色）"));
    QCOMPARE(recordFields(w), QStringList(18, QString()));
    QVERIFY(!w->Teshu->value());
    QCOMPARE(w->ListQiudui->listCount(), 0);
    QCOMPARE(w->ListJuese->listCount(), 0);
    // The template supplies its own editor name and change text, while Update still shows today.
    QCOMPARE(w->Redactor->text(), QStringLiteral("墨石匠"));
    QCOMPARE(w->Change->text(), QStringLiteral("……"));
    QCOMPARE(w->Update->text(), QStringLiteral("2012/05/20"));
}

void TestLoading::folderThatCannotTakeTheDatabase()
{
    Editor editor({}, false);
    // MissingFolder is installed after the editor is built and before load, so the load sees the
    // unusable folder.
    MissingFolder missing(editor.env);
    editor.dialogs.answerMessage(MsgResult::Ok);
    KVT_data* w = editor.load();

    // One box says so; the template's notice, which would claim a new file, is not shown.
    QCOMPARE(editor.dialogs.boxes().size(), 1);
    const DialogRecorder::Box& box = editor.dialogs.boxes().at(0);
    QCOMPARE(box.text, QStringLiteral("无法在本程序目录下创建数据库文件“KVTdata.dat”，请检查目录是否可写！"));
    QCOMPARE(box.title, QStringLiteral("提示！"));
    QCOMPARE(box.style.buttons, MsgButtons::Ok);
    QCOMPARE(box.style.icon, MsgIcon::Exclamation);

    // The editor goes on, with nothing to list.
    QVERIFY(w->isLoaded());
    QCOMPARE(w->xingming->listCount(), 0);
    QCOMPARE(w->xingming->text(), QString());
    QCOMPARE(w->qiudui->listCount(), 0);
    QCOMPARE(w->JSshuju->caption(), QStringLiteral("角色数据（总计 0 个角色）"));
    QCOMPARE(recordFields(w), QStringList(18, QString()));
    // The skill side is empty too; its caption still names C, the position it starts on.
    QCOMPARE(w->jinengmingcheng->listCount(), 0);
    QCOMPARE(w->JNshuju->caption(), QStringLiteral("技能数据（ C 总计 0 个技能和花式动作）"));
    // The failed attempt leaves no folders behind below the fake folder.
    QVERIFY(!QFileInfo::exists(editor.env.folder().filePath(QStringLiteral("gone"))));
}

void TestLoading::namesOnlyAtIndexes3And60()
{
    // The names section lists 角色60 before 角色3, yet 甲 comes first, so names follow their index, not
    // their place in the file. 乙's record holds only 性别.
    Editor editor({"[所有角色]", "角色60=乙", "角色3=甲", "[甲]", "性别=女", "职业=G", "推荐职业=SG", "[乙]",
                   "性别=男"});
    KVT_data* w = editor.load();

    QCOMPARE(items(w->xingming), (QStringList{"甲", "乙"}));
    QCOMPARE(w->JSshuju->caption(), QStringLiteral("角色数据（总计 2 个角色）"));
    QCOMPARE(w->xingming->text(), QStringLiteral("甲"));
    QCOMPARE(w->xingbie->text(), QStringLiteral("女"));
    QCOMPARE(w->tuijianzhiye->text(), QStringLiteral("SG"));
}

void TestLoading::emptyTeamKeepsThePreviousMembers()
{
    Editor editor;
    KVT_data* w = editor.load();
    QCOMPARE(items(w->ListQiudui), (QStringList{"阿强", "小岳"}));

    pickCharacter(w, QStringLiteral("无队"));
    // 无队 has an empty team, and loading it leaves the previous team's members in place.
    QCOMPARE(w->qiudui->text(), QString());
    QCOMPARE(items(w->ListQiudui), (QStringList{"阿强", "小岳"}));

    pickCharacter(w, QStringLiteral("阿珍"));
    // A character with a team replaces the list with that team's members.
    QCOMPARE(items(w->ListQiudui), QStringList{"阿珍"});
}

void TestLoading::teamTextFillsTheMemberList()
{
    Editor editor;
    KVT_data* w = editor.load();

    // Typing or picking a team lists its members from the file; a team
    // without a section empties the list, an empty text leaves it.
    w->qiudui->setText(QStringLiteral("烈焰队"));
    QCOMPARE(items(w->ListQiudui), QStringList{"阿珍"});
    w->qiudui->setText(QString());
    QCOMPARE(items(w->ListQiudui), QStringList{"阿珍"});
    w->qiudui->setText(QStringLiteral("无名队"));
    QCOMPARE(w->ListQiudui->listCount(), 0);
    w->qiudui->setText(QStringLiteral("风暴队"));
    // qiudui_Click is called directly to stand for picking the team from the list.
    w->qiudui_Click();
    QCOMPARE(items(w->ListQiudui), (QStringList{"阿强", "小岳"}));
}

void TestLoading::dateBoxShowsTodayAtEveryLoad()
{
    Editor editor;
    KVT_data* w = editor.load();
    QCOMPARE(w->Update->text(), QStringLiteral("2012/05/20"));
    QCOMPARE(w->Xinxi->caption(), QStringLiteral("数据信息(2011/05/04)"));

    // Text typed into Update does not survive: the next load writes today's date again, and Xinxi
    // keeps the file's date.
    QTest::keyClicks(w->Update, QStringLiteral("x"));
    editor.env.setToday(QDate(2013, 1, 2));
    pickCharacter(w, QStringLiteral("阿珍"));
    QCOMPARE(w->Update->text(), QStringLiteral("2013/01/02"));
    QCOMPARE(w->Xinxi->caption(), QStringLiteral("数据信息(2011/05/04)"));
}

void TestLoading::typedTextIsNotAddedToTheList_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("guarded");
    // The key guards of 性别, 职业, 推荐职业 and 必备指数 replace typed text at once.
    for (const char* name : {"xingming", "shengao", "qiudui", "jinengmingcheng"})
        QTest::newRow(name) << QString::fromLatin1(name) << false;
    for (const char* name : {"xingbie", "zhiye", "tuijianzhiye", "bibeizhishu"})
        QTest::newRow(name) << QString::fromLatin1(name) << true;
}

void TestLoading::typedTextIsNotAddedToTheList()
{
    QFETCH(QString, box);
    QFETCH(bool, guarded);
    Editor editor;
    KVT_data* w = editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // The box is found by its object name from the data row; boxes inside JNshuju need the skill
    // editor shown first.
    auto* combo = w->findChild<EditableCombo*>(box);
    QVERIFY(combo);
    if (w->JNshuju->isAncestorOf(combo))
        w->qiehuan->click();
    QVERIFY(combo->isVisible() && combo->isEnabled());
    const QStringList before = items(combo);

    combo->setFocus();
    QTest::keyClicks(combo, QStringLiteral("Tom"));
    QTest::keyClick(combo, Qt::Key_Return);

    // Guarded boxes replace typed text, so it no longer ends with "Tom"; the others keep it. In
    // both cases the list is unchanged.
    QCOMPARE(combo->text().endsWith(QStringLiteral("Tom")), !guarded);
    QCOMPARE(items(combo), before);
}

void TestLoading::typingANewNameLoadsNothing()
{
    Editor editor;
    KVT_data* w = editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    const QStringList fields = recordFields(w);

    w->xingming->setFocus();
    // Selecting all makes the typed name replace "阿强" instead of being appended to it.
    w->xingming->lineEdit()->selectAll();
    QTest::keyClicks(w->xingming, QStringLiteral("Tom"));
    QTest::keyClick(w->xingming, Qt::Key_Return);

    QCOMPARE(w->xingming->text(), QStringLiteral("Tom"));
    // A typed name that is not in the list loads nothing: fields and Label21 keep the previous
    // character.
    QCOMPARE(recordFields(w), fields);
    QCOMPARE(w->Label21->caption(), QStringLiteral("阿强专属讨论链接："));
}

void TestLoading::switchingEditorsKeepsTheirFieldsAndReadsNothing()
{
    Editor editor;
    KVT_data* w = editor.load();
    w->paodong->setText(QStringLiteral("99"));
    w->xingming->setText(QStringLiteral("Tom"));
    const QStringList fields = recordFields(w);
    const QStringList members = items(w->ListQiudui);

    w->qiehuan->click();
    QVERIFY(w->JSshuju->isHidden());
    QVERIFY(!w->JNshuju->isHidden());
    w->zhiyexianzhi->setText(QStringLiteral("PG"));
    w->jinengmingcheng->setText(QStringLiteral("新技能"));

    // Nothing is read again: a database gone in the meantime changes nothing
    // and is not made anew.
    QVERIFY(QFile::remove(editor.env.folder().filePath(QStringLiteral("KVTdata.dat"))));
    w->qiehuan2->click();
    QVERIFY(!w->JSshuju->isHidden());
    QVERIFY(w->JNshuju->isHidden());
    QCOMPARE(recordFields(w), fields);
    QCOMPARE(w->xingming->text(), QStringLiteral("Tom"));
    QCOMPARE(items(w->ListQiudui), members);

    w->qiehuan->click();
    QCOMPARE(w->zhiyexianzhi->text(), QStringLiteral("PG"));
    QCOMPARE(w->jinengmingcheng->text(), QStringLiteral("新技能"));
    // The skill list keeps its three C entries, and the typed skill name stays as typed.
    QCOMPARE(w->jinengmingcheng->listCount(), 3);
    QVERIFY(!editor.env.folder().exists(QStringLiteral("KVTdata.dat")));
    QCOMPARE(editor.dialogs.boxes().size(), 0);
}

void TestLoading::skillEditorStartsOnC()
{
    Editor editor;
    KVT_data* w = editor.load();

    // The C option is chosen at load and the skill list holds C's entries with no skill picked.
    QVERIFY(w->C->value());
    QCOMPARE(items(w->jinengmingcheng), (QStringList{"背身单打", "勾手", "转身"}));
    QCOMPARE(w->jinengmingcheng->text(), QString());
    QCOMPARE(w->JNshuju->caption(), QStringLiteral("技能数据（ C 总计 3 个技能和花式动作）"));
    QCOMPARE(w->Label30->caption(), QStringLiteral("中锋【C】技能与动作讨论链接："));
    QCOMPARE(w->lianjie2->text(), QStringLiteral("http://bbs.kvt2012.net/thread-11-1-1.html"));
    QVERIFY(!w->jineng->value());
    QVERIFY(!w->huashidongzuo->value());

    w->jinengmingcheng->setText(QStringLiteral("背身单打"));
    // Setting the text and then calling jinengmingcheng_Click stands for picking the skill from
    // the list.
    w->jinengmingcheng_Click();
    QCOMPARE(w->bibeizhishu->text(), QStringLiteral("★★★☆☆"));
    QVERIFY(w->jineng->value());
    const QStringList details{w->zhiyexianzhi->text(), w->dengji->text(), w->jiage->text(),
                              w->chufatiaojian->text(), w->qitashuoming->text()};
    QCOMPARE(details, (QStringList{"C", "10级", "1200 SP", "背身持球", "无"}));

    w->jinengmingcheng->setText(QStringLiteral("转身"));
    w->jinengmingcheng_Click();
    // A skill record ticks either jineng or huashidongzuo, never both here.
    QVERIFY(w->huashidongzuo->value());
    QVERIFY(!w->jineng->value());
    QCOMPARE(w->bibeizhishu->text(), QStringLiteral("★☆☆☆☆"));
}

void TestLoading::positionLoadKeepsTheDetails()
{
    Editor editor;
    KVT_data* w = editor.load();
    w->jinengmingcheng->setText(QStringLiteral("背身单打"));
    w->jinengmingcheng_Click();

    // Choosing PF reloads the list, caption and link for PF, but the detail boxes keep the skill
    // loaded before.
    w->PF->click();
    QVERIFY(w->PF->value());
    QVERIFY(!w->C->value());
    QCOMPARE(items(w->jinengmingcheng), QStringList{"转身"});
    QCOMPARE(w->jinengmingcheng->text(), QString());
    QCOMPARE(w->JNshuju->caption(), QStringLiteral("技能数据（ PF 总计 1 个技能和花式动作）"));
    QCOMPARE(w->Label30->caption(), QStringLiteral("大前锋【PF】技能与动作讨论链接："));
    QCOMPARE(w->lianjie2->text(), QString());
    QCOMPARE(w->zhiyexianzhi->text(), QStringLiteral("C"));
    QCOMPARE(w->bibeizhishu->text(), QStringLiteral("★★★☆☆"));

    w->SG->click();
    // A position with no skills empties the list, and the caption counts 0.
    QCOMPARE(w->jinengmingcheng->listCount(), 0);
    QCOMPARE(w->JNshuju->caption(), QStringLiteral("技能数据（ SG 总计 0 个技能和花式动作）"));
    QCOMPARE(w->Label30->caption(), QStringLiteral("得分后卫【SG】技能与动作讨论链接："));
}

namespace {

// The example database shipped with the programs, copied into the program
// folder (reading may remove empty keys, so never the source tree's file).
bool copyExample(Editor& editor)
{
    const QString target = editor.env.folder().filePath(QStringLiteral("KVTdata.dat"));
    // setPermissions makes the copy readable and writable by its owner whatever the source
    // allowed, so loading and saving can rewrite it.
    return QFile::copy(QStringLiteral(KVT_EXAMPLES_DIR "/KVTdata.dat"), target) &&
           QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

} // namespace

// The example loads without a box; a character with a team and a class lists
// both, and the skill editor shows an entry.
void TestLoading::exampleDatabaseInBothEditors()
{
    // The folder starts empty, so the copied example is the only database read.
    Editor editor({}, false);
    QVERIFY(copyExample(editor));
    KVT_data* w = editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCOMPARE(editor.dialogs.boxes().size(), 0);

    QCOMPARE(w->JSshuju->caption(), QStringLiteral("角色数据（总计 9 个角色）"));
    // The first name of the example is loaded at start, and its team lists members.
    QCOMPARE(w->xingming->text(), QStringLiteral("普通角色"));
    QVERIFY(w->ListQiudui->listCount() > 0);
    pickCharacter(w, QStringLiteral("安珀"));
    QVERIFY(w->ListJuese->listCount() > 0);

    w->qiehuan->click();
    // The first skill of the starting position is picked; no box may appear for it.
    w->jinengmingcheng->setText(w->jinengmingcheng->itemText(0));
    w->jinengmingcheng_Click();
    QCOMPARE(editor.dialogs.boxes().size(), 0);
}

// A new character typed over a loaded one of the example and saved.
void TestLoading::newCharacterSavedIntoTheExample()
{
    Editor editor({}, false);
    QVERIFY(copyExample(editor));
    KVT_data* w = editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    pickCharacter(w, QStringLiteral("安珀"));
    // The name and team are typed over 安珀's record, so the save writes a character and team not
    // yet in the file.
    w->xingming->setText(QStringLiteral("新星"));
    w->qiudui->setText(QStringLiteral("星辰队"));
    w->paodong->setText(QStringLiteral("36"));
    w->Change->setText(QStringLiteral("新增角色新星"));
    // Two Ok answers are queued for the two boxes the save shows; the second reports that saving
    // is done.
    editor.dialogs.answerMessage(MsgResult::Ok);
    editor.dialogs.answerMessage(MsgResult::Ok);
    w->baocun->click();
    QCOMPARE(editor.dialogs.boxes().size(), 2);
    QCOMPARE(editor.dialogs.boxes().at(1).text, QStringLiteral("保存完毕！"));
    // The member list follows the team box; the character list waits for a refresh.
    QVERIFY(w->ListQiudui->listCount() > 0);
}

QTEST_MAIN(TestLoading)
#include "tst_loading.moc"
