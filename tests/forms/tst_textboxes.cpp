/*
 * Tests TextBox and EditableCombo under Qt Test. Each slot builds boxes, either bare or inside a
 * shown window. It drives them with simulated keys, input-method commits, pastes, pointer clicks
 * or wheel turns, then compares the text and the recorded Change, Click, KeyPress, KeyDown, KeyUp
 * and LostFocus emissions with expected values. The rules both kinds share are written once
 * against AnyBox. Their _data slots add a "kind" column through addKinds and repeat every row for
 * "text box" and "combo box", and the test slot rebuilds the matching box from that string with
 * makeBox. Slots that rely on focus or real window events show the window and wait until it is
 * active before sending any input.
 */
#include "forms/EditableCombo.h"
#include "forms/TextBox.h"
#include "tests/support/InputRoutes.h"
#include "tests/support/Pointer.h"

#include <QAbstractItemView>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

// The text box and the editable combo box: Change on every change of the
// text (also a code assignment of the text already shown), silent filling,
// GBK single-line text, the length limit and the key hooks.
class TestTextBoxes : public QObject {
    Q_OBJECT
private slots:
    void textBoxChangeOnEveryChange();
    void comboChangeOnEveryChange();
    void comboPickRaisesChangeThenClick();
    // Each _data slot fills the rows for the slot of the same name, and Qt Test runs that slot
    // once per row.
    void comboTakesNoItemForTypedText_data();
    void comboTakesNoItemForTypedText();
    void comboFillingLeavesTheText_data();
    void comboFillingLeavesTheText();
    void comboClearEmptiesListAndText_data();
    void comboClearEmptiesListAndText();
    void comboNeverAddsOrCompletesTypedText();
    void boxesKeepSingleLineGbkText_data();
    void boxesKeepSingleLineGbkText();
    void maxLengthLimitsTheUser_data();
    void maxLengthLimitsTheUser();
    void keyPressCanDropAKey_data();
    void keyPressCanDropAKey();
    void keyUpOnlyForAPressInTheSameBox_data();
    void keyUpOnlyForAPressInTheSameBox();
    void lostFocusWhenFocusMovesOn();
    void everyRouteMeetsTheKeyHooks_data();
    void everyRouteMeetsTheKeyHooks();
    void contextMenuEditsEndWithKeyUp_data();
    void contextMenuEditsEndWithKeyUp();
    void comboWheelChangesNothing();
};

// Both kinds of box under one face, so the rules common to both run on both.
struct AnyBox {
    // makeBox sets exactly one of these two pointers; every accessor below tests text first and
    // otherwise goes through combo.
    TextBox* text = nullptr;
    EditableCombo* combo = nullptr;
    QWidget* widget() const { return text ? static_cast<QWidget*>(text) : combo; }
    // The line edit the user actually types into: the text box itself, or the combo's own line
    // edit; tests use it for insert, cursor, selection and pointer positions.
    QLineEdit* edit() const { return text ? static_cast<QLineEdit*>(text) : combo->lineEdit(); }
    QString value() const { return text ? text->text() : combo->text(); }
    void setText(const QString& t) const { text ? text->setText(t) : combo->setText(t); }
    void setMaxLength(int n) const { text ? text->setMaxLength(n) : combo->setMaxLength(n); }
};

// Any kind string other than "text box" yields a combo box; the parent owns the new widget, so it
// is deleted with the stack-held parent at the end of the test.
AnyBox makeBox(const QString& kind, QWidget* parent)
{
    AnyBox box;
    if (kind == QLatin1String("text box"))
        box.text = new TextBox(parent);
    else
        box.combo = new EditableCombo(parent);
    return box;
}

// A box of the kind alone in a window that is shown and asked to be active
// (the caller waits for it).
AnyBox showBox(const QString& kind, QWidget& window)
{
    // The box has no layout, so setGeometry places it; activateWindow only requests activation,
    // which is why callers follow with qWaitForWindowActive before setting focus.
    window.resize(200, 60);
    const AnyBox box = makeBox(kind, &window);
    box.widget()->setGeometry(10, 10, 150, 26);
    window.show();
    window.activateWindow();
    return box;
}

