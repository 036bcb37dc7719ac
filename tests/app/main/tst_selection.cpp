/*
 * Runs Main through choosing a character against a GBK database that each test writes into a fake
 * environment before Main loads it. The tests check the team and character lists, the two states
 * of Frame1, the Tip line, the ability labels and the random pick. QtTest calls init before each
 * test, which gives it a fresh FakeEnvironment, DialogRecorder and Main. cleanup deletes Main,
 * then checks that every queued dialog answer was used and that FormRegistry holds no form. A test
 * writes the database, then calls load or shows Main, then drives the lists through setText, pick
 * or mouse clicks. A slot on Xingming's Click records each pick that reached the handler and
 * whether Tip was visible at that moment.
 */
#include "app/ProgramLinks.h"
#include "app/XsTx.h"
#include "app/main/Main.h"
#include "forms/FormRegistry.h"
#include "tests/app/SelectionFixture.h"
#include "tests/support/DialogRecorder.h"
#include "tests/support/FakeEnvironment.h"
#include "tests/support/GbkFile.h"

#include <QAbstractItemView>
#include <QPointer>
#include <QRandomGenerator>
#include <QTest>
#include <memory>

using namespace selectionfixture;

// Choosing a character in Main: the load with the team list, the team and
// character lists from the database, the state of Frame1, the way back to the
// teams, and the random pick.
class TestSelection : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void loadListsTeamsAndAllCharacters();
    void welcomeCount_data();
    void welcomeCount();
    void listsWalkTheWholeRanges();
    void teamMembers_data();
    void teamMembers();
    void readsRemoveEmptyKeys();
    void teamChoiceEmptiesTheRecordLabels();
    void characterChoice();
    void nameGbkCannotDecode_data();
    void nameGbkCannotDecode();
    void positionListByClass_data();
    void positionListByClass();
    void unknownClassKeepsThePositions();
    void prompt_data();
    void prompt();
    void backToTheTeams();
    void belowAfterAbove();
    void randomPickCyclesThenDraws();
    void randomPickNeverDrawsAllCharactersWhenTeamsExist();
    void randomPickDrawsMemberApartFromTeam();
    void randomPickOfTheOrdinaryCharacter();
    void randomPickFromAnEmptyTeam();
    void heightRuleAboveTheScreen();

private:
    // Owned per test; cleanup resets it only after Main is gone and the dialog recorder has been
    // checked.
    std::unique_ptr<FakeEnvironment> m_env;
    std::unique_ptr<DialogRecorder> m_dialogs;
    // A QPointer, so the pointer reads null if Main is destroyed by other means; deleting its null
    // data() in cleanup then does nothing.
    QPointer<Main> m_main;
    // Names whose Xingming_Click ran, in order, and whether Tip was shown then.
    QStringList m_picked;
    QList<bool> m_tipShownAtPick;

    // Each helper below checks with QVERIFY, which returns only from the helper; the calling test
    // goes on but is already marked failed.
    void writeDatabase(const QStringList& lines);
    void loadMain();
    void pick(const QString& name);
    // Returns every item text in list order, whether or not the item is selected.
    QStringList items(DropDownList* list) const;
};

namespace {

// Two teams of three, a team without members, the ordinary character and six
// characters of every kind.
QStringList smallDatabase()
{
    // Each record call gives a name, class and team, then optionally twelve ability values and a
    // recommended position, as 小岳 and 维拉 show. The bare "[空队]" header makes a team section with no
    // member keys. Seven character entries give the welcome count 6.
    return numbered("所有球队", "球队", {{0, "风暴队"}, {1, "烈焰队"}, {2, "空队"}}) +
           numbered("所有角色", "角色",
                    {{0, "普通角色"},
                     {1, "小岳"},
                     {2, "安珀"},
                     {3, "维拉"},
                     {4, "铁牛"},
                     {5, "苏菲"},
                     {6, "雷恩"}}) +
           numbered("风暴队", "角色", {{1, "小岳"}, {2, "安珀"}, {3, "维拉"}}) +
           numbered("烈焰队", "角色", {{1, "铁牛"}, {2, "苏菲"}, {3, "雷恩"}}) + QStringList{"[空队]"} +
           record("普通角色", "可选择", "【无所属球队】") + record("小岳", "C", "风暴队", {}, "C") +
           record("安珀", "F", "风暴队") + record("维拉", "G", "风暴队", {}, "SG") +
           record("铁牛", "C", "烈焰队") + record("苏菲", "G", "烈焰队") + record("雷恩", "F", "烈焰队");
}

} // namespace

void TestSelection::init()
{
    m_env = std::make_unique<FakeEnvironment>();
    m_dialogs = std::make_unique<DialogRecorder>();
    m_picked.clear();
    m_tipShownAtPick.clear();
    m_main = new Main;
    // Connected before any load, so every pick from the first one is recorded, including those
    // Label_SBKK_Click makes in a loop.
    connect(m_main->Frame1->Xingming, &DropDownList::Click, this, [this] {
        m_picked << m_main->Frame1->Xingming->text();
        m_tipShownAtPick << m_main->Frame6->Tip->isVisible();
    });
}

