#include "app/Main.h"
#include "app/Program.h"
#include "app/XsTx.h"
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
    std::unique_ptr<FakeEnvironment> env;
    std::unique_ptr<DialogRecorder> dialogs;
    QPointer<Main> main;
    // Names whose Xingming_Click ran, in order, and whether Tip was shown then.
    QStringList picked;
    QList<bool> tipShownAtPick;

    void writeDatabase(const QStringList& lines);
    void loadMain();
    void pick(const QString& name);
    QStringList items(DropDownList* list) const;
};

namespace {

// Two teams of three, a team without members, the ordinary character and six
// characters of every kind.
QStringList smallDatabase()
{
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
    env = std::make_unique<FakeEnvironment>();
    dialogs = std::make_unique<DialogRecorder>();
    picked.clear();
    tipShownAtPick.clear();
    main = new Main;
    connect(main->Xingming, &DropDownList::Click, this, [this] {
        picked << main->Xingming->text();
        tipShownAtPick << main->Tip->isVisible();
    });
}

void TestSelection::cleanup()
{
    delete main.data();
    QCOMPARE(dialogs->pendingAnswers(), 0);
    dialogs.reset();
    env.reset();
    QCOMPARE(FormRegistry::loaded().size(), 0);
}

void TestSelection::writeDatabase(const QStringList& lines)
{
    QVERIFY(env->folder().writeGbk(QStringLiteral("KVTdata.dat"), lines));
}

void TestSelection::loadMain()
{
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main));
}

void TestSelection::pick(const QString& name)
{
    QVERIFY2(main->Xingming->setText(name), qPrintable(name));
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
    main->load();
    QCOMPARE(main->caption(), QStringLiteral("砚澄 - V2.5"));
    QCOMPARE(main->fadeAlpha(), 10);
    loadMain();
    QCOMPARE(items(main->Qiudui), (QStringList{"风暴队", "烈焰队", "空队", "【查看所有角色】"}));
    QCOMPARE(main->Qiudui->text(), QStringLiteral("【查看所有角色】"));
    QCOMPARE(items(main->Xingming),
             (QStringList{"普通角色", "小岳", "安珀", "维拉", "铁牛", "苏菲", "雷恩"}));
    // The choice of a character is the user's.
    QCOMPARE(main->Xingming->listIndex(), -1);
    QVERIFY(picked.isEmpty());
    QCOMPARE(main->Tip->caption(),
             QStringLiteral("欢迎使用KVT2012！共有特殊角色6个。请选择一个角色，或者先选择一个球队。"));
    QVERIFY(main->Timer1->isEnabled());
    QCOMPARE(main->focusWidget(), main->Xingming);
    // Frame1 waits for a team or a character; the panels keep their design state.
    QVERIFY(main->Qiudui->isVisibleTo(main));
    QVERIFY(!main->Qiudui2->isVisibleTo(main));
    QVERIFY(!main->Label_XXZL->isEnabled());
    QVERIFY(!main->ZYe->isEnabled());
    // The portrait window came up first, beside Main.
    QVERIFY(main->PortraitWindow);
    QVERIFY(main->PortraitWindow->isVisible());
    QCOMPARE(FormRegistry::loaded(), (QList<Form*>{main.data(), main->PortraitWindow.data()}));
}

void TestSelection::welcomeCount_data()
{
    QTest::addColumn<QStringList>("database");
    QTest::addColumn<bool>("written");
    QTest::addColumn<QString>("tip");

    QList<QPair<int, QString>> twelve{{0, "普通角色"}};
    for (int i = 1; i <= 12; ++i)
        twelve.append({i, QStringLiteral("角色%1号").arg(i)});
    QTest::newRow("普通角色 and 12 more")
        << numbered("所有角色", "角色", twelve) << true
        << "欢迎使用KVT2012！共有特殊角色12个。请选择一个角色，或者先选择一个球队。";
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
    main->load();
    QCOMPARE(main->Tip->caption(), tip);
    if (database.isEmpty()) {
        QCOMPARE(items(main->Qiudui), QStringList{"【查看所有角色】"});
        QCOMPARE(main->Xingming->listCount(), 0);
    }
    // Reading creates no database.
    QCOMPARE(env->folder().exists(QStringLiteral("KVTdata.dat")), written);
}