// Chinese comes from an input method, as it does for the user.
void typeChinese(QWidget* widget, const QString& text)
{
    // A commit string with no preedit, sent synchronously, arrives the way a finished input-method
    // composition does rather than as key events.
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(widget, &event);
}

void addKinds()
{
    // The kind column is added first, so every row in the data slots streams the kind string
    // before its other values.
    QTest::addColumn<QString>("kind");
}

void TestTextBoxes::textBoxChangeOnEveryChange()
{
    // Each user edit and each setText call is expected to emit Change: "1" and "17" from typing,
    // "1" after Backspace, two for the identical setText calls, and one for clearing, six in all.
    TextBox box;
    QStringList seen;
    connect(&box, &TextBox::Change, &box, [&] { seen << box.text(); });

    QTest::keyClicks(&box, QStringLiteral("17"));
    QTest::keyClick(&box, Qt::Key_Backspace);
    box.setText(QStringLiteral("可设置"));
    box.setText(QStringLiteral("可设置"));
    box.setText(QString());

    QCOMPARE(seen, (QStringList{QStringLiteral("1"), QStringLiteral("17"), QStringLiteral("1"),
                                QStringLiteral("可设置"), QStringLiteral("可设置"), QString()}));
}

void TestTextBoxes::comboChangeOnEveryChange()
{
    // The items are present only so the text matches an item; setText is expected to raise Change
    // even when the text is unchanged.
    EditableCombo box;
    box.addItems({QStringLiteral("男"), QStringLiteral("女"), QStringLiteral("可选择")});
    QStringList seen;
    connect(&box, &EditableCombo::Change, &box, [&] { seen << box.text(); });

    box.setText(QStringLiteral("可选择"));
    box.setText(QStringLiteral("可选择"));
    // End puts the cursor after the last character, so Backspace removes the final character of
    // the set text.
    QTest::keyClick(&box, Qt::Key_End);
    QTest::keyClick(&box, Qt::Key_Backspace);
    box.setText(QString());
    box.setText(QString());

    // Both setText(QString()) calls are expected to emit Change, the second even though the text
    // is already empty.
    QCOMPARE(seen, (QStringList{QStringLiteral("可选择"), QStringLiteral("可选择"), QStringLiteral("可选"),
                                QString(), QString()}));
}

void TestTextBoxes::comboPickRaisesChangeThenClick()
{
    EditableCombo box;
    box.addItems({QStringLiteral("C"), QStringLiteral("F"), QStringLiteral("G")});
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QStringList steps;
    connect(&box, &EditableCombo::Change, &box, [&] { steps << QStringLiteral("Change ") + box.text(); });
    connect(&box, &EditableCombo::Click, &box, [&] { steps << QStringLiteral("Click ") + box.text(); });

    // The popup is opened and row 1 ("F") made current; Return in the view commits the pick, and
    // both handlers must already see "F", Change first.
    box.showPopup();
    box.view()->setCurrentIndex(box.model()->index(1, 0));
    QTest::keyClick(box.view(), Qt::Key_Return);

    QCOMPARE(steps, (QStringList{QStringLiteral("Change F"), QStringLiteral("Click F")}));
}

void TestTextBoxes::comboFillingLeavesTheText_data()
{
    QTest::addColumn<QString>("shown");
    QTest::newRow("empty box") << QString();
    QTest::newRow("box with a name") << QStringLiteral("张三");
}

void TestTextBoxes::comboFillingLeavesTheText()
{
    QFETCH(QString, shown);
    EditableCombo box;
    box.setText(shown);
    QSignalSpy changes(&box, &EditableCombo::Change);
    QSignalSpy clicks(&box, &EditableCombo::Click);

    // Filling the list is silent: the shown text stays, no item becomes current (index -1), and
    // neither signal fires, whether the box was empty or showed a name.
    box.addItem(QStringLiteral("普通角色"));
    box.addItems({QStringLiteral("李四"), QStringLiteral("王五")});

    QCOMPARE(box.text(), shown);
    QCOMPARE(box.listCount(), 3);
    QCOMPARE(box.currentIndex(), -1);
    QCOMPARE(changes.count(), 0);
    QCOMPARE(clicks.count(), 0);
}

