/*
 * Drives the JNzs skills window end to end through a real Main. Each test writes a GBK database
 * into a fake folder, shows Main, opens the window by clicking Main's link, then clicks options,
 * list items and the link strip, checking captions, colours, twip positions and the bytes left in
 * the file. The fixture's ProgramLinks holds the hooks both windows install, the position link
 * that outlives a window, and a browser hook that only records addresses. init builds fresh links,
 * environment and dialog recorder before every test function and data row, and cleanup fails the
 * test if a window stayed loaded or a queued message answer went unused. The slide is driven by
 * calling the timer's tick directly, not by waiting out its interval.
 */
#include "app/ProgramLinks.h"
#include "app/main/Main.h"
#include "app/tools/JNzs.h"
#include "forms/Colors.h"
#include "forms/FormRegistry.h"
#include "forms/Frame.h"
#include "forms/Label.h"
#include "forms/LayoutTable.h"
#include "forms/Line.h"
#include "forms/ListBox.h"
#include "forms/OptionButton.h"
#include "forms/Timer.h"
#include "forms/Twips.h"
#include "tests/app/SelectionFixture.h"
#include "tests/support/DialogRecorder.h"
#include "tests/support/FakeEnvironment.h"
#include "tests/support/GbkFile.h"
#include "tests/support/OffscreenWarnings.h"
#include "tests/support/Pointer.h"
#include "tests/support/TextFit.h"

#include <QPointer>
#include <QTest>
#include <memory>

using namespace selectionfixture;

namespace {

// The database file the window reads; every test writes it through the fake environment's folder.
const QString Database = QStringLiteral("KVTdata.dat");
// Text of the box shown when the link strip is clicked without a usable address; tests compare
// recorded boxes against it and the title below.
const QString Message = QStringLiteral("数据库未完善！请检查更新数据库！");
const QString MessageTitle = QStringLiteral("提示信息：");

// Main's characters, one of each class.
QStringList characters()
{
    // The index section numbers the four characters 0 to 3, and each record gives a class: 可选择 for
    // the any-class character and C, F or G for the others, which preselection maps to positions.
    return numbered("所有角色", "角色", {{0, "普通角色"}, {1, "中锋甲"}, {2, "前锋乙"}, {3, "后卫丙"}}) +
           record("普通角色", "可选择", "【无所属球队】") + record("中锋甲", "C", "【无所属球队】") +
           record("前锋乙", "F", "【无所属球队】", {}, "SF") +
           record("后卫丙", "G", "【无所属球队】", {}, "PG");
}

// One skill per position and an empty key 技能9, whose line goes when the
// position's step reads it: the lines that are gone tell the steps that ran.
QStringList fivePositions()
{
    // Sections come in the order C, PF, SF, SG, PG.
    QStringList lines;
    // Each position adds exactly four lines, so section k starts at index 4k: mid(0, 4) is the C
    // section alone and mid(8, 4) is SF alone. The empty key sits two lines below its header,
    // which is where preselection looks for it.
    for (const char* position : {"C", "PF", "SF", "SG", "PG"})
        lines << QStringLiteral("[%1]").arg(QLatin1String(position))
              << QStringLiteral("技能1=%1技能").arg(QLatin1String(position)) << QStringLiteral("技能9=")
              << QStringLiteral("链接=http://bbs.kvt2012.net/thread-%1.html").arg(QLatin1String(position));
    return lines;
}

// The position PF with gaps, a name under two keys, an empty key, keys at
// both ends of the range and one beyond it, the link among the lists; details
// with a missing key and an empty one; a listed move without a section.
const QStringList PfLines = {
    QStringLiteral("[PF]"),
    QStringLiteral("技能1=强力篮板"),
    QStringLiteral("花式动作1=单手暴扣"),
    QStringLiteral("技能2=勾手"),
    QStringLiteral("链接=http://bbs.kvt2012.net/thread-161-1-1.html"),
    QStringLiteral("技能4=强力篮板"),
    QStringLiteral("技能5="),
    QStringLiteral("花式动作3=后仰中投"),
    QStringLiteral("花式动作35=无影脚"),
    QStringLiteral("技能36=界外技能"),
    QStringLiteral("[强力篮板]"),
    QStringLiteral("必备指数=★★★★★"),
    QStringLiteral("类型=技能"),
    QStringLiteral("职业=PF/C"),
    QStringLiteral("等级=6级"),
    QStringLiteral("价格=6600 SP"),
    QStringLiteral("触发条件=篮板球落点附近"),
    QStringLiteral("其他说明=受篮板能力影响"),
    QStringLiteral("[勾手]"),
    QStringLiteral("必备指数=★★☆☆☆"),
    QStringLiteral("类型=技能"),
    QStringLiteral("职业=PF"),
    QStringLiteral("等级=3级"),
    QStringLiteral("其他说明="),
    QStringLiteral("[单手暴扣]"),
    QStringLiteral("必备指数=★★★☆☆"),
    QStringLiteral("类型=花式动作"),
    QStringLiteral("职业=PF/SF"),
    QStringLiteral("等级=10级"),
    QStringLiteral("价格=8800 SP"),
    QStringLiteral("触发条件=篮下空切接球"),
    QStringLiteral("其他说明=对抗高时更稳定"),
    QStringLiteral("[后仰中投]"),
    QStringLiteral("必备指数=★★★★☆"),
    QStringLiteral("类型=花式动作"),
    QStringLiteral("职业=SF/SG"),
    QStringLiteral("等级=14级"),
    QStringLiteral("价格=9600 SP"),
    QStringLiteral("触发条件=背身持球中距离"),
    QStringLiteral("其他说明=受中投能力影响"),
};

// Removes only the first matching line. The list comes in by value, so the caller's list is left
// as it was.
QStringList without(QStringList lines, const QString& line)
{
    lines.removeOne(line);
    return lines;
}

// Item texts in row order; an empty box gives an empty list.
QStringList items(const ListBox* list)
{
    QStringList texts;
    for (int i = 0; i < list->listCount(); ++i)
        texts << list->itemText(i);
    return texts;
}

// Option and label text colour, read from the WindowText role.
QColor textColour(const QWidget* widget)
{
    return widget->palette().color(QPalette::WindowText);
}

// A list's background, read from the Base role, which the position step recolours.
QColor listColour(const ListBox* list)
{
    return list->palette().color(QPalette::Base);
}

} // namespace

