/*
 * Exercises DropDownList, which wraps a QComboBox (reached through findChild, view and showPopup),
 * through filling, text assignment, keys, popup picks and the wheel. A spy or a lambda records
 * each Click together with the text at that moment. Filling and clearing never select. setText
 * needs an exact match with an item: it then selects the item and raises Click before returning,
 * even if that item is already shown. Otherwise it returns false and changes nothing. Tests that
 * need focus or pointer input show the window first, and activate it when focus matters.
 */
#include "forms/DropDownList.h"
#include "tests/support/Pointer.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

// The drop-down list of the classic toolkit: silent filling, no selection of
// its own, Click on every user pick and a nested Click on a text assignment.
class TestDropDownList : public QObject {
    Q_OBJECT
private slots:
    void fillingAndEmptyingRaiseNothing();
    void fillingKeepsTheSelection();
    void userPickRaisesClick_data();
    void userPickRaisesClick();
    void keyboardPickRaisesClick();
    void tabFocusesTheListItself();
    void assignedTextSelectsAndClicksNested_data();
    void assignedTextSelectsAndClicksNested();
    void textThatIsNoItemChangesNothing_data();
    void textThatIsNoItemChangesNothing();
    void assignmentInsideAClickRunsTheOtherListFirst();
    void wheelPicksNothing_data();
    void wheelPicksNothing();
    void wheelScrollsTheOpenList();
};

// A fresh list has index -1.
void TestDropDownList::fillingAndEmptyingRaiseNothing()
{
    DropDownList list;
    QSignalSpy clicks(&list, &DropDownList::Click);
    QCOMPARE(list.listIndex(), -1);
    list.addItem(QStringLiteral("C"));
    list.addItems({QStringLiteral("F"), QStringLiteral("G")});
    QCOMPARE(list.listCount(), 3);
    QCOMPARE(list.listIndex(), -1);
    QCOMPARE(list.text(), QString());
    // Nor does the box show an item of its own.
    QCOMPARE(list.findChild<QComboBox*>()->currentText(), QString());

    // An exact match returns true and raises one Click.
    QVERIFY(list.setText(QStringLiteral("F")));
    QCOMPARE(clicks.count(), 1);
    // clear resets index and text and raises no Click; an item added afterwards is not selected.
    list.clear();
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(list.listCount(), 0);
    QCOMPARE(list.listIndex(), -1);
    QCOMPARE(list.text(), QString());

    list.addItem(QStringLiteral("PF"));
    QCOMPARE(list.listIndex(), -1);
    QCOMPARE(clicks.count(), 1);
}

// Appending after a selection keeps both the text and its index 1.
void TestDropDownList::fillingKeepsTheSelection()
{
    DropDownList list;
    list.addItems({QStringLiteral("1级"), QStringLiteral("11级")});
    list.setText(QStringLiteral("11级"));
    list.addItem(QStringLiteral("16级"));
    QCOMPARE(list.text(), QStringLiteral("11级"));
    QCOMPARE(list.listIndex(), 1);
}

// picked is the row chosen in the open list. The last row picks index 1, the item already shown,
// and still expects Click.
void TestDropDownList::userPickRaisesClick_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("picked");
    QTest::newRow("first pick") << QString() << 1;
    QTest::newRow("another item") << QStringLiteral("偏矮") << 2;
    QTest::newRow("the item already shown") << QStringLiteral("中等") << 1;
}

// A pick through the open list, as the user's click or Enter on an item.
void TestDropDownList::userPickRaisesClick()
{
    QFETCH(QString, shown);
    QFETCH(int, picked);
    DropDownList list;
    list.addItems({QStringLiteral("偏矮"), QStringLiteral("中等"), QStringLiteral("偏高")});
    // The selection is made before the handler is connected, so its Click is not logged.
    if (!shown.isEmpty())
        list.setText(shown);
    QStringList seen;
    connect(&list, &DropDownList::Click, &list, [&] { seen << list.text(); });

    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    list.showPopup();
    QAbstractItemView* view = list.view();
    // Setting the view's current row and pressing Return stands for the user's pick.
    view->setCurrentIndex(view->model()->index(picked, 0));
    QTest::keyClick(view, Qt::Key_Return);

    // Exactly one Click, and the text read inside it is already the picked item.
    QCOMPARE(seen, QStringList{list.itemText(picked)});
    QCOMPARE(list.listIndex(), picked);
}

