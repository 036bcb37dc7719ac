// The input guards, driven through the window system as a user types: a key
// goes down where the focus is and comes up wherever the focus then is.

#include "EditorFixture.h"

#include "forms/CommandButton.h"
#include "forms/Frame.h"
#include "forms/ListBox.h"
#include "forms/TextBox.h"
#include "tests/support/InputRoutes.h"
#include "tests/support/Pointer.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using editor::Editor;
using editor::items;
using editor::shown;

namespace {

QString focusName()
{
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

// A key pressed and released through the window: each event goes to the
// control that has the focus at that moment.
void key(KVT_data* w, Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QTest::keyPress(w->windowHandle(), k, mods);
    QTest::keyRelease(w->windowHandle(), k, mods);
}

void type(KVT_data* w, const QString& text)
{
    for (QChar c : text) {
        QTest::keyPress(w->windowHandle(), c.toLatin1());
        QTest::keyRelease(w->windowHandle(), c.toLatin1());
    }
}

QStringList characterFields(const KVT_data* w)
{
    QStringList texts{w->xingming->text(),     w->xingbie->text(), w->zhiye->text(),
                      w->tuijianzhiye->text(), w->shengao->text(), w->qiudui->text()};
    for (const TextBox* box : w->abilityBoxes())
        texts << box->text();
    return texts;
}

} // namespace

class TestGuards : public QObject {
    Q_OBJECT
private slots:
    void tabbingThroughChangesNothing();
    void keyReleasedInTheBox_data();
    void keyReleasedInTheBox();
    void heightIsNeverEmptyOrZero_data();
    void heightIsNeverEmptyOrZero();
    void abilityBoxesTakeDigitsOnly();
    void leavingAnAbilityBoxPadsIt_data();
    void leavingAnAbilityBoxPadsIt();
    void everyWayInMeetsTheRuleOfTyping_data();
    void everyWayInMeetsTheRuleOfTyping();
    void wheelChangesNoBox_data();
    void wheelChangesNoBox();
};

void TestGuards::tabbingThroughChangesNothing()
{
    Editor editor;
    KVT_data* w = shown(editor);
    // A height of one digit would be a guard's target, had it seen a release.
    w->shengao->setText(QStringLiteral("0"));
    w->paodong->setText(QStringLiteral("07"));
    const QStringList before = characterFields(w);
    w->xingming->setFocus();

    const QStringList forward{"xingbie",  "zhiye",   "shengao", "paodong", "tantiao",      "duikang",
                              "chuanqiu", "yunqiu",  "lanban",  "gaimao",  "qiangduan",    "zhongtou",
                              "sanfen",   "guanlan", "jintou",  "Update",  "tuijianzhiye", "qiudui"};
    for (const QString& next : forward) {
        key(w, Qt::Key_Tab);
        QCOMPARE(focusName(), next);
    }
    // And back again: Shift goes down in one box and comes up in another.
    for (int i = forward.size() - 2; i >= 0; --i) {
        QTest::keyPress(w->windowHandle(), Qt::Key_Shift);
        key(w, Qt::Key_Backtab, Qt::ShiftModifier);
        QTest::keyRelease(w->windowHandle(), Qt::Key_Shift);
        QCOMPARE(focusName(), forward.at(i));
    }

    QCOMPARE(characterFields(w), before);
    QCOMPARE(editor.dialogs.beeps(), 0);
}

void TestGuards::keyReleasedInTheBox_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("pressed");
    QTest::addColumn<QString>("text");

    QTest::newRow("gender, arrow key") << "xingbie" << int(Qt::Key_Down) << "可选择";
    QTest::newRow("gender, letter") << "xingbie" << int(Qt::Key_A) << "可选择";
    QTest::newRow("class, letter") << "zhiye" << int(Qt::Key_X) << "可选择";
    QTest::newRow("recommended position, Delete") << "tuijianzhiye" << int(Qt::Key_Delete) << "";
    QTest::newRow("must-have index, letter") << "bibeizhishu" << int(Qt::Key_B) << "☆☆☆☆☆";
    QTest::newRow("must-have index, Shift alone") << "bibeizhishu" << int(Qt::Key_Shift) << "☆☆☆☆☆";
}

void TestGuards::keyReleasedInTheBox()
{
    QFETCH(QString, box);
    QFETCH(int, pressed);
    QFETCH(QString, text);

    Editor editor;
    KVT_data* w = shown(editor);
    auto* combo = w->findChild<EditableCombo*>(box);
    if (w->JNshuju->isAncestorOf(combo))
        w->qiehuan->click();
    combo->setFocus();
    QCOMPARE(focusName(), box);
    key(w, Qt::Key(pressed));

    QCOMPARE(combo->text(), text);
    QCOMPARE(editor.dialogs.beeps(), 1);
    if (box == QLatin1String("zhiye")) {
        // The class's change handling ran the recommended-position rule.
        QCOMPARE(w->tuijianzhiye->text(), QString());
        QVERIFY(w->tuijianzhiye->isEnabled());
        QCOMPARE(items(w->tuijianzhiye), (QStringList{"C", "PF", "SF", "SG", "PG"}));
    }
    if (box == QLatin1String("tuijianzhiye")) {
        // The same-class list follows the emptied position.
        QCOMPARE(w->ListJuese->listCount(), 0);
    }
}