// The skills reference through the real windows: opened by Main's link over
// a real Main, driven by clicks on its options, lists and link.
class TestSkills : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void design();
    void textsShowWhole_data();
    void textsShowWhole();
    void openingWithNoCharacter();
    void preselection_data();
    void preselection();
    void positionStep();
    void anotherPosition();
    void keysChooseAPosition();
    void missingDatabaseOrSection_data();
    void missingDatabaseOrSection();
    void details_data();
    void details();
    void detailsByKeyboard();
    void slideOverItsWholeCourse();
    void link_data();
    void link();
    void linkWhileSlidingAndAfter();
    void openWindowIsOnlyActivated();
    void closingRestoresMain_data();
    void closingRestoresMain();
    void positionLinkSurvivesAReopen();
    void shutdownUnloadsIt();

private:
    // Each test is a run of its own, with the run's links.
    std::unique_ptr<ProgramLinks> m_links;
    // Fake environment whose folder holds the database file for one test.
    std::unique_ptr<FakeEnvironment> m_env;
    // Message boxes are answered from answers queued before the click that raises them; cleanup
    // counts any left unused.
    std::unique_ptr<DialogRecorder> m_dialogs;
    // Addresses handed to the OpenInBrowser hook, in call order.
    QStringList m_opened;
    // Becomes null if Main is deleted, so cleanup only touches a Main that still exists.
    QPointer<Main> m_main;

    void writeDatabase(const QStringList& lines);
    // Raw bytes, so a comparison also catches a changed encoding or line ending, not just changed
    // lines.
    QByteArray database() const { return m_env->folder().readBytes(Database); }
    void showMain();
    // Main's link 技能助手, clicked.
    JNzs* openSkills();
    // Sets Main's character and position fields, as a build in Main would have them before the
    // window opens.
    void choose(const QString& character, const QString& position);
    // Clicks one row of a list the way a user does, through the viewport.
    void clickItem(ListBox* list, int row);
};

void TestSkills::initTestCase()
{
    OffscreenWarnings::silence();
}

void TestSkills::init()
{
    // Fresh links for each test. OpenInBrowser is assigned after both windows have installed their
    // hooks, so the recording lambda is the one in place whatever the installs set.
    m_links = std::make_unique<ProgramLinks>();
    Main::installProgramHooks(*m_links);
    JNzs::installProgramHooks(*m_links);
    m_links->OpenInBrowser = [this](const QString& address) { m_opened << address; };
    m_env = std::make_unique<FakeEnvironment>();
    m_dialogs = std::make_unique<DialogRecorder>();
    m_opened.clear();
}

void TestSkills::cleanup()
{
    // Main refuses to close before its fade-out; the test ends it at once.
    if (m_main)
        m_main->FadeOutDone = true;
    // Unloading only schedules deletion; flushing DeferredDelete destroys the windows before the
    // registry is checked.
    FormRegistry::unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Read before the recorder is destroyed. Both checks run only after every reset, because a
    // failing QCOMPARE returns at once and would otherwise skip the teardown.
    const int unanswered = m_dialogs->pendingAnswers();
    m_dialogs.reset();
    m_env.reset();
    m_links.reset();
    QCOMPARE(FormRegistry::loaded().size(), 0);
    QCOMPARE(unanswered, 0);
}

void TestSkills::writeDatabase(const QStringList& lines)
{
    // A failed QVERIFY here only returns from this helper; the failure is still reported, but the
    // calling test goes on.
    QVERIFY(m_env->folder().writeGbk(Database, lines));
}

void TestSkills::showMain()
{
    // ShowMain shows the program's main window, and MainWindow hands it back; the cast gives tests
    // its frames.
    m_links->ShowMain();
    m_main = qobject_cast<Main*>(m_links->MainWindow());
    QVERIFY(m_main);
    QVERIFY(QTest::qWaitForWindowExposed(m_main));
}

JNzs* TestSkills::openSkills()
{
    // Clicks 技能助手 in Main's third frame; the window comes from JNzs::loadedInstance, so clicking
    // while one is open yields that same instance.
    Pointer::click(m_main->Frame3->L_JNzs);
    JNzs* window = JNzs::loadedInstance();
    // Null when no window loaded or it never got exposed, so the caller's QVERIFY(window) catches
    // both.
    if (window && !QTest::qWaitForWindowExposed(window))
        return nullptr;
    return window;
}