void TestTextBoxes::comboClearEmptiesListAndText_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("changes");
    // clear() raises Change only when the text really changes: not at all from empty, once from
    // "PF".
    QTest::newRow("empty text: nothing changes") << QString() << 0;
    QTest::newRow("a text: it changes once") << QStringLiteral("PF") << 1;
}

void TestTextBoxes::comboClearEmptiesListAndText()
{
    QFETCH(QString, shown);
    QFETCH(int, changes);
    EditableCombo box;
    box.addItems({QStringLiteral("PF"), QStringLiteral("SF")});
    box.setText(shown);
    QSignalSpy spy(&box, &EditableCombo::Change);

    box.clear();

    QCOMPARE(box.listCount(), 0);
    QCOMPARE(box.text(), QString());
    QCOMPARE(spy.count(), changes);
}

void TestTextBoxes::comboNeverAddsOrCompletesTypedText()
{
    EditableCombo box;
    box.addItems({QStringLiteral("张三"), QStringLiteral("李四")});
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QSignalSpy clicks(&box, &EditableCombo::Click);

    // "张" is a prefix of the item "张三"; after Return it must be neither completed to that item nor
    // added as a third entry, and no Click may follow.
    typeChinese(&box, QStringLiteral("张"));
    QCOMPARE(box.text(), QStringLiteral("张"));
    QTest::keyClick(&box, Qt::Key_Return);

    QCOMPARE(box.text(), QStringLiteral("张"));
    QCOMPARE(box.listCount(), 2);
    QCOMPARE(clicks.count(), 0);
}

void TestTextBoxes::comboTakesNoItemForTypedText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("leaveByTab");
    QTest::newRow("an item's text, Return") << QStringLiteral("Tom") << false;
    QTest::newRow("an item's text, focus leaves") << QStringLiteral("Tom") << true;
    QTest::newRow("other case, Return") << QStringLiteral("tom") << false;
    QTest::newRow("other case, focus leaves") << QStringLiteral("tom") << true;
}

void TestTextBoxes::comboTakesNoItemForTypedText()
{
    // Qt's editable box selects the item whose text was typed when Return is
    // pressed or the focus leaves, and reports it as picked; the classic box
    // leaves the typed text as it is and raises Click only for a pick.
    QFETCH(QString, typed);
    QFETCH(bool, leaveByTab);
    // The second combo exists only to take the focus away in the rows that leave by focus; the
    // move keeps the two boxes from overlapping.
    QWidget window;
    auto* box = new EditableCombo(&window);
    auto* next = new EditableCombo(&window);
    next->move(0, 40);
    box->addItems({QStringLiteral("Ann"), QStringLiteral("Tom")});
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    box->setFocus();
    QSignalSpy clicks(box, &EditableCombo::Click);

    // The "tom" rows differ from the item "Tom" only in case, so neither an exact nor a case-blind
    // match may select an item.
    QTest::keyClicks(box, typed);
    if (leaveByTab)
        next->setFocus();
    else
        QTest::keyClick(box, Qt::Key_Return);

    QCOMPARE(box->text(), typed);
    QCOMPARE(clicks.count(), 0);
}

void TestTextBoxes::boxesKeepSingleLineGbkText_data()
{
    addKinds();
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("kept");
    for (const char* kind : {"text box", "combo box"}) {
        const QString k = QString::fromLatin1(kind);
        // The expected values say line breaks are removed rather than turned into blanks, and
        // characters outside GBK are dropped while GBK symbols, tabs and outer blanks survive.
        QTest::addRow("%s: pasted line breaks", kind)
            << k << QStringLiteral("第一行\r\n第二行\n三") << QStringLiteral("第一行第二行三");
        QTest::addRow("%s: characters GBK lacks", kind)
            << k << QStringLiteral("a한b½c😀d©") << QStringLiteral("abcd");
        QTest::addRow("%s: GBK symbols stay", kind)
            << k << QStringLiteral("★☆㈠“……”€·") << QStringLiteral("★☆㈠“……”€·");
        QTest::addRow("%s: tabs and blanks stay", kind)
            << k << QStringLiteral(" a\tb ") << QStringLiteral(" a\tb ");
    }
}