void TestDropDownList::keyboardPickRaisesClick()
{
    DropDownList list;
    list.addItems({QStringLiteral("无VIP"), QStringLiteral("VIP")});
    QStringList seen;
    connect(&list, &DropDownList::Click, &list, [&] { seen << list.text(); });
    // Down on an unselected list picks the first item; the second Down picks the next. Each raises
    // its own Click with the new text.
    QTest::keyClick(&list, Qt::Key_Down);
    QTest::keyClick(&list, Qt::Key_Down);
    QCOMPARE(seen, (QStringList{QStringLiteral("无VIP"), QStringLiteral("VIP")}));
}

// The window's focus widget is the list (windows and tests name it), never
// the box inside it, and keys typed into the window reach the list's picks.
void TestDropDownList::tabFocusesTheListItself()
{
    QWidget window;
    window.resize(200, 80);
    auto* before = new DropDownList(&window);
    auto* list = new DropDownList(&window);
    before->setGeometry(10, 10, 120, 24);
    list->setGeometry(10, 44, 120, 24);
    list->addItems({QStringLiteral("G"), QStringLiteral("SG")});
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    before->setFocus();
    QSignalSpy clicks(list, &DropDownList::Click);

    // The key goes to whatever holds focus, which starts as before; Tab must move focus to list
    // itself, not to its inner box.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), list);
    QVERIFY(list->hasFocus());
    // Down to the newly focused list picks its first item, G, with one Click.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);

    QCOMPARE(clicks.count(), 1);
    QCOMPARE(list->text(), QStringLiteral("G"));
}

// Each row assigns the item at index 2, starting from no selection, another item, or the same
// item.
void TestDropDownList::assignedTextSelectsAndClicksNested_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("assigned");
    QTest::newRow("nothing selected") << QString() << QStringLiteral("【查看所有角色】");
    QTest::newRow("another item selected") << QStringLiteral("球队甲") << QStringLiteral("【查看所有角色】");
    QTest::newRow("the same item selected")
        << QStringLiteral("【查看所有角色】") << QStringLiteral("【查看所有角色】");
}

void TestDropDownList::assignedTextSelectsAndClicksNested()
{
    QFETCH(QString, before);
    QFETCH(QString, assigned);
    DropDownList list;
    list.addItems({QStringLiteral("球队甲"), QStringLiteral("球队乙"), QStringLiteral("【查看所有角色】")});
    if (!before.isEmpty())
        list.setText(before);
    QStringList steps;
    connect(&list, &DropDownList::Click, &list, [&] { steps << QStringLiteral("Click ") + list.text(); });

    steps << QStringLiteral("before");
    QVERIFY(list.setText(assigned));
    steps << QStringLiteral("after");

    // Click lies between "before" and "after", so it ran inside the setText call.
    QCOMPARE(steps, (QStringList{QStringLiteral("before"), QStringLiteral("Click ") + assigned,
                                 QStringLiteral("after")}));
    QCOMPARE(list.text(), assigned);
    QCOMPARE(list.listIndex(), 2);
}

// Matching is exact: other case, a trailing blank or empty text match no item.
void TestDropDownList::textThatIsNoItemChangesNothing_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("assigned");
    QTest::newRow("unknown text, nothing selected") << QString() << QStringLiteral("SF");
    QTest::newRow("unknown text, item selected") << QStringLiteral("PF") << QStringLiteral("SF");
    QTest::newRow("empty text, item selected") << QStringLiteral("PF") << QString();
    QTest::newRow("other case") << QStringLiteral("PF") << QStringLiteral("c");
    QTest::newRow("item with a blank added") << QStringLiteral("PF") << QStringLiteral("C ");
}

void TestDropDownList::textThatIsNoItemChangesNothing()
{
    QFETCH(QString, before);
    QFETCH(QString, assigned);
    DropDownList list;
    list.addItems({QStringLiteral("C"), QStringLiteral("PF")});
    if (!before.isEmpty())
        list.setText(before);
    const int index = list.listIndex();
    QSignalSpy clicks(&list, &DropDownList::Click);

    // The failed assignment keeps the earlier text and index, including -1 and empty text when
    // nothing was selected.
    QVERIFY(!list.setText(assigned));
    QCOMPARE(clicks.count(), 0);
    QCOMPARE(list.text(), before);
    QCOMPARE(list.listIndex(), index);
}