void TestSkills::choose(const QString& character, const QString& position)
{
    // An empty text leaves that field alone, so a row can set a character without a position; a
    // false setText fails with the text printed.
    if (!character.isEmpty())
        QVERIFY2(m_main->Frame1->Xingming->setText(character), qPrintable(character));
    if (!position.isEmpty())
        QVERIFY2(m_main->Frame2->ZYe->setText(position), qPrintable(position));
}

void TestSkills::clickItem(ListBox* list, int row)
{
    // Clicks the centre of the row's rectangle in viewport coordinates, where the list takes mouse
    // input.
    Pointer::click(list->viewport(), Qt::LeftButton, list->visualItemRect(list->item(row)).center());
}

void TestSkills::design()
{
    writeDatabase(characters());
    showMain();
    JNzs* window = openSkills();
    QVERIFY(window);
    // The layout table must have been applied to the window and report no problems before any
    // single property is checked.
    QVERIFY(LayoutTable::appliedTo(window));
    QCOMPARE(LayoutTable::problemsOf(window), QStringList());

    QCOMPARE(window->caption(), QStringLiteral("技能助手 - KVT2012"));
    QCOMPARE(window->borderStyle(), Form::BorderStyle::FixedSingle);
    // 8910 x 5985 twips: 30 more than designed for the link strip, a line of
    // the window font.
    QCOMPARE(window->size(), QSize(594, 399));
    QCOMPARE(window->backColor(), Colors::rgb(51, 153, 255));

    QCOMPARE(window->Frame_ZY->caption(), QStringLiteral("职业"));
    QCOMPARE(window->Frame_JN->caption(), QStringLiteral("技能"));
    QCOMPARE(window->Frame_DZ->caption(), QStringLiteral("花式动作"));
    QCOMPARE(window->Frame_JS->caption(), QStringLiteral("技能/花式动作 介绍"));
    const QStringList options = {"中锋（C）", "大前锋（PF）", "小前锋（SF）", "得分后卫（SG）",
                                 "组织后卫（PG）"};
    // PositionOptions runs C, PF, SF, SG, PG, matching the captions; as designed none is chosen
    // and all are grey, plain 10.5 point.
    for (int i = 0; i < 5; ++i) {
        OptionButton* option = window->PositionOptions.at(static_cast<std::size_t>(i));
        QCOMPARE(option->caption(), options.at(i));
        QVERIFY(!option->value());
        QCOMPARE(textColour(option), Colors::rgb(64, 64, 64));
        QCOMPARE(option->font().pointSizeF(), 10.5);
        QVERIFY(!option->font().bold());
    }
    // Both lists start empty on pale green with blue text; the green returns after a reopen.
    for (ListBox* list : {window->Skill, window->Jiqiao}) {
        QCOMPARE(list->listCount(), 0);
        QCOMPARE(listColour(list), Colors::rgb(204, 232, 207));
        QCOMPARE(list->palette().color(QPalette::Text), Colors::rgb(0, 0, 255));
    }
    QCOMPARE(window->Jieshao->backColor(), Colors::rgb(255, 255, 255));
    QVERIFY(!window->Jieshao->border());

    const QStringList captions = {"必备指数：", "类型：",     "职业：",    "等级：",
                                  "价格：",     "触发条件：", "其他说明："};
    const QList<Label*> captionLabels = {window->Label1, window->Label2, window->Label3, window->Label4,
                                         window->Label5, window->Label6, window->Label7};
    // Only the first five captions are checked against the value to their right; DetailLabels[i]
    // is the value beside caption i.
    for (int i = 0; i < captionLabels.size(); ++i) {
        QCOMPARE(captionLabels.at(i)->caption(), captions.at(i));
        QVERIFY(captionLabels.at(i)->fontBold());
        // Each caption ends before its value begins.
        if (i < 5)
            QVERIFY(Twips::left(captionLabels.at(i)) + Twips::width(captionLabels.at(i)) <=
                    Twips::left(window->DetailLabels.at(static_cast<std::size_t>(i))));
    }
    QCOMPARE(window->Mingcheng->caption(), QStringLiteral("未选中技能或花式动作"));
    QVERIFY(window->Mingcheng->fontBold());
    QCOMPARE(window->Mingcheng->alignment(), Qt::AlignHCenter);
    QCOMPARE(window->BiBeiZhiShu->caption(), QStringLiteral("☆☆☆☆☆"));
    for (Label* value : window->DetailLabels)
        QVERIFY(!value->fontBold());
    // Line1 runs level at 800 twips.
    QCOMPARE(window->Line1->y1(), 800);
    QCOMPARE(window->Line1->y2(), 800);
    QCOMPARE(window->Line1->color(), Colors::rgb(224, 224, 224));

    QCOMPARE(window->Label8->caption(), QStringLiteral("★★★★★必须装 ★★★★☆最好装 ★★★☆☆娱乐装 "
                                                       "★★☆☆☆随便装 ★☆☆☆☆可不装 ☆☆☆☆☆不能装"));
    QCOMPARE(window->Label8->fontSize(), 7.5);
    QCOMPARE(window->Label8->alignment(), Qt::AlignHCenter);

    QCOMPARE(window->Ztt->caption(), QStringLiteral("技能交流"));
    QCOMPARE(window->Ztt->foreColor(), Colors::rgb(255, 0, 0));
    QVERIFY(window->Ztt->fontBold());
    QVERIFY(window->Ztt->autoSize());
    QCOMPARE(window->Frame1->backColor(), Colors::rgb(51, 153, 255));
    // 35 ms between slide steps, and off until a position is chosen.
    QCOMPARE(window->Timer1->interval(), 35);
    QVERIFY(!window->Timer1->isEnabled());
}