void TestTextBoxes::boxesKeepSingleLineGbkText()
{
    QFETCH(QString, kind);
    QFETCH(QString, input);
    QFETCH(QString, kept);
    QWidget parent;
    const AnyBox box = makeBox(kind, &parent);

    // After the insert the cursor must sit after the kept text; in the GBK row that is 4 ("abcd"),
    // not the 9 UTF-16 units of the input.
    box.edit()->insert(input); // the user's paste goes this way
    QCOMPARE(box.value(), kept);
    QCOMPARE(box.edit()->cursorPosition(), kept.size());

    // Assignment from code must pass through the same filter as a paste.
    box.setText(input);
    QCOMPARE(box.value(), kept);
}

void TestTextBoxes::maxLengthLimitsTheUser_data()
{
    addKinds();
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("result");
    for (const char* kind : {"text box", "combo box"}) {
        const QString k = QString::fromLatin1(kind);
        // Rows with limit 2: typing "123" stops at "12", a paste of "123456" is cut to "12"; limit
        // 7 keeps seven Chinese characters, because each counts as one; 0 means no limit.
        QTest::addRow("%s: typing stops at the limit", kind)
            << k << 2 << QString() << QStringLiteral("123") << QString() << QStringLiteral("12");
        QTest::addRow("%s: a paste is cut to fit", kind)
            << k << 2 << QString() << QString() << QStringLiteral("123456") << QStringLiteral("12");
        QTest::addRow("%s: Chinese counts one each", kind)
            << k << 7 << QString() << QString() << QStringLiteral("霄溟篮球砚澄助手工具")
            << QStringLiteral("霄溟篮球砚澄助");
        QTest::addRow("%s: no limit", kind)
            << k << 0 << QString() << QString() << QStringLiteral("123456") << QStringLiteral("123456");
        // The limit binds only the user: code may set "123" past a limit of 2, but typing "4"
        // after it must add nothing.
        QTest::addRow("%s: code keeps a longer text", kind)
            << k << 2 << QStringLiteral("123") << QString() << QString() << QStringLiteral("123");
        QTest::addRow("%s: a longer text does not grow", kind)
            << k << 2 << QStringLiteral("123") << QStringLiteral("4") << QString() << QStringLiteral("123");
    }
}

void TestTextBoxes::maxLengthLimitsTheUser()
{
    QFETCH(QString, kind);
    QFETCH(int, limit);
    QFETCH(QString, before);
    QFETCH(QString, typed);
    QFETCH(QString, pasted);
    QFETCH(QString, result);
    QWidget parent;
    const AnyBox box = makeBox(kind, &parent);
    box.setMaxLength(limit);
    box.setText(before);
    // end(false) moves the cursor to the end without selecting, so typing and the paste both
    // append rather than replace.
    box.edit()->end(false);
    QTest::keyClicks(box.widget(), typed);
    box.edit()->insert(pasted);
    QCOMPARE(box.value(), result);
}

void TestTextBoxes::keyPressCanDropAKey_data()
{
    addKinds();
    QTest::newRow("text box") << QStringLiteral("text box");
    QTest::newRow("combo box") << QStringLiteral("combo box");
}