void TestSelection::listsWalkTheWholeRanges()
{
    // Gaps are closed up; the first and last index of each range count, the
    // next one does not; the file's line order does not matter, the key's does.
    writeDatabase(numbered("所有球队", "球队", {{21, "界外队"}, {20, "末队"}, {0, "首队"}, {7, "中队"}}) +
                  numbered("所有角色", "角色", {{61, "界外"}, {60, "末位"}, {0, "普通角色"}, {30, "中位"}}) +
                  numbered("中队", "角色", {{0, "零号"}, {6, "六号"}, {5, "五号"}, {1, "一号"}}));
    main->load();
    QCOMPARE(items(main->Qiudui), (QStringList{"首队", "中队", "末队", "【查看所有角色】"}));
    QCOMPARE(items(main->Xingming), (QStringList{"普通角色", "中位", "末位"}));
    QVERIFY(main->Qiudui->setText(QStringLiteral("中队")));
    QCOMPARE(items(main->Xingming), (QStringList{"一号", "五号"}));
    QCOMPARE(main->Tip->caption(), QStringLiteral("你选择了“中队”，共有2名成员。请选择一个角色。"));
}

void TestSelection::teamMembers_data()
{
    QTest::addColumn<QString>("team");
    QTest::addColumn<QStringList>("members");
    QTest::addColumn<QString>("tip");
    QTest::newRow("three members") << "风暴队" << QStringList{"小岳", "安珀", "维拉"}
                                   << "你选择了“风暴队”，共有3名成员。请选择一个角色。";
    QTest::newRow("no members") << "空队" << QStringList{} << "你选择了“空队”，共有0名成员。请选择一个角色。";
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
    QVERIFY(main->Qiudui->setText(QStringLiteral("烈焰队")));
    QVERIFY(main->Qiudui->setText(team));
    QCOMPARE(items(main->Xingming), members);
    QCOMPARE(main->Xingming->listIndex(), -1);
    QCOMPARE(main->Tip->caption(), tip);
    QCOMPARE(main->focusWidget(), main->Xingming);
}

void TestSelection::readsRemoveEmptyKeys()
{
    writeDatabase(QStringList{"[所有球队]", "球队0=", "球队1=风暴队", "球队2=", "[所有角色]",
                              "角色0=普通角色", "角色1=", "角色2=小岳", "[风暴队]", "角色1=", "角色2=小岳",
                              "[小岳]", "职业=C", "推荐职业=", "球队=风暴队", "特殊=", "跑动=40", "备注="});
    main->load();
    QVERIFY(main->Qiudui->setText(QStringLiteral("风暴队")));
    pick(QStringLiteral("小岳"));
    QCOMPARE(main->RecordRecommendedPosition, QString());
    QCOMPARE(main->RecordSpecial, QString());
    // Every key that was read with an empty value is gone; the key no one
    // reads stays, and nothing else changes.
    QCOMPARE(
        env->folder().readBytes(QStringLiteral("KVTdata.dat")),
        GbkFile::lines({"[所有球队]", "球队1=风暴队", "[所有角色]", "角色0=普通角色", "角色2=小岳",
                        "[风暴队]", "角色2=小岳", "[小岳]", "职业=C", "球队=风暴队", "跑动=40", "备注="}));
}

void TestSelection::teamChoiceEmptiesTheRecordLabels()
{
    writeDatabase(smallDatabase());
    loadMain();
    pick(QStringLiteral("安珀"));
    QCOMPARE(main->Zhiye->caption(), QStringLiteral("F"));
    QVERIFY(main->Qiudui->setText(QStringLiteral("风暴队")));
    QCOMPARE(main->Xingbie->caption(), QString());
    QCOMPARE(main->Zhiye->caption(), QString());
    QCOMPARE(main->Shengao->caption(), QString());
    // The team choice changes neither state of Frame1 nor the loaded record's team label.
    QVERIFY(main->Qiudui2->isVisibleTo(main));
    QCOMPARE(main->Qiudui2->caption(), QStringLiteral("风暴队"));
}