// Every text shows whole in the fonts installed here: as opened, and with a
// position's skill on show and its link strip slid to its place.
void TestSkills::textsShowWhole_data()
{
    QTest::addColumn<QString>("position");
    QTest::newRow("as designed") << QString();
    QTest::newRow("a skill of PF") << QStringLiteral("PF");
}

void TestSkills::textsShowWhole()
{
    QFETCH(QString, position);
    writeDatabase(characters() + PfLines);
    showMain();
    JNzs* window = openSkills();
    QVERIFY(window);
    if (!position.isEmpty()) {
        // An option's object name is its position code, so findChild finds the option for the row.
        Pointer::click(window->findChild<OptionButton*>(position));
        clickItem(window->Skill, 0);
        QCOMPARE(window->Mingcheng->caption(), QStringLiteral("强力篮板"));
        // Ticks until tick reports the timer stopped, at most 1000 times, so a slide that never
        // ends stops the loop and the next check fails.
        for (int i = 0; i < 1000 && window->Timer1->tick(); ++i) {
        }
        QVERIFY(!window->Timer1->isEnabled());
    }
    QVERIFY(TextFit::showsTextsWhole(window));
}

// No character in Main: nothing chosen, no lists, the strip at the window's
// left edge as designed, and the link has no address in a first opening.
void TestSkills::openingWithNoCharacter()
{
    writeDatabase(characters() + fivePositions());
    const QByteArray before = database();
    showMain();
    JNzs* window = openSkills();
    QVERIFY(window);
    // Opening the window minimises Main.
    QVERIFY(m_main->windowState().testFlag(Qt::WindowMinimized));
    for (OptionButton* option : window->PositionOptions)
        QVERIFY(!option->value());
    QCOMPARE(window->Skill->listCount(), 0);
    QCOMPARE(window->Jiqiao->listCount(), 0);
    QCOMPARE(window->Frame_JN->caption(), QStringLiteral("技能"));
    QCOMPARE(Twips::left(window->Frame1), 0);
    QCOMPARE(window->Ztt->caption(), QStringLiteral("技能交流"));
    QVERIFY(!window->Timer1->isEnabled());
    // Opening only reads the database; its bytes are unchanged.
    QCOMPARE(database(), before);

    // Queued before the click because the box is answered as it appears.
    m_dialogs->answerMessage(MsgResult::Ok);
    Pointer::click(window->Ztt);
    QCOMPARE(m_dialogs->boxes().size(), 1);
    QCOMPARE(m_dialogs->boxes().at(0).text, Message);
    QCOMPARE(m_dialogs->boxes().at(0).title, MessageTitle);
    QCOMPARE(m_dialogs->boxes().at(0).style.icon, MsgIcon::Information);
    QCOMPARE(m_dialogs->boxes().at(0).style.buttons, MsgButtons::Ok);
    // With no address nothing reaches the browser hook.
    QCOMPARE(m_opened, QStringList());
}

// The character and position of Main's build, the position shown, and the
// positions whose step ran (their empty key is gone).
void TestSkills::preselection_data()
{
    QTest::addColumn<QString>("character");
    QTest::addColumn<QString>("position");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("stepsRun");
    const auto row = [](const char* name, const char* character, const char* position, const char* shown,
                        const QStringList& steps) {
        QTest::newRow(name) << QString::fromUtf8(character) << QString::fromUtf8(position)
                            << QString::fromUtf8(shown) << steps;
    };
    // Worked row: class F with position SF runs the PF step and then the SF step, so both sections
    // lose 技能9= while only SF ends chosen; the any-class character with C, F or G shows nothing
    // and runs no step.
    row("no character", "", "", "", {});
    row("class C", "中锋甲", "", "C", {"C"});
    row("class C, position C", "中锋甲", "C", "C", {"C"});
    row("class F, no position", "前锋乙", "", "PF", {"PF"});
    row("class F, position F", "前锋乙", "F", "PF", {"PF"});
    row("class F, position PF", "前锋乙", "PF", "PF", {"PF"});
    row("class F, position SF: both steps", "前锋乙", "SF", "SF", {"PF", "SF"});
    row("class G, no position", "后卫丙", "", "SG", {"SG"});
    row("class G, position G", "后卫丙", "G", "SG", {"SG"});
    row("class G, position SG", "后卫丙", "SG", "SG", {"SG"});
    row("class G, position PG: both steps", "后卫丙", "PG", "PG", {"SG", "PG"});
    row("any class, no position", "普通角色", "", "", {});
    row("any class, C", "普通角色", "C", "", {});
    row("any class, F", "普通角色", "F", "", {});
    row("any class, G", "普通角色", "G", "", {});
    row("any class, PF", "普通角色", "PF", "PF", {"PF"});
    row("any class, SF", "普通角色", "SF", "SF", {"SF"});
    row("any class, SG", "普通角色", "SG", "SG", {"SG"});
    row("any class, PG", "普通角色", "PG", "PG", {"PG"});
}