void TestSelection::cleanup()
{
    // Main goes first so its forms leave FormRegistry before the final count. A nonzero
    // pendingAnswers means an answer was queued for a box that never appeared.
    delete m_main.data();
    QCOMPARE(m_dialogs->pendingAnswers(), 0);
    m_dialogs.reset();
    m_env.reset();
    QCOMPARE(FormRegistry::loaded().size(), 0);
}

void TestSelection::writeDatabase(const QStringList& lines)
{
    // Always KVTdata.dat in the fake folder, encoded as GBK; tests that need bytes GBK cannot
    // produce write with writeBytes instead.
    QVERIFY(m_env->folder().writeGbk(QStringLiteral("KVTdata.dat"), lines));
}

void TestSelection::loadMain()
{
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main));
}

void TestSelection::pick(const QString& name)
{
    // setText returns false when the list holds no such item; the failure message then names the
    // missing character.
    QVERIFY2(m_main->Frame1->Xingming->setText(name), qPrintable(name));
}

QStringList TestSelection::items(DropDownList* list) const
{
    QStringList texts;
    for (int i = 0; i < list->listCount(); ++i)
        texts << list->itemText(i);
    return texts;
}

void TestSelection::loadListsTeamsAndAllCharacters()
{
    writeDatabase(smallDatabase());
    // load alone fills the lists and the Tip; showing the window afterwards must keep them and
    // bring up the portrait window.
    m_main->load();
    QCOMPARE(m_main->caption(), QStringLiteral("砚澄 - V2.5"));
    QCOMPARE(m_main->fadeAlpha(), 10);
    loadMain();
    // The all-characters entry always comes after the teams and starts selected, so Xingming
    // starts with every character.
    QCOMPARE(items(m_main->Frame1->Qiudui), (QStringList{"风暴队", "烈焰队", "空队", "【查看所有角色】"}));
    QCOMPARE(m_main->Frame1->Qiudui->text(), QStringLiteral("【查看所有角色】"));
    QCOMPARE(items(m_main->Frame1->Xingming),
             (QStringList{"普通角色", "小岳", "安珀", "维拉", "铁牛", "苏菲", "雷恩"}));
    // The choice of a character is the user's.
    QCOMPARE(m_main->Frame1->Xingming->listIndex(), -1);
    QVERIFY(m_picked.isEmpty());
    // The count is one less than the number of character entries: seven entries give 6.
    QCOMPARE(m_main->Frame6->Tip->caption(),
             QStringLiteral("欢迎使用KVT2012！共有特殊角色6个。请选择一个角色，或者先选择一个球队。"));
    QVERIFY(m_main->Frame6->Timer1->isEnabled());
    QCOMPARE(m_main->focusWidget(), m_main->Frame1->Xingming);
    // Frame1 waits for a team or a character; the panels keep their design state.
    QVERIFY(m_main->Frame1->Qiudui->isVisibleTo(m_main));
    QVERIFY(!m_main->Frame1->Qiudui2->isVisibleTo(m_main));
    QVERIFY(!m_main->Frame1->Label_XXZL->isEnabled());
    QVERIFY(!m_main->Frame2->ZYe->isEnabled());
    // The portrait window came up first, beside Main.
    QVERIFY(m_main->PortraitWindow);
    QVERIFY(m_main->PortraitWindow->isVisible());
    // Order matters: Main registers before the portrait window it opens.
    QCOMPARE(FormRegistry::loaded(), (QList<Form*>{m_main.data(), m_main->PortraitWindow.data()}));
}

void TestSelection::welcomeCount_data()
{
    QTest::addColumn<QStringList>("database");
    QTest::addColumn<bool>("written");
    QTest::addColumn<QString>("tip");

    // Keys 0 to 12 give thirteen entries and the count 12.
    QList<QPair<int, QString>> twelve{{0, "普通角色"}};
    for (int i = 1; i <= 12; ++i)
        twelve.append({i, QStringLiteral("角色%1号").arg(i)});
    QTest::newRow("普通角色 and 12 more")
        << numbered("所有角色", "角色", twelve) << true
        << "欢迎使用KVT2012！共有特殊角色12个。请选择一个角色，或者先选择一个球队。";
    // With no file or an empty one the count comes out as -1, and the only team entry is the
    // all-characters one.
    QTest::newRow("empty database")
        << QStringList{} << true << "欢迎使用KVT2012！共有特殊角色-1个。请选择一个角色，或者先选择一个球队。";
    QTest::newRow("no database") << QStringList{} << false
                                 << "欢迎使用KVT2012！共有特殊角色-1个。请选择一个角色，或者先选择一个球队。";
}

