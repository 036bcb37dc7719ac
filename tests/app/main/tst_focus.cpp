#include "ExampleBuild.h"
#include "OutfitWindow.h"

#include "tests/support/Pointer.h"

#include <QSignalSpy>

using L = OutfitList;

// Where the keyboard focus goes while a build is made, and what the wheel
// does over the window's drop-down lists. Qt hands the focus of a list that
// is hidden or disabled on to the next control, Xingming or ZYe, where the
// next arrow key would pick a character or a position and start over.
class TestFocus : public QObject {
    Q_OBJECT
private slots:
    void panelCycleKeepsTheFocusOffOtherLists_data();
    void panelCycleKeepsTheFocusOffOtherLists();
    void endOfBuildLeavesNoListFocused();
    void wheelPicksNothing_data();
    void wheelPicksNothing();
};

namespace {

using Picks = QList<std::pair<OutfitList, QString>>;

// The whole walk of the example build, in order.
const Picks FocusWalk{
    {L::Youxie1, "不选择"},      {L::Wuxie, "不选择"},         {L::Shangyi1, "中投+9"},
    {L::Shangyi2, "灌篮+3"},     {L::Xiayi1, "篮板+9"},        {L::Xiayi2, "抢断+3"},
    {L::Xiezi1, "弹跳+9"},       {L::Xiezi2, "对抗+3"},        {L::Jiaqiangbao1, "三分+2"},
    {L::Jiaqiangbao2, "抢断+2"}, {L::Xinshouzhuang, "跑动+3"}, {L::Faxing, "近投龙头"},
    {L::Toubeibu, "中投角"},     {L::Shoujianbu, "三分+3"},    {L::Tuijiaobu, "灌篮+2"},
    {L::DuiyouA1, "篮板角"},     {L::DuiyouA2, "盖帽龙头"},    {L::DuiyouB1, "三分角"},
    {L::DuiyouB2, "跑动龙头"},
};

bool walkTo(OutfitWindow& window, qsizetype picks)
{
    for (qsizetype i = 0; i < picks; ++i)
        if (!window.pick(FocusWalk.at(i).first, FocusWalk.at(i).second))
            return false;
    window.main->Timer5->tick();
    return true;
}

QString focusName()
{
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

// Every list of the window, whether one has the focus.
bool aListHasTheFocus(const Main* main)
{
    for (const DropDownList* list : main->findChildren<DropDownList*>())
        if (list->hasFocus())
            return true;
    return false;
}

// What a stray key or wheel could change: the texts, items and states of
// every list, the values and the message line.
QStringList state(const OutfitWindow& window)
{
    QStringList lines;
    for (const DropDownList* list : window.main->findChildren<DropDownList*>())
        lines << QStringLiteral("%1 %2 %3 %4 %5")
                     .arg(list->objectName(), list->text())
                     .arg(list->listCount())
                     .arg(list->isEnabled())
                     .arg(list->isHidden());
    lines << window.captions() << window.main->Frame4->Zonghe->caption()
          << window.main->Frame6->Tip->caption();
    return lines;
}

Frame* panelOnShow(const Main* main)
{
    for (Frame* panel : main->SettingPanels)
        if (!panel->isHidden())
            return panel;
    return nullptr;
}

// A double-click on the free area of the panel on show. The offscreen
// platform then hands the activation to the hidden popup windows of earlier
// picks, which no desktop does; the window is made active again, and Qt
// gives the focus back to the control of the window that last had it.
bool cyclePanel(Main* main)
{
    Frame* panel = panelOnShow(main);
    Pointer::doubleClick(panel, Qt::LeftButton, {panel->width() - 5, panel->height() - 5});
    if (QGuiApplication::focusWindow() == main->windowHandle())
        return true;
    main->activateWindow();
    return QTest::qWaitForWindowActive(main);
}

void arrowKeys(Main* main)
{
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown, Qt::Key_End})
        QTest::keyClick(main->windowHandle(), key);
}

} // namespace

void TestFocus::panelCycleKeepsTheFocusOffOtherLists_data()
{
    QTest::addColumn<int>("picks");
    QTest::addColumn<QString>("open");
    QTest::addColumn<QString>("panel");
    QTest::newRow("first clothing list") << 0 << "Youxie1"
                                         << "Frame2_2";
    QTest::newRow("second list of the top") << 3 << "Shangyi2"
                                            << "Frame2_2";
    QTest::newRow("enhancement pack") << 8 << "Jiaqiangbao1"
                                      << "Frame2_3";
    QTest::newRow("a teammate list") << 15 << "DuiyouA1"
                                     << "Frame2_4";
}