void TestSkills::preselection()
{
    QFETCH(QString, character);
    QFETCH(QString, position);
    QFETCH(QString, shown);
    QFETCH(QStringList, stepsRun);
    writeDatabase(characters() + fivePositions());
    showMain();
    choose(character, position);
    // Taken after Main's fields are set but before opening, so only the window's own reads and
    // writes count.
    const QByteArray before = database();

    JNzs* window = openSkills();
    QVERIFY(window);
    QVERIFY(m_main->windowState().testFlag(Qt::WindowMinimized));
    QStringList chosen;
    for (OptionButton* option : window->PositionOptions)
        if (option->value())
            chosen << option->objectName();
    QCOMPARE(chosen, shown.isEmpty() ? QStringList() : QStringList{shown});
    if (!shown.isEmpty()) {
        QCOMPARE(items(window->Skill), QStringList{shown + QStringLiteral("技能")});
        QVERIFY(window->Ztt->caption().contains(QLatin1Char('[') + shown + QLatin1Char(']')));
    }

    // The expected file is the old one with, for each step that ran, the empty key two lines under
    // its header removed; indexOf runs per step, so earlier removals never shift a later index.
    QStringList expected = GbkFile::decode(before).split(QStringLiteral("\r\n"));
    for (const QString& step : stepsRun) {
        const int section = expected.indexOf(QLatin1Char('[') + step + QLatin1Char(']'));
        QVERIFY(section >= 0);
        QCOMPARE(expected.at(section + 2), QStringLiteral("技能9="));
        expected.removeAt(section + 2);
    }
    QCOMPARE(GbkFile::decode(database()).split(QStringLiteral("\r\n")), expected);
}

// One position step on a list with gaps, duplicates, an empty key and a
// listed move without a section: the file loses only the empty key.
void TestSkills::positionStep()
{
    writeDatabase(characters() + PfLines);
    showMain();
    JNzs* window = openSkills();
    QVERIFY(window);

    Pointer::click(window->PF);
    QVERIFY(window->PF->value());
    // Key 4 repeats 强力篮板, so it is listed twice in key order; the empty 技能5 is skipped and 技能36
    // lies beyond the range. Moves 1, 3 and 35 all list, 无影脚 although it has no section.
    QCOMPARE(items(window->Skill), QStringList({"强力篮板", "勾手", "强力篮板"}));
    QCOMPARE(items(window->Jiqiao), QStringList({"单手暴扣", "后仰中投", "无影脚"}));
    QCOMPARE(window->Frame_JN->caption(), QStringLiteral("技能（共计3个）"));
    QCOMPARE(window->Frame_DZ->caption(), QStringLiteral("花式动作（共计3个）"));
    // Choosing a position selects no item, so the details stay at their defaults.
    QCOMPARE(window->Skill->listIndex(), -1);
    QCOMPARE(window->Mingcheng->caption(), QStringLiteral("未选中技能或花式动作"));
    QCOMPARE(window->BiBeiZhiShu->caption(), QStringLiteral("☆☆☆☆☆"));
    for (OptionButton* option : window->PositionOptions)
        QCOMPARE(textColour(option), option == window->PF ? Colors::rgb(0, 0, 0) : Colors::rgb(64, 64, 64));
    // The PF colour covers both lists and the description frame.
    const QColor pf = Colors::rgb(189, 77, 255);
    QCOMPARE(listColour(window->Skill), pf);
    QCOMPARE(listColour(window->Jiqiao), pf);
    QCOMPARE(window->Jieshao->backColor(), pf);
    QCOMPARE(window->Ztt->caption(), QStringLiteral("点击此处可进行“大前锋[PF]技能与动作”的交流探讨！"));
    // The strip starts the slide at 5580 with Ztt at its left edge and the same width as Ztt's
    // caption.
    QCOMPARE(Twips::left(window->Frame1), 5580);
    QCOMPARE(Twips::width(window->Frame1), Twips::width(window->Ztt));
    QCOMPARE(Twips::left(window->Ztt), 0);
    QVERIFY(window->Timer1->isRunning());
    // The 链接 line is found even among the skill keys.
    QCOMPARE(m_links->PositionLink, QStringLiteral("http://bbs.kvt2012.net/thread-161-1-1.html"));

    // Byte-exact: the same lines minus 技能5= alone; 勾手's empty 其他说明 stays because its details were
    // not shown.
    QCOMPARE(database(), GbkFile::lines(characters() + without(PfLines, QStringLiteral("技能5="))));
}

// Another position: details cleared, new colours, the slide from the start.
void TestSkills::anotherPosition()
{
    // Only the C section is appended, one skill and no moves.
    writeDatabase(characters() + PfLines + fivePositions().mid(0, 4));
    showMain();
    JNzs* window = openSkills();
    QVERIFY(window);
    Pointer::click(window->PF);
    clickItem(window->Skill, 0);
    QCOMPARE(window->Mingcheng->caption(), QStringLiteral("强力篮板"));
    // 50 ticks leave the strip mid-slide, so finding it at 5580 after choosing C shows the slide
    // starts over.
    for (int i = 0; i < 50; ++i)
        window->Timer1->tick();

    Pointer::click(window->C);
    QVERIFY(window->C->value());
    QVERIFY(!window->PF->value());
    QCOMPARE(items(window->Skill), QStringList{"C技能"});
    QCOMPARE(items(window->Jiqiao), QStringList());
    QCOMPARE(window->Frame_JN->caption(), QStringLiteral("技能（共计1个）"));
    QCOMPARE(window->Frame_DZ->caption(), QStringLiteral("花式动作（共计0个）"));
    QCOMPARE(window->Mingcheng->caption(), QStringLiteral("未选中技能或花式动作"));
    QCOMPARE(window->BiBeiZhiShu->caption(), QStringLiteral("☆☆☆☆☆"));
    // Starts at 1: index 0 holds the stars, which go back to ☆☆☆☆☆ rather than empty.
    for (std::size_t i = 1; i < window->DetailLabels.size(); ++i)
        QCOMPARE(window->DetailLabels.at(i)->caption(), QString());
    for (OptionButton* option : window->PositionOptions)
        QCOMPARE(textColour(option), option == window->C ? Colors::rgb(0, 0, 0) : Colors::rgb(64, 64, 64));
    // C's colour replaces PF's on the lists and description.
    QCOMPARE(listColour(window->Skill), Colors::rgb(255, 100, 35));
    QCOMPARE(window->Jieshao->backColor(), Colors::rgb(255, 100, 35));
    QCOMPARE(window->Ztt->caption(), QStringLiteral("点击此处可进行“中锋[C]技能与动作”的交流探讨！"));
    QCOMPARE(Twips::left(window->Frame1), 5580);
    QCOMPARE(Twips::width(window->Frame1), Twips::width(window->Ztt));
    QVERIFY(window->Timer1->isRunning());
    QCOMPARE(m_links->PositionLink, QStringLiteral("http://bbs.kvt2012.net/thread-C.html"));
}