void TestSelection::characterChoice()
{
    writeDatabase(smallDatabase());
    loadMain();
    // A build under way: values on show, panel ㈢ on show with an enabled list.
    main->ShowAbilities();
    main->Frame2->setVisible(false);
    main->Frame2_3->setVisible(true);
    main->Faxing->addItem(QStringLiteral("不选择"));
    main->Faxing->setEnabled(true);

    pick(QStringLiteral("维拉"));
    QVERIFY(!main->Qiudui->isVisibleTo(main));
    QVERIFY(main->Qiudui2->isVisibleTo(main));
    QCOMPARE(main->Qiudui2->caption(), QStringLiteral("风暴队"));
    QVERIFY(main->Label_XXZL->isEnabled());
    QCOMPARE(main->Xingbie->caption(), QStringLiteral("男"));
    QCOMPARE(main->Zhiye->caption(), QStringLiteral("G"));
    QCOMPARE(main->Shengao->caption(), QStringLiteral("可设置"));
    QCOMPARE(main->Zonghe->caption(), QStringLiteral("240"));
    QCOMPARE(main->ZH->caption(), QStringLiteral("↓40"));
    // Values written while hidden; the panels back at ㈠ with the lists emptied.
    QVERIFY(!main->AbilitiesShown);
    QVERIFY(!main->Paodong->isVisibleTo(main));
    QVERIFY(main->Frame2->isVisibleTo(main));
    QVERIFY(!main->Frame2_3->isVisibleTo(main));
    QCOMPARE(main->Faxing->listCount(), 0);
    QVERIFY(!main->Faxing->isEnabled());
    QVERIFY(main->ZYe->isEnabled());
    QCOMPARE(main->focusWidget(), main->ZYe);
    QCOMPARE(main->ZYe->listIndex(), -1);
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
    QVERIFY(env->folder().writeBytes(QStringLiteral("KVTdata.dat"), file));
    loadMain();
    QVERIFY(main->Qiudui->setText(team));
    const QString shown = QStringLiteral("罗\uFFFD德");
    QCOMPARE(items(main->Xingming), team == QStringLiteral("风暴队")
                                        ? QStringList({shown, QStringLiteral("罗德"), shown})
                                        : QStringList({QStringLiteral("罗德"), shown, shown}));

    // Picked from the open list as the user does.
    main->Xingming->showPopup();
    QAbstractItemView* view = main->Xingming->view();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualRect(view->model()->index(index, 0)).center());
    QCOMPARE(picked.size(), 1);
    QCOMPARE(main->Xingming->listIndex(), index);
    QCOMPARE(main->Paodong->caption(), paodong);
    QCOMPARE(main->Zhiye->caption(), zhiye);
    QCOMPARE(main->Qiudui2->caption(), QStringLiteral("风暴队"));

    // A new position reloads the same record.
    main->Qiudui2->setCaption(QString());
    QVERIFY(main->ZYe->setText(main->ZYe->itemText(0)));
    QCOMPARE(main->Qiudui2->caption(), QStringLiteral("风暴队"));
    QCOMPARE(main->Zhiye->caption(), zhiye);
    // Reading changed nothing: every key had a value.
    QCOMPARE(env->folder().readBytes(QStringLiteral("KVTdata.dat")), file);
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
    writeDatabase(numbered("所有角色", "角色", {{0, "甲"}, {1, "乙"}}) + record("甲", "F", "") +
                  record("乙", recordClass, ""));
    main->load();
    pick(QStringLiteral("甲"));
    pick(QStringLiteral("乙"));
    QCOMPARE(items(main->ZYe), positions);
}

void TestSelection::unknownClassKeepsThePositions()
{
    // 甲's class is not one of the four; 乙 has no record at all.
    writeDatabase(numbered("所有角色", "角色", {{0, "普通角色"}, {1, "甲"}, {2, "乙"}, {3, "丙"}}) +
                  record("甲", "SG", "") + record("丙", "G", ""));
    main->load();
    pick(QStringLiteral("甲"));
    QCOMPARE(main->ZYe->listCount(), 0);
    QVERIFY(main->ZYe->isEnabled());
    pick(QStringLiteral("丙"));
    pick(QStringLiteral("乙"));
    QCOMPARE(items(main->ZYe), (QStringList{"G", "SG", "PG"}));
    QVERIFY(main->ZYe->isEnabled());
    QCOMPARE(main->Tip->caption(), QStringLiteral("你选择了“乙”，请选择职业。"));
    // Nothing ends: empty captions, 0 in the sum, level marks.
    QCOMPARE(main->Paodong->caption(), QString());
    QCOMPARE(main->Zonghe->caption(), QStringLiteral("0"));
    QCOMPARE(main->PD->caption(), QString());
}

void TestSelection::prompt_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("tip");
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
    main->load();
    pick(name);
    QCOMPARE(main->Tip->caption(), tip);
    QVERIFY(main->Timer1->isEnabled());
}