// The digit filter of the levelling window: digits and Backspace only.
void TestTextBoxes::keyPressCanDropAKey()
{
    QFETCH(QString, kind);
    QWidget parent;
    const AnyBox box = makeBox(kind, &parent);
    QList<int> codes;
    // The handler receives the key code by reference; setting it to 0 drops the key, and 8 is
    // Backspace.
    auto filter = [&](int& keyAscii) {
        codes << keyAscii;
        if (!((keyAscii >= '0' && keyAscii <= '9') || keyAscii == 8))
            keyAscii = 0;
    };
    if (box.text)
        connect(box.text, &TextBox::KeyPress, box.text, filter);
    else
        connect(box.combo, &EditableCombo::KeyPress, box.combo, filter);

    // Trace: "1a2.3" reports five codes and keeps "123"; Backspace reports 8 and leaves "12"; Left
    // reports nothing; Ctrl+V reports 22, which the filter zeroes; the input method's "4霄" reports
    // each character, keeping only "4" for "124".
    QTest::keyClicks(box.widget(), QStringLiteral("1a2.3"));
    QTest::keyClick(box.widget(), Qt::Key_Backspace);
    QTest::keyClick(box.widget(), Qt::Key_Left); // types nothing: no KeyPress
    QTest::keyClick(box.widget(), Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(box.widget(), Qt::Key_End);
    typeChinese(box.widget(), QStringLiteral("4霄"));

    QCOMPARE(box.value(), QStringLiteral("124"));
    QCOMPARE(codes, (QList<int>{'1', 'a', '2', '.', '3', 8, 22, '4', QChar(u'霄').unicode()}));
}

void TestTextBoxes::keyUpOnlyForAPressInTheSameBox_data()
{
    addKinds();
    QTest::newRow("text box") << QStringLiteral("text box");
    QTest::newRow("combo box") << QStringLiteral("combo box");
}

void TestTextBoxes::keyUpOnlyForAPressInTheSameBox()
{
    QFETCH(QString, kind);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    const AnyBox first = makeBox(kind, &window);
    const AnyBox second = makeBox(kind, &window);
    layout->addWidget(first.widget());
    layout->addWidget(second.widget());
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    first.widget()->setFocus();
    QVERIFY(first.widget()->hasFocus());

    QList<int> firstUps;
    QList<int> secondUps;
    QList<int> secondDowns;
    // The connections use the window as their context, so the lambdas, which capture locals by
    // reference, disconnect when the window is destroyed.
    if (first.text) {
        connect(first.text, &TextBox::KeyUp, &window, [&](int key) { firstUps << key; });
        connect(second.text, &TextBox::KeyUp, &window, [&](int key) { secondUps << key; });
        connect(second.text, &TextBox::KeyDown, &window, [&](int key) { secondDowns << key; });
    } else {
        connect(first.combo, &EditableCombo::KeyUp, &window, [&](int key) { firstUps << key; });
        connect(second.combo, &EditableCombo::KeyUp, &window, [&](int key) { secondUps << key; });
        connect(second.combo, &EditableCombo::KeyDown, &window, [&](int key) { secondDowns << key; });
    }

    // Tab goes down in the first box, which hands the focus on; its release
    // arrives at the second box.
    QTest::keyPress(first.widget(), Qt::Key_Tab);
    // A release without a press in the same box must raise KeyUp in neither box.
    QVERIFY(second.widget()->hasFocus());
    QTest::keyRelease(second.widget(), Qt::Key_Tab);
    QCOMPARE(secondUps, QList<int>{});
    QCOMPARE(firstUps, QList<int>{});

    // Press/release pairs and keyClick in one box give matching KeyDown and KeyUp, carrying Qt key
    // codes.
    QTest::keyPress(second.widget(), Qt::Key_Down);
    QTest::keyRelease(second.widget(), Qt::Key_Down);
    QTest::keyClick(second.widget(), Qt::Key_A);
    QCOMPARE(secondDowns, (QList<int>{Qt::Key_Down, Qt::Key_A}));
    QCOMPARE(secondUps, (QList<int>{Qt::Key_Down, Qt::Key_A}));
    QCOMPARE(firstUps, QList<int>{});
}

void TestTextBoxes::lostFocusWhenFocusMovesOn()
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    // Two boxes in a layout, so the focus has somewhere to move.
    auto* ability = new TextBox(&window);
    auto* next = new TextBox(&window);
    layout->addWidget(ability);
    layout->addWidget(next);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    ability->setFocus();
    QVERIFY(ability->hasFocus());
    QSignalSpy lost(ability, &TextBox::LostFocus);

    // Moving the focus is expected to raise LostFocus exactly once, already by the time setFocus
    // returns.
    next->setFocus(Qt::TabFocusReason);
    QCOMPARE(lost.count(), 1);
}