// The double-click cycle in the middle of the wizard: while the panel of the
// open list is out of sight no list has the focus, so arrow keys change
// nothing; back on that panel the open list has it again.
void TestFocus::panelCycleKeepsTheFocusOffOtherLists()
{
    QFETCH(int, picks);
    QFETCH(QString, open);
    QFETCH(QString, panel);

    DialogRecorder dialogs;
    OutfitWindow window(ExampleBuild::database());
    Main* main = window.main;
    QVERIFY(ExampleBuild::basePanel(window));
    QVERIFY(walkTo(window, picks));
    QCOMPARE(window.focus(), open);
    QCOMPARE(window.panels(), panel);
    const QStringList before = state(window);

    for (int i = 1; i <= 4; ++i) {
        QVERIFY(cyclePanel(main));
        if (window.panels() == panel) {
            QCOMPARE(i, 4);
            QCOMPARE(focusName(), open);
        } else {
            QVERIFY2(!aListHasTheFocus(main), qPrintable(focusName()));
            arrowKeys(main);
        }
        QCOMPARE(state(window), before);
    }

    // The walk goes on in the open list.
    QVERIFY(window.pick(FocusWalk.at(picks).first, FocusWalk.at(picks).second));
    QCOMPARE(window.list(FocusWalk.at(picks).first)->text(), FocusWalk.at(picks).second);
}

// After the last step panel ㈠ shows and no list has the focus, also after
// the cycle and after the window was left and entered again.
void TestFocus::endOfBuildLeavesNoListFocused()
{
    DialogRecorder dialogs;
    OutfitWindow window(ExampleBuild::database());
    Main* main = window.main;
    QVERIFY(ExampleBuild::basePanel(window));
    QVERIFY(walkTo(window, FocusWalk.size()));
    QCOMPARE(window.panels(), QStringLiteral("Frame2"));
    QCOMPARE(main->Frame6->Tip->caption(), OutfitTexts::finalPrompt());
    const QStringList built = state(window);

    QVERIFY2(!aListHasTheFocus(main), qPrintable(focusName()));
    arrowKeys(main);
    QCOMPARE(state(window), built);

    for (int i = 0; i < 4; ++i) {
        QVERIFY(cyclePanel(main));
        QVERIFY2(!aListHasTheFocus(main), qPrintable(focusName()));
        arrowKeys(main);
        QCOMPARE(state(window), built);
    }

    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main));
    QVERIFY2(!aListHasTheFocus(main), qPrintable(focusName()));
    arrowKeys(main);
    QCOMPARE(state(window), built);
    QCOMPARE(main->Frame1->Xingming->text(), QStringLiteral("阿可"));
}

void TestFocus::wheelPicksNothing_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("picks"); // of the walk after panel ㈠; -1: before the team is chosen
    QTest::newRow("the team list at the start") << "Qiudui" << -1;
    QTest::newRow("the position list after the VIP step") << "ZYe" << 0;
    QTest::newRow("the position list at the end") << "ZYe" << int(FocusWalk.size());
    QTest::newRow("the character list") << "Xingming" << 0;
    QTest::newRow("the open list, focused") << "Youxie1" << 0;
    QTest::newRow("an open second list") << "Xiezi2" << 7;
}

// A notch over a list that is not open picks nothing and raises no Click,
// whether the list has the focus or not.
void TestFocus::wheelPicksNothing()
{
    QFETCH(QString, list);
    QFETCH(int, picks);

    // A second member of the team, so that the character list has another name to step to.
    QStringList lines = ExampleBuild::database();
    lines.insert(lines.indexOf(QStringLiteral("[蓝鲸队]")) + 2, QStringLiteral("角色2=白石"));
    DialogRecorder dialogs;
    OutfitWindow window(lines);
    Main* main = window.main;
    if (picks >= 0) {
        QVERIFY(ExampleBuild::basePanel(window));
        QVERIFY(walkTo(window, picks));
    }
    auto* target = main->findChild<DropDownList*>(list);
    for (int i = 0; i < 4 && !target->isVisible(); ++i)
        QVERIFY(cyclePanel(main));
    QVERIFY(target->isVisible() && target->isEnabled());
    QVERIFY(target->listCount() > 1);
    const QStringList before = state(window);
    QSignalSpy clicks(target, &DropDownList::Click);

    for (int notches : {-1, -1, 1, -2, 3}) {
        Pointer::wheel(target, notches);
        QCOMPARE(state(window), before);
    }
    QCOMPARE(clicks.count(), 0);
}

QTEST_MAIN(TestFocus)
#include "tst_focus.moc"