void TestSelection::backToTheTeams()
{
    writeDatabase(smallDatabase());
    loadMain();
    QVERIFY(main->Qiudui->setText(QStringLiteral("风暴队")));
    pick(QStringLiteral("安珀"));
    main->ShowAbilities();
    const QString tip = main->Tip->caption();

    main->Qiudui2_Click();
    QVERIFY(main->Qiudui->isVisibleTo(main));
    QVERIFY(!main->Qiudui2->isVisibleTo(main));
    QVERIFY(!main->Label_XXZL->isEnabled());
    QCOMPARE(main->Qiudui->text(), QStringLiteral("风暴队"));
    QCOMPARE(items(main->Xingming), (QStringList{"小岳", "安珀", "维拉"}));
    QCOMPARE(main->Xingming->text(), QStringLiteral("安珀"));
    QCOMPARE(main->ZYe->listCount(), 0);
    QVERIFY(!main->ZYe->isEnabled());
    QVERIFY(!main->AbilitiesShown);
    QVERIFY(!main->Paodong->isVisibleTo(main));
    QCOMPARE(main->Tip->caption(), tip);
}

void TestSelection::belowAfterAbove()
{
    // 小岳 (C) lies 10 above row C's 290, 铁牛 (C) 40 below.
    writeDatabase(
        numbered("所有角色", "角色", {{0, "小岳"}, {1, "铁牛"}}) +
        record("小岳", "C", "", {"10", "20", "50", "20", "10", "40", "40", "10", "10", "10", "40", "40"}) +
        record("铁牛", "C", "", {"10", "20", "40", "20", "10", "40", "40", "10", "10", "10", "40", "00"}));
    main->load();
    pick(QStringLiteral("小岳"));
    QCOMPARE(main->Zonghe->caption(), QStringLiteral("300"));
    QCOMPARE(main->ZH->caption(), QStringLiteral("↑10"));
    QCOMPARE(main->ZH->foreColor(), QColor(255, 0, 0));
    QCOMPARE(main->DK->caption(), QStringLiteral("↑10"));
    pick(QStringLiteral("铁牛"));
    QCOMPARE(main->Zonghe->caption(), QStringLiteral("250"));
    QCOMPARE(main->RecordTotal, QStringLiteral("250"));
    QCOMPARE(main->ZH->caption(), QStringLiteral("↓40"));
    QCOMPARE(main->ZH->foreColor(), QColor(0, 128, 128));
    QCOMPARE(main->DK->caption(), QString());
    QCOMPARE(main->DK->foreColor(), QColor(0, 0, 0));
    QCOMPARE(main->JT->caption(), QStringLiteral("↓40"));
}

void TestSelection::randomPickCyclesThenDraws()
{
    writeDatabase(smallDatabase());
    loadMain();
    // Picked from a team: the pick starts from all characters again.
    QVERIFY(main->Qiudui->setText(QStringLiteral("烈焰队")));
    env->reseed(7);
    QRandomGenerator expected(7);
    const int team = int(expected.generateDouble() * 3); // of the three teams
    const QStringList members = team == 0   ? QStringList{"小岳", "安珀", "维拉"}
                                : team == 1 ? QStringList{"铁牛", "苏菲", "雷恩"}
                                            : QStringList{};
    QVERIFY2(!members.isEmpty(), "seed 7 must draw a team with members");
    const QString member = members.at(int(expected.generateDouble() * members.size()));
    dialogs->answerMessage(MsgResult::Ok);

    main->Label_SBKK_Click();

    // Every character but the first in turn, then the drawn member.
    QCOMPARE(picked, (QStringList{"小岳", "安珀", "维拉", "铁牛", "苏菲", "雷恩", member}));
    QCOMPARE(tipShownAtPick, QList<bool>(7, false));
    QCOMPARE(main->Qiudui->text(), main->Qiudui->itemText(team));
    QCOMPARE(main->Xingming->text(), member);
    QCOMPARE(dialogs->boxes().size(), 1);
    QCOMPARE(dialogs->boxes()[0].text,
             QStringLiteral("畅游在WZ里的你无意中遇到了“") + member + QStringLiteral("”！"));
    QCOMPARE(dialogs->boxes()[0].title, QStringLiteral("砚澄提示："));
    QCOMPARE(dialogs->boxes()[0].style.icon, MsgIcon::Information);
    QCOMPARE(dialogs->boxes()[0].style.buttons, MsgButtons::Ok);
    // The message line is back, with the prompt of the member.
    QVERIFY(main->Tip->isVisible());
    QVERIFY(main->Tip->caption().contains(member));
    QVERIFY(main->Timer1->isEnabled());
    QVERIFY(main->Qiudui2->isVisibleTo(main));
}