void TestTextBoxes::everyRouteMeetsTheKeyHooks_data()
{
    addKinds();
    // Each row offers "7a8" through one input route and expects "78", because the filter drops the
    // letter.
    QTest::addColumn<InputRoute>("route");
    QTest::addColumn<QString>("offered");
    QTest::addColumn<QString>("kept");
    // The KeyPress codes the box sees, and the keys of its KeyUps.
    QTest::addColumn<QList<int>>("presses");
    QTest::addColumn<QList<int>>("ups");

    // The characters of "7a8" each reach KeyPress once, in order, whatever the route.
    const QList<int> digitsAndA{'7', 'a', '8'};
    const struct {
        InputRoute route;
        QList<int> presses;
        QList<int> ups;
    } routes[] = {
        // Ctrl+V types character 22 before it pastes; the keys' own releases
        // end the edit.
        {InputRoute::CtrlV, QList<int>{22} + digitsAndA, {Qt::Key_V, Qt::Key_Control}},
        {InputRoute::ShiftInsert, digitsAndA, {Qt::Key_Insert, Qt::Key_Shift}},
        {InputRoute::ContextMenu, digitsAndA, {0}},
        {InputRoute::MiddleButton, digitsAndA, {0}},
        {InputRoute::Drop, digitsAndA, {0}},
        {InputRoute::InputMethod, digitsAndA, {0}},
    };
    for (const char* kind : {"text box", "combo box"}) {
        for (const auto& r : routes) {
            QTest::addRow("%s, %s: a letter between digits", kind, InputRoutes::name(r.route))
                << QString::fromLatin1(kind) << r.route << QStringLiteral("7a8") << QStringLiteral("78")
                << r.presses << r.ups;
        }
        // A control character would pass the filter as a key (8 is
        // Backspace); line breaks go as the text rules drop them.
        QTest::addRow("%s, drop: control characters", kind)
            << QString::fromLatin1(kind) << InputRoute::Drop << QStringLiteral("4\b5\r\n")
            << QStringLiteral("45") << QList<int>{'4', '5'} << QList<int>{0};
        // Everything dropped: nothing changes, and no edit ended.
        QTest::addRow("%s, input method: nothing kept", kind)
            << QString::fromLatin1(kind) << InputRoute::InputMethod << QStringLiteral("中") << QString()
            << QList<int>{QChar(u'中').unicode()} << QList<int>{};
    }
}