void TestSelection::welcomeCount()
{
    QFETCH(QStringList, database);
    QFETCH(bool, written);
    QFETCH(QString, tip);
    if (written)
        writeDatabase(database);
    m_main->load();
    QCOMPARE(m_main->Frame6->Tip->caption(), tip);
    // A database with no lines leaves the character list empty and the team list with the single
    // all-characters entry.
    if (database.isEmpty()) {
        QCOMPARE(items(m_main->Frame1->Qiudui), QStringList{"【查看所有角色】"});
        QCOMPARE(m_main->Frame1->Xingming->listCount(), 0);
    }
    // Reading creates no database.
    QCOMPARE(m_env->folder().exists(QStringLiteral("KVTdata.dat")), written);
}

void TestSelection::listsWalkTheWholeRanges()
{
    // Gaps are closed up; the first and last index of each range count, the
    // next one does not; the file's line order does not matter, the key's does.
    writeDatabase(numbered("所有球队", "球队", {{21, "界外队"}, {20, "末队"}, {0, "首队"}, {7, "中队"}}) +
                  numbered("所有角色", "角色", {{61, "界外"}, {60, "末位"}, {0, "普通角色"}, {30, "中位"}}) +
                  numbered("中队", "角色", {{0, "零号"}, {6, "六号"}, {5, "五号"}, {1, "一号"}}));
    // Traced: teams are read from keys 0 to 20 (21 is dropped), all characters from 0 to 60 (61
    // dropped), and a team's members from 1 to 5, so 中队's keys 0 and 6 are dropped.
    m_main->load();
    QCOMPARE(items(m_main->Frame1->Qiudui), (QStringList{"首队", "中队", "末队", "【查看所有角色】"}));
    QCOMPARE(items(m_main->Frame1->Xingming), (QStringList{"普通角色", "中位", "末位"}));
    QVERIFY(m_main->Frame1->Qiudui->setText(QStringLiteral("中队")));
    QCOMPARE(items(m_main->Frame1->Xingming), (QStringList{"一号", "五号"}));
    // The count in the Tip is the number of members actually listed (2), not the number of keys in
    // the section (4).
    QCOMPARE(m_main->Frame6->Tip->caption(), QStringLiteral("你选择了“中队”，共有2名成员。请选择一个角色。"));
}

void TestSelection::teamMembers_data()
{
    QTest::addColumn<QString>("team");
    QTest::addColumn<QStringList>("members");
    QTest::addColumn<QString>("tip");
    QTest::newRow("three members") << "风暴队" << QStringList{"小岳", "安珀", "维拉"}
                                   << "你选择了“风暴队”，共有3名成员。请选择一个角色。";
    QTest::newRow("no members") << "空队" << QStringList{} << "你选择了“空队”，共有0名成员。请选择一个角色。";
    // Choosing the all-characters entry again restores the full list and the welcome Tip, with the
    // same count as at load.
    QTest::newRow("back to all characters")
        << "【查看所有角色】" << QStringList{"普通角色", "小岳", "安珀", "维拉", "铁牛", "苏菲", "雷恩"}
        << "欢迎使用KVT2012！共有特殊角色6个。请选择一个角色，或者先选择一个球队。";
}

void TestSelection::teamMembers()
{
    QFETCH(QString, team);
    QFETCH(QStringList, members);
    QFETCH(QString, tip);
    writeDatabase(smallDatabase());
    loadMain();
    // Choosing 烈焰队 first makes each row a switch away from a team with members, so the expected
    // list also shows that the old members are gone.
    QVERIFY(m_main->Frame1->Qiudui->setText(QStringLiteral("烈焰队")));
    QVERIFY(m_main->Frame1->Qiudui->setText(team));
    QCOMPARE(items(m_main->Frame1->Xingming), members);
    QCOMPARE(m_main->Frame1->Xingming->listIndex(), -1);
    QCOMPARE(m_main->Frame6->Tip->caption(), tip);
    QCOMPARE(m_main->focusWidget(), m_main->Frame1->Xingming);
}

void TestSelection::readsRemoveEmptyKeys()
{
    // Empty values appear for keys in each kind of section: team keys, character keys, member keys
    // and record fields. 备注 is left empty in a record too, but nothing reads it.
    writeDatabase(QStringList{"[所有球队]", "球队0=", "球队1=风暴队", "球队2=", "[所有角色]",
                              "角色0=普通角色", "角色1=", "角色2=小岳", "[风暴队]", "角色1=", "角色2=小岳",
                              "[小岳]", "职业=C", "推荐职业=", "球队=风暴队", "特殊=", "跑动=40", "备注="});
    m_main->load();
    QVERIFY(m_main->Frame1->Qiudui->setText(QStringLiteral("风暴队")));
    pick(QStringLiteral("小岳"));
    // Reading 推荐职业 and 特殊 with empty values yields empty record fields, and it also deletes those
    // lines from the file.
    QCOMPARE(m_main->RecordRecommendedPosition, QString());
    QCOMPARE(m_main->RecordSpecial, QString());
    // Every key that was read with an empty value is gone; the key no one
    // reads stays, and nothing else changes.
    QCOMPARE(
        m_env->folder().readBytes(QStringLiteral("KVTdata.dat")),
        GbkFile::lines({"[所有球队]", "球队1=风暴队", "[所有角色]", "角色0=普通角色", "角色2=小岳",
                        "[风暴队]", "角色2=小岳", "[小岳]", "职业=C", "球队=风暴队", "跑动=40", "备注="}));
}