// Space on the focused option and an arrow key to the next one choose as a
// click does.
void TestSkills::keysChooseAPosition()
{
    writeDatabase(characters() + fivePositions());
    showMain();
    JNzs* window = openSkills();
    QVERIFY(window);
    // The window must be active for focus and keys to reach the option.
    window->activateWindow();
    window->C->setFocus();
    QTest::keyClick(window->C, Qt::Key_Space);
    QVERIFY(window->C->value());
    QCOMPARE(items(window->Skill), QStringList{"C技能"});
    // Right from C moves to the next option, PF, and chooses it, running PF's step as a click
    // would.
    QTest::keyClick(window->C, Qt::Key_Right);
    QVERIFY(window->PF->value());
    QCOMPARE(items(window->Skill), QStringList{"PF技能"});
    QCOMPARE(window->Ztt->caption(), QStringLiteral("点击此处可进行“大前锋[PF]技能与动作”的交流探讨！"));
}

void TestSkills::missingDatabaseOrSection_data()
{
    QTest::addColumn<bool>("fileExists");
    QTest::newRow("no database") << false;
    QTest::newRow("no section for the position") << true;
}

// Empty lists with their zero counts, no link, and no file or section made.
void TestSkills::missingDatabaseOrSection()
{
    QFETCH(bool, fileExists);
    showMain();
    // The section case writes only PfLines: there is no SG section and no characters.
    if (fileExists)
        writeDatabase(PfLines);
    const QByteArray before = database();
    JNzs* window = openSkills();
    QVERIFY(window);
    // Preset so the check below proves the SG step clears it.
    m_links->PositionLink = QStringLiteral("http://bbs.kvt2012.net/thread-1.html");

    Pointer::click(window->SG);
    QVERIFY(window->SG->value());
    QCOMPARE(window->Skill->listCount(), 0);
    QCOMPARE(window->Jiqiao->listCount(), 0);
    QCOMPARE(window->Frame_JN->caption(), QStringLiteral("技能（共计0个）"));
    QCOMPARE(window->Frame_DZ->caption(), QStringLiteral("花式动作（共计0个）"));
    QCOMPARE(m_links->PositionLink, QString());
    // A missing file stays missing; the step creates nothing.
    QCOMPARE(m_env->folder().exists(Database), fileExists);
    QCOMPARE(database(), before);

    // With the link cleared the strip shows the message instead of opening anything.
    m_dialogs->answerMessage(MsgResult::Ok);
    Pointer::click(window->Ztt);
    QCOMPARE(m_dialogs->boxes().size(), 1);
    QCOMPARE(m_dialogs->boxes().at(0).text, Message);
    QCOMPARE(m_opened, QStringList());
}

void TestSkills::details_data()
{
    QTest::addColumn<bool>("moves");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("goneLine");
    QTest::newRow("skill with every key")
        << false << 0 << QStringList{"强力篮板", "★★★★★",   "技能",           "PF/C",
                                     "6级",      "6600 SP", "篮板球落点附近", "受篮板能力影响"}
        << QString();
    // 勾手 has no 价格 and an empty 其他说明: both show empty, but only the empty line leaves the file;
    // the missing key is not written.
    QTest::newRow("skill with a missing key and an empty one")
        << false << 1 << QStringList{"勾手", "★★☆☆☆", "技能", "PF", "3级", "", "", ""}
        << QStringLiteral("其他说明=");
    // Row 2 is the second 强力篮板 under key 4; it shows the same section as row 0.
    QTest::newRow("the same name listed again")
        << false << 2 << QStringList{"强力篮板", "★★★★★",   "技能",           "PF/C",
                                     "6级",      "6600 SP", "篮板球落点附近", "受篮板能力影响"}
        << QString();
    QTest::newRow("move") << true << 1
                          << QStringList{"后仰中投", "★★★★☆",   "花式动作",       "SF/SG",
                                         "14级",     "9600 SP", "背身持球中距离", "受中投能力影响"}
                          << QString();
    // With no section every value is empty, stars included, unlike a position change, which resets
    // the stars to ☆☆☆☆☆.
    QTest::newRow("move without a section: empty stars too")
        << true << 2 << QStringList{"无影脚", "", "", "", "", "", "", ""} << QString();
}