// As a step assigns "不选择" to another list and goes on when that list's
// handler has run to its end.
void TestDropDownList::assignmentInsideAClickRunsTheOtherListFirst()
{
    // Both lists live in one thread, so the connections are direct and setText inside first's
    // handler runs second's handler before returning.
    DropDownList first;
    DropDownList second;
    first.addItem(QStringLiteral("跑动+6"));
    second.addItem(QStringLiteral("不选择"));
    QStringList steps;
    connect(&first, &DropDownList::Click, &first, [&] {
        steps << QStringLiteral("first starts");
        second.setText(QStringLiteral("不选择"));
        steps << QStringLiteral("first ends");
    });
    connect(&second, &DropDownList::Click, &second,
            [&] { steps << QStringLiteral("second ") + second.text(); });

    first.setText(QStringLiteral("跑动+6"));
    QCOMPARE(steps, (QStringList{QStringLiteral("first starts"), QStringLiteral("second 不选择"),
                                 QStringLiteral("first ends")}));
}

// The wheel must pick nothing, whether the list has focus or not and whether an item is shown or
// not.
void TestDropDownList::wheelPicksNothing_data()
{
    QTest::addColumn<bool>("focused");
    QTest::addColumn<QString>("shown");
    QTest::newRow("unfocused, an item shown") << false << QStringLiteral("SF");
    QTest::newRow("unfocused, nothing shown") << false << QString();
    QTest::newRow("focused, an item shown") << true << QStringLiteral("SF");
}

// A QComboBox steps to the next item at each notch and reports it as a pick.
void TestDropDownList::wheelPicksNothing()
{
    QFETCH(bool, focused);
    QFETCH(QString, shown);
    QWidget window;
    window.resize(200, 80);
    auto* list = new DropDownList(&window);
    auto* other = new DropDownList(&window);
    list->setGeometry(10, 10, 120, 24);
    other->setGeometry(10, 44, 120, 24);
    list->addItems({QStringLiteral("F"), QStringLiteral("PF"), QStringLiteral("SF")});
    if (!shown.isEmpty())
        list->setText(shown);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    (focused ? list : other)->setFocus();
    QSignalSpy clicks(list, &DropDownList::Click);

    // Wheel turns in both directions, several notches each.
    for (int notches : {1, 1, -1, -2, 3})
        Pointer::wheel(list, notches);

    QCOMPARE(clicks.count(), 0);
    // The shown text is the one set before the wheel, or empty.
    QCOMPARE(list->text(), shown);
}

// An open list takes the wheel as a list does: it scrolls, picking nothing.
void TestDropDownList::wheelScrollsTheOpenList()
{
    QWidget window;
    window.resize(200, 80);
    auto* list = new DropDownList(&window);
    list->setGeometry(10, 10, 120, 24);
    // Forty items, more than the open list shows at once, so its view has room to scroll.
    for (int level = 1; level <= 40; ++level)
        list->addItem(QString::number(level) + QStringLiteral("级"));
    list->setText(QStringLiteral("1级"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy clicks(list, &DropDownList::Click);
    list->showPopup();
    QScrollBar* scroll = list->view()->verticalScrollBar();
    // With the first item selected, the view starts at the top.
    QCOMPARE(scroll->value(), 0);

    // The wheel goes to the open view's viewport; −2 must scroll it down.
    Pointer::wheel(list->view()->viewport(), -2);

    QVERIFY(scroll->value() > 0);
    // The list stays open, no Click is raised and the selection is kept.
    QVERIFY(list->view()->isVisible());
    QCOMPARE(clicks.count(), 0);
    QCOMPARE(list->text(), QStringLiteral("1级"));
}

// QTEST_MAIN runs the private slots in order; the moc include is needed because the Q_OBJECT class
// is in this .cpp.
QTEST_MAIN(TestDropDownList)
#include "tst_dropdownlist.moc"