void TestSelection::teamChoiceEmptiesTheRecordLabels()
{
    writeDatabase(smallDatabase());
    loadMain();
    pick(QStringLiteral("安珀"));
    QCOMPARE(m_main->Frame1->Zhiye->caption(), QStringLiteral("F"));
    // Qiudui is hidden once a character is picked, yet setText on it still runs the team handler,
    // which empties the record captions.
    QVERIFY(m_main->Frame1->Qiudui->setText(QStringLiteral("风暴队")));
    QCOMPARE(m_main->Frame1->Xingbie->caption(), QString());
    QCOMPARE(m_main->Frame1->Zhiye->caption(), QString());
    QCOMPARE(m_main->Frame1->Shengao->caption(), QString());
    // The team choice changes neither state of Frame1 nor the loaded record's team label.
    QVERIFY(m_main->Frame1->Qiudui2->isVisibleTo(m_main));
    QCOMPARE(m_main->Frame1->Qiudui2->caption(), QStringLiteral("风暴队"));
}

void TestSelection::characterChoice()
{
    writeDatabase(smallDatabase());
    loadMain();
    // A build under way: values on show, panel ㈢ on show with an enabled list.
    m_main->ShowAbilities();
    m_main->Frame2->setVisible(false);
    m_main->Frame2_3->setVisible(true);
    m_main->Frame2_3->Faxing->addItem(QStringLiteral("不选择"));
    m_main->Frame2_3->Faxing->setEnabled(true);

    pick(QStringLiteral("维拉"));
    QVERIFY(!m_main->Frame1->Qiudui->isVisibleTo(m_main));
    QVERIFY(m_main->Frame1->Qiudui2->isVisibleTo(m_main));
    QCOMPARE(m_main->Frame1->Qiudui2->caption(), QStringLiteral("风暴队"));
    QVERIFY(m_main->Frame1->Label_XXZL->isEnabled());
    QCOMPARE(m_main->Frame1->Xingbie->caption(), QStringLiteral("男"));
    QCOMPARE(m_main->Frame1->Zhiye->caption(), QStringLiteral("G"));
    QCOMPARE(m_main->Frame1->Shengao->caption(), QStringLiteral("可设置"));
    QCOMPARE(m_main->Frame4->Zonghe->caption(), QStringLiteral("240"));
    // ZH holds the sum's distance from its class row; with 240 shown and ↓40 the row for 维拉 sits
    // at 280.
    QCOMPARE(m_main->Frame4->ZH->caption(), QStringLiteral("↓40"));
    // Values written while hidden; the panels back at ㈠ with the lists emptied.
    QVERIFY(!m_main->AbilitiesShown);
    QVERIFY(!m_main->Frame4->Paodong->isVisibleTo(m_main));
    QVERIFY(m_main->Frame2->isVisibleTo(m_main));
    QVERIFY(!m_main->Frame2_3->isVisibleTo(m_main));
    QCOMPARE(m_main->Frame2_3->Faxing->listCount(), 0);
    QVERIFY(!m_main->Frame2_3->Faxing->isEnabled());
    QVERIFY(m_main->Frame2->ZYe->isEnabled());
    // Focus moves to the position list, which is emptied of any selection, so a position is the
    // next choice.
    QCOMPARE(m_main->focusWidget(), m_main->Frame2->ZYe);
    QCOMPARE(m_main->Frame2->ZYe->listIndex(), -1);
}

// Two records whose names hold bytes GBK cannot decode, both listed as
// "罗\uFFFD德" (a lone 0xFF; the unassigned pair A2 A0), beside a record
// "罗德": a pick from the open list loads the record of the name the file
// holds at that place, to the byte, from the list of all characters and from
// a team's. Each record is told apart by its 跑动.
void TestSelection::nameGbkCannotDecode_data()
{
    QTest::addColumn<QString>("team");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("paodong");
    QTest::addColumn<QString>("zhiye");
    const QString all = QStringLiteral("【查看所有角色】");
    QTest::newRow("all characters: a lone byte") << all << 1 << QStringLiteral("18") << QStringLiteral("F");
    QTest::newRow("all characters: an unassigned pair")
        << all << 2 << QStringLiteral("25") << QStringLiteral("C");
    QTest::newRow("all characters: the name that reads")
        << all << 0 << QStringLiteral("30") << QStringLiteral("G");
    QTest::newRow("team: an unassigned pair")
        << QStringLiteral("风暴队") << 0 << QStringLiteral("25") << QStringLiteral("C");
    QTest::newRow("team: a lone byte")
        << QStringLiteral("风暴队") << 2 << QStringLiteral("18") << QStringLiteral("F");
}