// A click shows the name and the seven keys of its own section, as read; the
// other list keeps its selection; only an empty key leaves the file.
void TestSkills::details()
{
    QFETCH(bool, moves);
    QFETCH(int, row);
    QFETCH(QStringList, shown);
    QFETCH(QString, goneLine);
    writeDatabase(characters() + PfLines);
    showMain();
    JNzs* window = openSkills();
    QVERIFY(window);
    Pointer::click(window->PF);
    ListBox* list = moves ? window->Jiqiao : window->Skill;
    ListBox* other = moves ? window->Skill : window->Jiqiao;
    // Selecting row 0 of the other list first shows that a click in one list keeps the other's
    // selection; that row's section has every key, so it removes no line.
    clickItem(other, 0);
    // Taken after the position step and that click, so only the tested click's writes are
    // compared.
    const QByteArray before = database();

    clickItem(list, row);
    QCOMPARE(list->listIndex(), row);
    QCOMPARE(other->listIndex(), 0);
    QStringList values{window->Mingcheng->caption()};
    for (Label* value : window->DetailLabels)
        values << value->caption();
    QCOMPARE(values, shown);
    QStringList expected = GbkFile::decode(before).split(QStringLiteral("\r\n"));
    if (!goneLine.isEmpty())
        QVERIFY(expected.removeOne(goneLine));
    QCOMPARE(GbkFile::decode(database()).split(QStringLiteral("\r\n")), expected);
}

// The keys pick another item as a click does.
void TestSkills::detailsByKeyboard()
{
    writeDatabase(characters() + PfLines);
    showMain();
    JNzs* window = openSkills();
    QVERIFY(window);
    Pointer::click(window->PF);
    clickItem(window->Jiqiao, 0);
    QCOMPARE(window->Mingcheng->caption(), QStringLiteral("单手暴扣"));
    // Down moves the selection to row 1 and its details replace the first item's.
    QTest::keyClick(window->Jiqiao, Qt::Key_Down);
    QCOMPARE(window->Mingcheng->caption(), QStringLiteral("后仰中投"));
    QCOMPARE(window->Leixing->caption(), QStringLiteral("花式动作"));
}

// Every tick 15 twips further left, 364 ticks from 5580 exactly onto 120,
// then the timer is off; the strip keeps its width and Ztt its place.
void TestSkills::slideOverItsWholeCourse()
{
    writeDatabase(characters() + PfLines);
    showMain();
    JNzs* window = openSkills();
    QVERIFY(window);
    Pointer::click(window->PF);
    const int width = Twips::width(window->Frame1);
    QList<int> lefts;
    // The bound of 1000 ends a slide that never stops; the loop records the strip's left edge
    // after each step that kept the timer running.
    while (window->Timer1->tick() && lefts.size() < 1000)
        lefts << Twips::left(window->Frame1);
    // 5580 − 15 × 364 = 120, so the last step lands exactly on 120.
    QCOMPARE(lefts.size(), 364);
    for (int i = 0; i < lefts.size(); ++i)
        QCOMPARE(lefts.at(i), 5580 - 15 * (i + 1));
    // The strip ends level with the 技能 frame's left edge.
    QCOMPARE(lefts.last(), Twips::left(window->Frame_JN));
    QVERIFY(!window->Timer1->isEnabled());
    QCOMPARE(Twips::width(window->Frame1), width);
    QCOMPARE(Twips::left(window->Ztt), 0);
    QCOMPARE(Twips::top(window->Frame1), 5700);

    // Choosing the same position again by a click runs the step again.
    Pointer::click(window->PF);
    // Clicking the option already chosen puts the strip back at 5580 and restarts the timer.
    QCOMPARE(Twips::left(window->Frame1), 5580);
    QVERIFY(window->Timer1->isRunning());
}

void TestSkills::link_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("openedAddress"); // empty: the message instead
    QTest::newRow("web page") << "http://bbs.kvt2012.net/thread-161-1-1.html"
                              << "http://bbs.kvt2012.net/thread-161-1-1.html";
    QTest::newRow("secure web page") << "https://bbs.kvt2012.net/forum-2-1.html"
                                     << "https://bbs.kvt2012.net/forum-2-1.html";
    QTest::newRow("host without a scheme") << "bbs.kvt2012.net/thread-5-1-1.html"
                                           << "http://bbs.kvt2012.net/thread-5-1-1.html";
    // This row and the three after it expect no address opened and the message shown: only http or
    // https with a host opens.
    QTest::newRow("script") << "javascript:alert(document.cookie)"
                            << "";
    QTest::newRow("local file") << "file:///etc/passwd"
                                << "";
    QTest::newRow("other scheme") << "ftp://bbs.kvt2012.net/a"
                                  << "";
    QTest::newRow("no host") << "http://"
                             << "";
}

// A link is opened in the built-in browser only when it is a web page;
// anything else reads as a database without its link.
void TestSkills::link()
{
    QFETCH(QString, link);
    QFETCH(QString, openedAddress);
    // An SF section holding just one skill and the row's link.
    writeDatabase(characters() + QStringList{"[SF]", "技能1=突破上篮", "链接=" + link});
    showMain();
    JNzs* window = openSkills();
    QVERIFY(window);
    Pointer::click(window->SF);
    // The link is stored as written; it is judged only when the strip is clicked.
    QCOMPARE(m_links->PositionLink, link);
    // An answer is queued only when the message is expected, since cleanup fails on an answer left
    // unused.
    if (openedAddress.isEmpty())
        m_dialogs->answerMessage(MsgResult::Ok);
    Pointer::click(window->Ztt);
    if (openedAddress.isEmpty()) {
        QCOMPARE(m_opened, QStringList());
        QCOMPARE(m_dialogs->boxes().size(), 1);
        QCOMPARE(m_dialogs->boxes().at(0).text, Message);
        QCOMPARE(m_dialogs->boxes().at(0).title, MessageTitle);
    } else {
        QCOMPARE(m_opened, QStringList{openedAddress});
        QCOMPARE(m_dialogs->boxes().size(), 0);
    }
}