void TestGuards::heightIsNeverEmptyOrZero_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("beeps");

    QTest::newRow("a height") << "190 cm"
                              << "190 cm" << 0;
    QTest::newRow("zero") << "0"
                          << "可设置" << 1;
    QTest::newRow("zero then more") << "05"
                                    << "可设置5" << 1;
}

void TestGuards::heightIsNeverEmptyOrZero()
{
    QFETCH(QString, typed);
    QFETCH(QString, text);
    QFETCH(int, beeps);

    Editor editor;
    KVT_data* w = shown(editor);
    w->shengao->setText(QString());
    w->shengao->setFocus();
    // Setting the text by code raises no key guard.
    QCOMPARE(editor.dialogs.beeps(), 0);
    type(w, typed);
    QCOMPARE(w->shengao->text(), text);
    QCOMPARE(editor.dialogs.beeps(), beeps);

    // Erasing it all brings 可设置 back at the release of the last Backspace.
    w->shengao->lineEdit()->end(false);
    editor.dialogs.reset();
    for (qsizetype i = w->shengao->text().size(); i > 0; --i)
        key(w, Qt::Key_Backspace);
    QCOMPARE(w->shengao->text(), QStringLiteral("可设置"));
    QCOMPARE(editor.dialogs.beeps(), 1);
}

void TestGuards::abilityBoxesTakeDigitsOnly()
{
    Editor editor;
    KVT_data* w = shown(editor);
    w->lanban->setText(QString());
    w->lanban->setFocus();

    type(w, QStringLiteral("a7 "));
    QCOMPARE(w->lanban->text(), QStringLiteral("7"));
    QCOMPARE(editor.dialogs.beeps(), 2);
    key(w, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(editor.dialogs.beeps(), 3);
    type(w, QStringLiteral("89"));
    QCOMPARE(w->lanban->text(), QStringLiteral("78"));
    key(w, Qt::Key_Backspace);
    QCOMPARE(w->lanban->text(), QStringLiteral("7"));
    QCOMPARE(editor.dialogs.beeps(), 3);
}

void TestGuards::leavingAnAbilityBoxPadsIt_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("left");

    QTest::newRow("one digit") << "7"
                               << "07";
    QTest::newRow("nine") << "9"
                          << "09";
    QTest::newRow("zero") << "0"
                          << "";
    QTest::newRow("two zeros") << "00"
                               << "00";
    QTest::newRow("two digits") << "42"
                                << "42";
    QTest::newRow("empty") << ""
                           << "";
}

void TestGuards::leavingAnAbilityBoxPadsIt()
{
    QFETCH(QString, typed);
    QFETCH(QString, left);

    Editor editor;
    KVT_data* w = shown(editor);
    w->gaimao->setText(QString());
    w->gaimao->setFocus();
    type(w, typed);
    key(w, Qt::Key_Tab);
    QCOMPARE(focusName(), QStringLiteral("qiangduan"));
    QCOMPARE(w->gaimao->text(), left);
    QCOMPARE(editor.dialogs.beeps(), 0);
}

void TestGuards::everyWayInMeetsTheRuleOfTyping_data()
{
    QTest::addColumn<InputRoute>("route");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("offered");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("beeps");

    // The boxes guarded on the key release: whatever comes in, the box
    // resets with a beep once the edit ends (at each release of the route's
    // keys, as when typing; the height only while it reads "0" or nothing).
    const struct {
        const char* name;
        const char* box;
        const char* before;
        const char* offered;
        const char* after;
        bool everyRelease;
    } resetBoxes[] = {
        {"gender", "xingbie", "男", "可选择男女", "可选择", true},
        {"gender, Chinese", "xingbie", "男", "中性人", "可选择", true},
        {"class", "zhiye", "F", "X", "可选择", true},
        {"recommended position", "tuijianzhiye", "SF", "PF", "", true},
        {"height zero", "shengao", "", "0", "可设置", false},
        {"must-have index", "bibeizhishu", "", "★★★★★★", "☆☆☆☆☆", true},
    };
    // The ability boxes take digits, two at most; each other character is
    // dropped with a beep. Ctrl+V types character 22, which they drop before
    // anything is pasted.
    const struct {
        const char* name;
        const char* offered;
        const char* after;
        int beeps;
    } abilityTexts[] = {
        {"letters", "zz", "", 2},
        {"a letter between digits", "7z8", "78", 1},
        {"three digits", "123", "12", 0},
        {"full-width digits", "１２", "", 2},
    };

    const InputRoute routes[] = {InputRoute::CtrlV,        InputRoute::ShiftInsert, InputRoute::ContextMenu,
                                 InputRoute::MiddleButton, InputRoute::Drop,        InputRoute::InputMethod};
    for (InputRoute route : routes) {
        const char* way = InputRoutes::name(route);
        const int releases = InputRoutes::byKeys(route) ? 2 : 1;
        for (const auto& b : resetBoxes)
            QTest::addRow("%s, %s", way, b.name)
                << route << QString::fromLatin1(b.box) << QString::fromUtf8(b.before)
                << QString::fromUtf8(b.offered) << QString::fromUtf8(b.after)
                << (b.everyRelease ? releases : 1);
        for (const auto& a : abilityTexts) {
            const bool ctrlV = route == InputRoute::CtrlV;
            QTest::addRow("%s, ability, %s", way, a.name)
                << route << QStringLiteral("chuanqiu") << QString() << QString::fromUtf8(a.offered)
                << (ctrlV ? QString() : QString::fromUtf8(a.after)) << (ctrlV ? 1 : a.beeps);
        }
    }
}