void TestSelection::nameGbkCannotDecode()
{
    QFETCH(QString, team);
    QFETCH(int, index);
    QFETCH(QString, paodong);
    QFETCH(QString, zhiye);
    // Turns a UTF-8 literal into its GBK bytes, so the invalid bytes can be spliced between valid
    // characters.
    const auto gbk = [](const char* utf8) { return GbkFile::encode(QString::fromUtf8(utf8)); };
    const QByteArray lone = gbk("罗") + '\xFF' + gbk("德");
    const QByteArray pair = gbk("罗") + "\xA2\xA0" + gbk("德");
    // clang-format off
    const QList<QByteArray> lines{
        gbk("[所有球队]"), gbk("球队0=风暴队"),
        gbk("[所有角色]"), gbk("角色0=罗德"), gbk("角色1=") + lone, gbk("角色2=") + pair,
        gbk("[风暴队]"), gbk("角色1=") + pair, gbk("角色2=罗德"), gbk("角色3=") + lone,
        gbk("[罗德]"), gbk("性别=女"), gbk("职业=G"), gbk("球队=风暴队"), gbk("跑动=30"),
        "[" + lone + "]", gbk("性别=男"), gbk("职业=F"), gbk("球队=风暴队"), gbk("跑动=18"),
        "[" + pair + "]", gbk("性别=女"), gbk("职业=C"), gbk("球队=风暴队"), gbk("跑动=25"),
    };
    // clang-format on
    const QByteArray file = lines.join("\r\n") + "\r\n";
    QVERIFY(m_env->folder().writeBytes(QStringLiteral("KVTdata.dat"), file));
    loadMain();
    QVERIFY(m_main->Frame1->Qiudui->setText(team));
    const QString shown = QStringLiteral("罗\uFFFD德");
    // The two lossy names show the same text, so only the index can tell them apart. In 风暴队 the
    // member keys 1 to 3 hold the pair, 罗德 and the lone byte, in that order.
    QCOMPARE(items(m_main->Frame1->Xingming), team == QStringLiteral("风暴队")
                                                  ? QStringList({shown, QStringLiteral("罗德"), shown})
                                                  : QStringList({QStringLiteral("罗德"), shown, shown}));

    // Picked from the open list as the user does.
    m_main->Frame1->Xingming->showPopup();
    QAbstractItemView* view = m_main->Frame1->Xingming->view();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualRect(view->model()->index(index, 0)).center());
    QCOMPARE(m_picked.size(), 1);
    QCOMPARE(m_main->Frame1->Xingming->listIndex(), index);
    QCOMPARE(m_main->Frame4->Paodong->caption(), paodong);
    QCOMPARE(m_main->Frame1->Zhiye->caption(), zhiye);
    QCOMPARE(m_main->Frame1->Qiudui2->caption(), QStringLiteral("风暴队"));

    // A new position reloads the same record.
    m_main->Frame1->Qiudui2->setCaption(QString());
    QVERIFY(m_main->Frame2->ZYe->setText(m_main->Frame2->ZYe->itemText(0)));
    QCOMPARE(m_main->Frame1->Qiudui2->caption(), QStringLiteral("风暴队"));
    QCOMPARE(m_main->Frame1->Zhiye->caption(), zhiye);
    // Reading changed nothing: every key had a value.
    QCOMPARE(m_env->folder().readBytes(QStringLiteral("KVTdata.dat")), file);
}

void TestSelection::positionListByClass_data()
{
    QTest::addColumn<QString>("recordClass");
    QTest::addColumn<QStringList>("positions");
    QTest::newRow("可选择") << "可选择" << QStringList{"C", "F", "PF", "SF", "G", "SG", "PG"};
    QTest::newRow("C") << "C" << QStringList{"C"};
    QTest::newRow("F") << "F" << QStringList{"F", "PF", "SF"};
    QTest::newRow("G") << "G" << QStringList{"G", "SG", "PG"};
}

void TestSelection::positionListByClass()
{
    QFETCH(QString, recordClass);
    QFETCH(QStringList, positions);
    // 甲 is picked first with class F, so each row also shows that the new class replaces the F
    // list rather than adding to it.
    writeDatabase(numbered("所有角色", "角色", {{0, "甲"}, {1, "乙"}}) + record("甲", "F", "") +
                  record("乙", recordClass, ""));
    m_main->load();
    pick(QStringLiteral("甲"));
    pick(QStringLiteral("乙"));
    QCOMPARE(items(m_main->Frame2->ZYe), positions);
}