void TestSkills::linkWhileSlidingAndAfter()
{
    writeDatabase(characters() + fivePositions());
    showMain();
    JNzs* window = openSkills();
    QVERIFY(window);
    Pointer::click(window->SG);
    // 100 ticks leave the strip mid-slide, where the first click lands.
    for (int i = 0; i < 100; ++i)
        window->Timer1->tick();
    Pointer::click(window->Ztt);
    // Runs the slide to its end before the second click.
    while (window->Timer1->tick()) {
    }
    Pointer::click(window->Ztt);
    // The same address is opened during the slide and after it.
    QCOMPARE(m_opened, QStringList(2, QStringLiteral("http://bbs.kvt2012.net/thread-SG.html")));
}

// The link of an open window activates it again: no new window, no new
// preselection, nothing of it changed.
void TestSkills::openWindowIsOnlyActivated()
{
    // mid(8, 4) appends only the SF section.
    writeDatabase(characters() + PfLines + fivePositions().mid(8, 4));
    showMain();
    // Class F preselects PF; the test then chooses SF and selects its skill, so any new
    // preselection would show.
    choose(QStringLiteral("前锋乙"), QString());
    JNzs* window = openSkills();
    QVERIFY(window);
    QVERIFY(window->PF->value());
    Pointer::click(window->SF);
    clickItem(window->Skill, 0);
    // Main is set back to normal before its link is clicked a second time.
    m_main->setWindowState(Qt::WindowNoState);

    QCOMPARE(openSkills(), window);
    QVERIFY(window->SF->value());
    QCOMPARE(window->Mingcheng->caption(), QStringLiteral("SF技能"));
    // The registry holds this window exactly once.
    QCOMPARE(FormRegistry::loaded().count(window), 1);
}

void TestSkills::closingRestoresMain_data()
{
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("close box") << true;
    QTest::newRow("unload") << false;
}

void TestSkills::closingRestoresMain()
{
    QFETCH(bool, closeBox);
    writeDatabase(characters());
    showMain();
    JNzs* window = openSkills();
    QVERIFY(window);
    QVERIFY(m_main->windowState().testFlag(Qt::WindowMinimized));
    // Both the close box and an unload must report success.
    if (closeBox)
        QVERIFY(window->close());
    else
        QVERIFY(window->unload());
    // Either way the instance is gone and Main is restored but stays loaded.
    QVERIFY(!JNzs::loadedInstance());
    QVERIFY(!m_main->windowState().testFlag(Qt::WindowMinimized));
    QVERIFY(m_main->isLoaded());
}

// Closed and opened again with no character in Main: a window as designed,
// Main minimised again, and the link still leads to the position shown last.
void TestSkills::positionLinkSurvivesAReopen()
{
    writeDatabase(characters() + fivePositions());
    showMain();
    JNzs* window = openSkills();
    QVERIFY(window);
    Pointer::click(window->PG);
    // Closing restores Main from minimised.
    QVERIFY(window->close());
    QVERIFY(!m_main->windowState().testFlag(Qt::WindowMinimized));
    // Destroys the closed window, so opening again builds a new one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    JNzs* again = openSkills();
    QVERIFY(again);
    QVERIFY(m_main->windowState().testFlag(Qt::WindowMinimized));
    for (OptionButton* option : again->PositionOptions) {
        QVERIFY(!option->value());
        QCOMPARE(textColour(option), Colors::rgb(64, 64, 64));
    }
    QCOMPARE(again->Skill->listCount(), 0);
    QCOMPARE(listColour(again->Skill), Colors::rgb(204, 232, 207));
    QCOMPARE(again->Frame_JN->caption(), QStringLiteral("技能"));
    QCOMPARE(again->Ztt->caption(), QStringLiteral("技能交流"));
    // The new window is as designed, strip back at 0.
    QCOMPARE(Twips::left(again->Frame1), 0);

    // No option is chosen, yet the link opens PG's address kept in the links, and no message
    // appears.
    Pointer::click(again->Ztt);
    QCOMPARE(m_opened, QStringList{"http://bbs.kvt2012.net/thread-PG.html"});
    QCOMPARE(m_dialogs->boxes().size(), 0);
}

// Main's end of the program unloads every window, this one before Main,
// whose state its unload sets back to normal.
void TestSkills::shutdownUnloadsIt()
{
    writeDatabase(characters());
    showMain();
    // A QPointer, so it turns null rather than dangling once the unload deletes the window.
    QPointer<JNzs> window = openSkills();
    QVERIFY(window);
    QVERIFY(m_main->windowState().testFlag(Qt::WindowMinimized));
    // Set first so UnloadAllForms can go through to Main itself.
    m_main->FadeOutDone = true;
    m_main->UnloadAllForms();
    QVERIFY(!JNzs::loadedInstance());
    QVERIFY(!m_main->isLoaded());
    // Unloading this window set Main back from minimised even as Main went down.
    QVERIFY(!m_main->windowState().testFlag(Qt::WindowMinimized));
}

// Builds the test application and runs every slot, with init and cleanup around each test function
// and data row.
QTEST_MAIN(TestSkills)
#include "tst_skills.moc"