void TestSelection::randomPickNeverDrawsAllCharactersWhenTeamsExist()
{
    writeDatabase(smallDatabase());
    main->load();
    QSet<QString> teams;
    for (quint32 seed = 1; seed <= 30; ++seed) {
        env->reseed(seed);
        // A draw of the empty team shows no box.
        QRandomGenerator peek(seed);
        if (int(peek.generateDouble() * 3) != 2)
            dialogs->answerMessage(MsgResult::Ok);
        main->Label_SBKK_Click();
        QCOMPARE(dialogs->pendingAnswers(), 0);
        teams << main->Qiudui->text();
    }
    QCOMPARE(teams, (QSet<QString>{"风暴队", "烈焰队", "空队"}));
}

void TestSelection::randomPickDrawsMemberApartFromTeam()
{
    // Two teams of three and an empty one, so the team is drawn as floor(3r)
    // and the member as floor(3r'). Were r' the team's own number r, each
    // team would always give the same member.
    writeDatabase(smallDatabase());
    main->load();
    QMap<QString, QSet<QString>> met;
    for (int i = 0; i < 40; ++i) {
        dialogs->answerMessage(MsgResult::Ok);
        main->Label_SBKK_Click();
        if (main->Xingming->text().isEmpty())
            dialogs->reset(); // the empty team: no box
        else
            met[main->Qiudui->text()] << main->Xingming->text();
    }
    QCOMPARE(met.value(QStringLiteral("风暴队")), (QSet<QString>{"小岳", "安珀", "维拉"}));
    QCOMPARE(met.value(QStringLiteral("烈焰队")), (QSet<QString>{"铁牛", "苏菲", "雷恩"}));
}

void TestSelection::randomPickOfTheOrdinaryCharacter()
{
    // No team: the team list holds all characters alone, which is drawn.
    writeDatabase(numbered("所有角色", "角色", {{0, "普通角色"}}) +
                  record("普通角色", "可选择", "【无所属球队】"));
    loadMain();
    dialogs->answerMessage(MsgResult::Ok);
    main->Label_SBKK_Click();
    QCOMPARE(picked, QStringList{"普通角色"}); // the cycle leaves the first out
    QCOMPARE(dialogs->boxes().size(), 1);
    QCOMPARE(dialogs->boxes()[0].text, QStringLiteral("WZ里人海茫茫，这一带怎么全都是普通货色？"));
    QCOMPARE(dialogs->boxes()[0].title, QStringLiteral("砚澄提示："));
    QCOMPARE(dialogs->boxes()[0].style.icon, MsgIcon::Exclamation);
    QVERIFY(main->Tip->isVisible());
    QCOMPARE(main->Tip->caption(), QStringLiteral("你选择了“普通角色”，请选择职业。"));
}

void TestSelection::randomPickFromAnEmptyTeam()
{
    writeDatabase(numbered("所有球队", "球队", {{0, "空队"}}) +
                  numbered("所有角色", "角色", {{0, "普通角色"}, {1, "小岳"}}) + QStringList{"[空队]"} +
                  record("小岳", "C", "风暴队"));
    loadMain();
    main->Label_SBKK_Click();
    // No one to meet: no box, back to choosing a team with the drawn team chosen.
    QCOMPARE(dialogs->boxes().size(), 0);
    QCOMPARE(picked, QStringList{"小岳"});
    QCOMPARE(main->Qiudui->text(), QStringLiteral("空队"));
    QVERIFY(main->Qiudui->isVisibleTo(main));
    QVERIFY(!main->Qiudui2->isVisibleTo(main));
    QVERIFY(!main->Label_XXZL->isEnabled());
    QCOMPARE(main->ZYe->listCount(), 0);
    QVERIFY(!main->ZYe->isEnabled());
    QVERIFY(main->Tip->isVisible());
    QCOMPARE(main->Tip->caption(), QStringLiteral("你选择了“空队”，共有0名成员。请选择一个角色。"));
}

void TestSelection::heightRuleAboveTheScreen()
{
    main->load();
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    const int height = main->outerHeightTwips();
    QVERIFY(height != 7200);
    // On screen: a change of state leaves the height alone.
    main->setWindowState(Qt::WindowMinimized);
    main->setWindowState(Qt::WindowNoState);
    QCOMPARE(main->outerHeightTwips(), height);

    main->moveTwips(main->leftTwips(), -600);
    main->setWindowState(Qt::WindowMinimized);
    QCOMPARE(main->outerHeightTwips(), height); // a minimised window is not sized
    main->setWindowState(Qt::WindowNoState);
    QCOMPARE(main->outerHeightTwips(), 7200);
}

QTEST_MAIN(TestSelection)
#include "tst_selection.moc"