void TestSelection::unknownClassKeepsThePositions()
{
    // 甲's class is not one of the four; 乙 has no record at all.
    writeDatabase(numbered("所有角色", "角色", {{0, "普通角色"}, {1, "甲"}, {2, "乙"}, {3, "丙"}}) +
                  record("甲", "SG", "") + record("丙", "G", ""));
    m_main->load();
    pick(QStringLiteral("甲"));
    // A class outside the four empties the position list but leaves it enabled.
    QCOMPARE(m_main->Frame2->ZYe->listCount(), 0);
    QVERIFY(m_main->Frame2->ZYe->isEnabled());
    pick(QStringLiteral("丙"));
    // 乙 has no record at all, so the G list from 丙 stays and the Tip asks for a position.
    pick(QStringLiteral("乙"));
    QCOMPARE(items(m_main->Frame2->ZYe), (QStringList{"G", "SG", "PG"}));
    QVERIFY(m_main->Frame2->ZYe->isEnabled());
    QCOMPARE(m_main->Frame6->Tip->caption(), QStringLiteral("你选择了“乙”，请选择职业。"));
    // Nothing ends: empty captions, 0 in the sum, level marks.
    QCOMPARE(m_main->Frame4->Paodong->caption(), QString());
    // With no values the sum is still written, as 0, while each value and mark stays empty.
    QCOMPARE(m_main->Frame4->Zonghe->caption(), QStringLiteral("0"));
    QCOMPARE(m_main->Frame4->PD->caption(), QString());
}

void TestSelection::prompt_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("tip");
    // Only a record with a 推荐职业 gets this longer Tip, which names the position twice.
    QTest::newRow("recommended position")
        << "维拉"
        << "你选择了特殊角色“维拉”，根据其能力特点，推荐职业：SG（仅供参考）。（点击此处可查看SG角色列表）";
    QTest::newRow("none recommended") << "安珀"
                                      << "你选择了“安珀”，请选择职业。";
}

void TestSelection::prompt()
{
    QFETCH(QString, name);
    QFETCH(QString, tip);
    writeDatabase(smallDatabase());
    m_main->load();
    pick(name);
    QCOMPARE(m_main->Frame6->Tip->caption(), tip);
    // Timer1 is running after each kind of Tip.
    QVERIFY(m_main->Frame6->Timer1->isEnabled());
}

void TestSelection::backToTheTeams()
{
    writeDatabase(smallDatabase());
    loadMain();
    QVERIFY(m_main->Frame1->Qiudui->setText(QStringLiteral("风暴队")));
    pick(QStringLiteral("安珀"));
    m_main->ShowAbilities();
    // Kept so the check below can show that going back leaves the Tip as it was.
    const QString tip = m_main->Frame6->Tip->caption();

    // Qiudui2_Click returns Frame1 to the team list with the team and character still selected,
    // and empties and disables the position list.
    m_main->Qiudui2_Click();
    QVERIFY(m_main->Frame1->Qiudui->isVisibleTo(m_main));
    QVERIFY(!m_main->Frame1->Qiudui2->isVisibleTo(m_main));
    QVERIFY(!m_main->Frame1->Label_XXZL->isEnabled());
    QCOMPARE(m_main->Frame1->Qiudui->text(), QStringLiteral("风暴队"));
    QCOMPARE(items(m_main->Frame1->Xingming), (QStringList{"小岳", "安珀", "维拉"}));
    QCOMPARE(m_main->Frame1->Xingming->text(), QStringLiteral("安珀"));
    QCOMPARE(m_main->Frame2->ZYe->listCount(), 0);
    QVERIFY(!m_main->Frame2->ZYe->isEnabled());
    QVERIFY(!m_main->AbilitiesShown);
    QVERIFY(!m_main->Frame4->Paodong->isVisibleTo(m_main));
    QCOMPARE(m_main->Frame6->Tip->caption(), tip);
}