// A box that takes digits and the control keys only: every route passes
// KeyPress per character, and the edit ends with KeyUp.
void TestTextBoxes::everyRouteMeetsTheKeyHooks()
{
    QFETCH(QString, kind);
    QFETCH(InputRoute, route);
    QFETCH(QString, offered);
    QFETCH(QString, kept);
    QFETCH(QList<int>, presses);
    QFETCH(QList<int>, ups);

    QWidget window;
    const AnyBox box = showBox(kind, window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    box.widget()->setFocus();
    QTRY_VERIFY(box.widget()->hasFocus());

    QList<int> seenPresses;
    QList<int> seenUps;
    // Codes below ' ' pass, so 22 from Ctrl+V and 8 from Backspace go through; every printable
    // non-digit is zeroed.
    auto filter = [&](int& keyAscii) {
        seenPresses << keyAscii;
        if (keyAscii >= ' ' && !(keyAscii >= '0' && keyAscii <= '9'))
            keyAscii = 0;
    };
    auto up = [&](int key) { seenUps << key; };
    if (box.text) {
        connect(box.text, &TextBox::KeyPress, &window, filter);
        connect(box.text, &TextBox::KeyUp, &window, up);
    } else {
        connect(box.combo, &EditableCombo::KeyPress, &window, filter);
        connect(box.combo, &EditableCombo::KeyUp, &window, up);
    }

    // bring must report the text as delivered, or the row fails here.
    QVERIFY(InputRoutes::bring(route, box.edit(), offered));
    // The X11 run is there for the selection: it must not pass without one.
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        QVERIFY(InputRoutes::available(route));

    if (!InputRoutes::available(route)) {
        // No selection on this platform (offscreen): the middle button pastes
        // nothing at all, neither the clipboard nor anything else.
        kept.clear();
        presses.clear();
        ups.clear();
    }
    // With the route available, the filtered text must be in the box, each offered character must
    // have reached KeyPress, and the route's KeyUps must match.
    QCOMPARE(box.value(), kept);
    QCOMPARE(seenPresses, presses);
    QCOMPARE(seenUps, ups);
}

void TestTextBoxes::contextMenuEditsEndWithKeyUp_data()
{
    addKinds();
    QTest::addColumn<QByteArray>("item");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("ups");
    for (const char* kind : {"text box", "combo box"}) {
        const QString k = QString::fromLatin1(kind);
        // The item strings are context-menu texts with their mnemonic ampersands. The box holds
        // "可选择x" with "可选" selected, so cut and delete leave "择x", and undo takes back the typed
        // x.
        QTest::addRow("%s: cut", kind) << k << QByteArray("Cu&t") << QStringLiteral("择x") << 1;
        QTest::addRow("%s: delete", kind) << k << QByteArray("Delete") << QStringLiteral("择x") << 1;
        QTest::addRow("%s: undo", kind) << k << QByteArray("&Undo") << QStringLiteral("可选择") << 1;
        QTest::addRow("%s: copy changes nothing", kind)
            << k << QByteArray("&Copy") << QStringLiteral("可选择x") << 0;
        QTest::addRow("%s: select all changes nothing", kind)
            << k << QByteArray("Select All") << QStringLiteral("可选择x") << 0;
    }
}

// The menu's other edits change the text with no key either.
void TestTextBoxes::contextMenuEditsEndWithKeyUp()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, item);
    QFETCH(QString, text);
    QFETCH(int, ups);

    QWidget window;
    const AnyBox box = showBox(kind, window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    box.widget()->setFocus();
    QTRY_VERIFY(box.widget()->hasFocus());
    box.setText(QStringLiteral("可选择"));
    // A typed key (undo takes it back), then the first two characters selected.
    box.edit()->end(false);
    // The key goes to the window handle, so it travels through the window's event delivery to the
    // focused box like a real keystroke.
    QTest::keyClick(window.windowHandle(), Qt::Key_X);
    box.edit()->setSelection(0, 2);
    // The signal is spied by its string signature, which names both its arguments: the key and the
    // modifiers.
    QSignalSpy keyUps(box.widget(), SIGNAL(KeyUp(int, Qt::KeyboardModifiers)));

    // The right click lands inside the edit near its right end, which opens the edit's context
    // menu for clickContextMenuItem to act on.
    Pointer::click(box.edit(), Qt::RightButton, QPoint(box.edit()->width() - 4, box.edit()->height() / 2));
    QVERIFY(InputRoutes::clickContextMenuItem(item.constData()));

    QCOMPARE(box.value(), text);
    QCOMPARE(keyUps.count(), ups);
    // An edit made from the menu has no key, so its KeyUp carries 0.
    if (ups > 0)
        QCOMPARE(keyUps.first().first().toInt(), 0);
}

void TestTextBoxes::comboWheelChangesNothing()
{
    QWidget window;
    window.resize(200, 80);
    auto* focused = new EditableCombo(&window);
    auto* other = new EditableCombo(&window);
    focused->setGeometry(10, 10, 150, 26);
    other->setGeometry(10, 44, 150, 26);
    for (EditableCombo* box : {focused, other}) {
        box->addItems({QStringLiteral("男"), QStringLiteral("女"), QStringLiteral("可选择")});
        box->setText(QStringLiteral("女"));
    }
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    focused->setFocus();
    QSignalSpy changes(focused, &EditableCombo::Change);
    QSignalSpy otherChanges(other, &EditableCombo::Change);
    QSignalSpy clicks(focused, &EditableCombo::Click);
    QSignalSpy otherClicks(other, &EditableCombo::Click);

    for (EditableCombo* box : {focused, other}) {
        // Wheel turns in both directions, including a three-notch turn, over the arrow and over
        // the text, on the focused and the unfocused box alike; none may change the text or raise
        // a signal.
        for (int notches : {1, -1, -1, -3}) {
            Pointer::wheel(box, notches, QPoint(box->width() - 4, box->height() / 2)); // over the arrow
            Pointer::wheel(box->lineEdit(), notches, QPoint(4, 4));                    // over the text
        }
    }

    QCOMPARE(focused->text(), QStringLiteral("女"));
    QCOMPARE(other->text(), QStringLiteral("女"));
    QCOMPARE(changes.count() + otherChanges.count(), 0);
    QCOMPARE(clicks.count() + otherClicks.count(), 0);
}

// QTEST_MAIN creates the application object and runs the private slots in declaration order, each
// data-driven slot once per row.
QTEST_MAIN(TestTextBoxes)
#include "tst_textboxes.moc"