// 阿强 (a forward, male) on show; the box under test holds `before`. The text
// is brought in by the route and must end as typing would leave it.
void TestGuards::everyWayInMeetsTheRuleOfTyping()
{
    QFETCH(InputRoute, route);
    QFETCH(QString, box);
    QFETCH(QString, before);
    QFETCH(QString, offered);
    QFETCH(QString, after);
    QFETCH(int, beeps);

    Editor editor;
    KVT_data* w = shown(editor);
    QWidget* target = w->findChild<QWidget*>(box);
    if (w->JNshuju->isAncestorOf(target))
        w->qiehuan->click();
    auto* combo = qobject_cast<EditableCombo*>(target);
    auto* text = qobject_cast<TextBox*>(target);
    QLineEdit* edit = combo ? combo->lineEdit() : text;
    combo ? combo->setText(before) : text->setText(before);
    QVERIFY(target->isEnabled());
    // A drop lands on a box without the focus; the other ways go where the focus is.
    if (route == InputRoute::Drop)
        w->xingming->setFocus();
    else
        target->setFocus();
    edit->end(false);
    editor.dialogs.reset();

    QVERIFY(InputRoutes::bring(route, edit, offered));
    // The X11 run is there for the selection: it must not pass without one.
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        QVERIFY(InputRoutes::available(route));

    if (!InputRoutes::available(route)) {
        // No selection on this platform: the middle button brings nothing.
        after = before;
        beeps = 0;
    }
    QCOMPARE(edit->text(), after);
    QCOMPARE(editor.dialogs.beeps(), beeps);
    if (box == QLatin1String("zhiye") && InputRoutes::available(route)) {
        // The class's change handling ran the recommended-position rule.
        QVERIFY(w->tuijianzhiye->isEnabled());
        QCOMPARE(items(w->tuijianzhiye), (QStringList{"C", "PF", "SF", "SG", "PG"}));
    }
}

void TestGuards::wheelChangesNoBox_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("focused");
    for (const char* box : {"xingming", "xingbie", "zhiye", "tuijianzhiye", "shengao", "qiudui",
                            "jinengmingcheng", "bibeizhishu"}) {
        QTest::addRow("%s, focused", box) << QString::fromLatin1(box) << true;
        QTest::addRow("%s, not focused", box) << QString::fromLatin1(box) << false;
    }
}

// A wheel turn over a combo's arrow would step its text to a neighbouring
// item and raise Click: over 姓名 that loads another character.
void TestGuards::wheelChangesNoBox()
{
    QFETCH(QString, box);
    QFETCH(bool, focused);

    Editor editor;
    KVT_data* w = shown(editor);
    auto* combo = w->findChild<EditableCombo*>(box);
    if (w->JNshuju->isAncestorOf(combo)) {
        w->qiehuan->click();
        w->jinengmingcheng->setText(QStringLiteral("背身单打"));
        w->jinengmingcheng_Click();
    }
    QVERIFY(combo->isEnabled());
    QVERIFY(combo->listCount() > 1);
    (focused ? static_cast<QWidget*>(combo) : w->Update)->setFocus();
    const QStringList fields = characterFields(w);
    const QString must = w->bibeizhishu->text();
    const QString skill = w->jinengmingcheng->text();
    const QPoint arrow(combo->width() - 4, combo->height() / 2);
    QSignalSpy changes(combo, &EditableCombo::Change);
    QSignalSpy clicks(combo, &EditableCombo::Click);

    for (int notches : {-1, -1, 1, -3}) {
        Pointer::wheel(combo, notches, arrow);
        Pointer::wheel(combo->lineEdit(), notches, QPoint(3, 3));
        QCOMPARE(characterFields(w), fields);
        QCOMPARE(w->bibeizhishu->text(), must);
        QCOMPARE(w->jinengmingcheng->text(), skill);
    }
    QCOMPARE(changes.count(), 0);
    QCOMPARE(clicks.count(), 0);
    QCOMPARE(editor.dialogs.beeps(), 0);
}

QTEST_MAIN(TestGuards)
#include "tst_guards.moc"