void TestSelection::belowAfterAbove()
{
    // 小岳 (C) lies 10 above row C's 290, 铁牛 (C) 40 below.
    writeDatabase(
        numbered("所有角色", "角色", {{0, "小岳"}, {1, "铁牛"}}) +
        record("小岳", "C", "", {"10", "20", "50", "20", "10", "40", "40", "10", "10", "10", "40", "40"}) +
        record("铁牛", "C", "", {"10", "20", "40", "20", "10", "40", "40", "10", "10", "10", "40", "00"}));
    m_main->load();
    pick(QStringLiteral("小岳"));
    // 小岳's twelve values sum to 300, which is 10 above row C's 290, so ZH shows ↑10 in red. The
    // third value, 50, is 10 above its reference, so DK also shows ↑10.
    QCOMPARE(m_main->Frame4->Zonghe->caption(), QStringLiteral("300"));
    QCOMPARE(m_main->Frame4->ZH->caption(), QStringLiteral("↑10"));
    QCOMPARE(m_main->Frame4->ZH->foreColor(), QColor(255, 0, 0));
    QCOMPARE(m_main->Frame4->DK->caption(), QStringLiteral("↑10"));
    pick(QStringLiteral("铁牛"));
    // 铁牛 sums to 250, which is 40 below 290. The third value, 40, matches its reference, so DK
    // must lose both the earlier ↑10 and its red colour. The last value, 00, is 40 under, so JT
    // shows ↓40.
    QCOMPARE(m_main->Frame4->Zonghe->caption(), QStringLiteral("250"));
    QCOMPARE(m_main->RecordTotal, QStringLiteral("250"));
    QCOMPARE(m_main->Frame4->ZH->caption(), QStringLiteral("↓40"));
    QCOMPARE(m_main->Frame4->ZH->foreColor(), QColor(0, 128, 128));
    QCOMPARE(m_main->Frame4->DK->caption(), QString());
    QCOMPARE(m_main->Frame4->DK->foreColor(), QColor(0, 0, 0));
    QCOMPARE(m_main->Frame4->JT->caption(), QStringLiteral("↓40"));
}

void TestSelection::randomPickCyclesThenDraws()
{
    writeDatabase(smallDatabase());
    loadMain();
    // Picked from a team: the pick starts from all characters again.
    QVERIFY(m_main->Frame1->Qiudui->setText(QStringLiteral("烈焰队")));
    // reseed sets the program's generator; the local generator with the same seed repeats its two
    // draws, first the team as floor(3r) and then the member as floor(size·r').
    m_env->reseed(7);
    QRandomGenerator expected(7);
    const int team = int(expected.generateDouble() * 3); // of the three teams
    const QStringList members = team == 0   ? QStringList{"小岳", "安珀", "维拉"}
                                : team == 1 ? QStringList{"铁牛", "苏菲", "雷恩"}
                                            : QStringList{};
    // The expected sequence needs a team with members; if the generator ever gives seed 7 another
    // draw, this check fails before anything else.
    QVERIFY2(!members.isEmpty(), "seed 7 must draw a team with members");
    const QString member = members.at(int(expected.generateDouble() * members.size()));
    // One answer for the single box the draw raises; cleanup would fail on an unused one.
    m_dialogs->answerMessage(MsgResult::Ok);

    m_main->Label_SBKK_Click();

    // Every character but the first in turn, then the drawn member.
    QCOMPARE(m_picked, (QStringList{"小岳", "安珀", "维拉", "铁牛", "苏菲", "雷恩", member}));
    QCOMPARE(m_tipShownAtPick, QList<bool>(7, false));
    // The drawn number indexes the team list directly, so the team list's order decides which team
    // a draw means.
    QCOMPARE(m_main->Frame1->Qiudui->text(), m_main->Frame1->Qiudui->itemText(team));
    QCOMPARE(m_main->Frame1->Xingming->text(), member);
    QCOMPARE(m_dialogs->boxes().size(), 1);
    QCOMPARE(m_dialogs->boxes()[0].text,
             QStringLiteral("畅游在WZ里的你无意中遇到了“") + member + QStringLiteral("”！"));
    QCOMPARE(m_dialogs->boxes()[0].title, QStringLiteral("砚澄提示："));
    QCOMPARE(m_dialogs->boxes()[0].style.icon, MsgIcon::Information);
    QCOMPARE(m_dialogs->boxes()[0].style.buttons, MsgButtons::Ok);
    // The message line is back, with the prompt of the member.
    QVERIFY(m_main->Frame6->Tip->isVisible());
    QVERIFY(m_main->Frame6->Tip->caption().contains(member));
    QVERIFY(m_main->Frame6->Timer1->isEnabled());
    QVERIFY(m_main->Frame1->Qiudui2->isVisibleTo(m_main));
}

void TestSelection::randomPickNeverDrawsAllCharactersWhenTeamsExist()
{
    writeDatabase(smallDatabase());
    m_main->load();
    QSet<QString> teams;
    for (quint32 seed = 1; seed <= 30; ++seed) {
        m_env->reseed(seed);
        // A draw of the empty team shows no box.
        QRandomGenerator peek(seed);
        // floor(3r) never reaches 3, the index of the all-characters entry. Draw 2 is 空队, which
        // raises no box, so no answer is queued for it.
        if (int(peek.generateDouble() * 3) != 2)
            m_dialogs->answerMessage(MsgResult::Ok);
        m_main->Label_SBKK_Click();
        QCOMPARE(m_dialogs->pendingAnswers(), 0);
        teams << m_main->Frame1->Qiudui->text();
    }
    // Thirty seeds must reach all three teams and nothing else.
    QCOMPARE(teams, (QSet<QString>{"风暴队", "烈焰队", "空队"}));
}

void TestSelection::randomPickDrawsMemberApartFromTeam()
{
    // Two teams of three and an empty one, so the team is drawn as floor(3r)
    // and the member as floor(3r'). Were r' the team's own number r, each
    // team would always give the same member.
    writeDatabase(smallDatabase());
    m_main->load();
    QMap<QString, QSet<QString>> met;
    for (int i = 0; i < 40; ++i) {
        m_dialogs->answerMessage(MsgResult::Ok);
        m_main->Label_SBKK_Click();
        // An empty name means 空队 was drawn; no box used the queued answer, so the recorder is
        // reset before cleanup counts pending answers.
        if (m_main->Frame1->Xingming->text().isEmpty())
            m_dialogs->reset(); // the empty team: no box
        else
            met[m_main->Frame1->Qiudui->text()] << m_main->Frame1->Xingming->text();
    }
    // Each team must give all three of its members over the forty draws, which a member index tied
    // to the team's own draw would not.
    QCOMPARE(met.value(QStringLiteral("风暴队")), (QSet<QString>{"小岳", "安珀", "维拉"}));
    QCOMPARE(met.value(QStringLiteral("烈焰队")), (QSet<QString>{"铁牛", "苏菲", "雷恩"}));
}

void TestSelection::randomPickOfTheOrdinaryCharacter()
{
    // No team: the team list holds all characters alone, which is drawn.
    writeDatabase(numbered("所有角色", "角色", {{0, "普通角色"}}) +
                  record("普通角色", "可选择", "【无所属球队】"));
    loadMain();
    m_dialogs->answerMessage(MsgResult::Ok);
    m_main->Label_SBKK_Click();
    // The cycle starts at index 1, so the list's only entry is picked just once, by the draw.
    QCOMPARE(m_picked, QStringList{"普通角色"}); // the cycle leaves the first out
    QCOMPARE(m_dialogs->boxes().size(), 1);
    QCOMPARE(m_dialogs->boxes()[0].text, QStringLiteral("WZ里人海茫茫，这一带怎么全都是普通货色？"));
    QCOMPARE(m_dialogs->boxes()[0].title, QStringLiteral("砚澄提示："));
    QCOMPARE(m_dialogs->boxes()[0].style.icon, MsgIcon::Exclamation);
    QVERIFY(m_main->Frame6->Tip->isVisible());
    QCOMPARE(m_main->Frame6->Tip->caption(), QStringLiteral("你选择了“普通角色”，请选择职业。"));
}

void TestSelection::randomPickFromAnEmptyTeam()
{
    writeDatabase(numbered("所有球队", "球队", {{0, "空队"}}) +
                  numbered("所有角色", "角色", {{0, "普通角色"}, {1, "小岳"}}) + QStringList{"[空队]"} +
                  record("小岳", "C", "风暴队"));
    loadMain();
    // No answer is queued: a draw of the only team, which is empty, raises no box.
    m_main->Label_SBKK_Click();
    // No one to meet: no box, back to choosing a team with the drawn team chosen.
    QCOMPARE(m_dialogs->boxes().size(), 0);
    // The cycle still ran over the character list before the draw; 小岳 is the only entry after
    // index 0.
    QCOMPARE(m_picked, QStringList{"小岳"});
    QCOMPARE(m_main->Frame1->Qiudui->text(), QStringLiteral("空队"));
    QVERIFY(m_main->Frame1->Qiudui->isVisibleTo(m_main));
    QVERIFY(!m_main->Frame1->Qiudui2->isVisibleTo(m_main));
    QVERIFY(!m_main->Frame1->Label_XXZL->isEnabled());
    QCOMPARE(m_main->Frame2->ZYe->listCount(), 0);
    QVERIFY(!m_main->Frame2->ZYe->isEnabled());
    QVERIFY(m_main->Frame6->Tip->isVisible());
    // The ending is the same as choosing the empty team by hand.
    QCOMPARE(m_main->Frame6->Tip->caption(), QStringLiteral("你选择了“空队”，共有0名成员。请选择一个角色。"));
}

void TestSelection::heightRuleAboveTheScreen()
{
    m_main->load();
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main));
    const int height = m_main->outerHeightTwips();
    // The starting height must differ from 7200, or the last check could pass without the rule
    // ever running.
    QVERIFY(height != 7200);
    // On screen: a change of state leaves the height alone.
    m_main->setWindowState(Qt::WindowMinimized);
    m_main->setWindowState(Qt::WindowNoState);
    QCOMPARE(m_main->outerHeightTwips(), height);

    // Moves the window's top 600 twips above the screen; the height rule acts only on the
    // following restore to normal state.
    m_main->moveTwips(m_main->leftTwips(), -600);
    m_main->setWindowState(Qt::WindowMinimized);
    QCOMPARE(m_main->outerHeightTwips(), height); // a minimised window is not sized
    m_main->setWindowState(Qt::WindowNoState);
    QCOMPARE(m_main->outerHeightTwips(), 7200);
}

QTEST_MAIN(TestSelection)
#include "tst_selection.moc"
