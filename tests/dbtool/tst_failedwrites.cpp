// Changes the database does not take, seen from the editor's window: another
// program holding the database's lock, and a folder that takes no new file.

#include "EditorFixture.h"

#include "common/LockWaitEvents.h"
#include "forms/CommandButton.h"
#include "forms/OptionButton.h"
#include "forms/TextBox.h"
#include "tests/support/GbkFile.h"
#include "tests/support/LockHolder.h"
#include "tests/support/LockWaitClock.h"
#include "tests/support/OrdinaryUser.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QTest>

#include <sys/stat.h>

using editor::Editor;

namespace {

const QString Database = QStringLiteral("KVTdata.dat");
const MsgStyle Failure{MsgButtons::Ok, MsgIcon::Exclamation, 1};

enum class Action { SaveCharacter, DeleteCharacter, RemoveFromTeam, RemoveFromClass, SaveSkill, DeleteSkill };

bool onSkills(Action action)
{
    return action == Action::SaveSkill || action == Action::DeleteSkill;
}

// Everything up to the action's confirmation.
void prepare(KVT_data* w, Action action)
{
    if (onSkills(action))
        w->qiehuan->click();
    switch (action) {
    case Action::SaveCharacter:
        editor::fillNewRecord(w, QStringLiteral("新星"));
        break;
    case Action::SaveSkill:
        editor::fillNewSkill(w, QStringLiteral("抢位"));
        break;
    case Action::DeleteSkill:
        w->jinengmingcheng->setText(QStringLiteral("背身单打"));
        w->jinengmingcheng_Click();
        break;
    case Action::RemoveFromTeam:
        w->ListQiudui->setListIndex(0);
        break;
    case Action::RemoveFromClass:
        w->ListJuese->setListIndex(0);
        break;
    case Action::DeleteCharacter:
        break;
    }
}

void run(KVT_data* w, Action action)
{
    switch (action) {
    case Action::SaveCharacter:
        w->baocun->click();
        break;
    case Action::DeleteCharacter:
        w->shanchu->click();
        break;
    case Action::RemoveFromTeam:
        w->ListQiudui_DblClick();
        break;
    case Action::RemoveFromClass:
        w->ListJuese_DblClick();
        break;
    case Action::SaveSkill:
        w->baocun2->click();
        break;
    case Action::DeleteSkill:
        w->shanchu2->click();
        break;
    }
}

// The save button of the editor on show: a click there starts a change.
CommandButton* saveButton(KVT_data* w, Action action)
{
    return onSkills(action) ? w->baocun2 : w->baocun;
}

// Input as the window system hands it over: queued for the event loop.
void postClick(QWidget* button)
{
    const QPointF at = QRectF(button->rect()).center();
    const QPointF global = button->mapToGlobal(at);
    QCoreApplication::postEvent(button, new QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton,
                                                        Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(button, new QMouseEvent(QEvent::MouseButtonRelease, at, global,
                                                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}

void postTyping(QWidget* box, const QString& text)
{
    for (const QChar c : text) {
        const int key = c.toUpper().unicode();
        QCoreApplication::postEvent(box, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, QString(c)));
        QCoreApplication::postEvent(box, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, QString(c)));
    }
}

// The close box of the title bar, as far as the window is concerned.
void postCloseRequest(QWidget* w)
{
    QCoreApplication::postEvent(w->windowHandle(), new QCloseEvent);
}

class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

void addActionRows()
{
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("verb");
    QTest::newRow("character save") << Action::SaveCharacter << QStringLiteral("保存");
    QTest::newRow("character delete") << Action::DeleteCharacter << QStringLiteral("删除");
    QTest::newRow("removal from a team") << Action::RemoveFromTeam << QStringLiteral("移除");
    QTest::newRow("removal from a class") << Action::RemoveFromClass << QStringLiteral("移除");
    QTest::newRow("skill save") << Action::SaveSkill << QStringLiteral("保存");
    QTest::newRow("skill delete") << Action::DeleteSkill << QStringLiteral("删除");
}

void checkFailure(const DialogRecorder::Box& box, const QString& text)
{
    QCOMPARE(box.kind, DialogRecorder::Kind::Message);
    QCOMPARE(box.text, text);
    QCOMPARE(box.title, QStringLiteral("提示！"));
    QCOMPARE(box.style.buttons, Failure.buttons);
    QCOMPARE(box.style.icon, Failure.icon);
    QCOMPARE(box.style.defaultButton, Failure.defaultButton);
}

} // namespace

Q_DECLARE_METATYPE(Action)

class TestFailedWrites : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InstallLockWaitEvents(); }

    void busyDatabaseRefusesTheChange_data() { addActionRows(); }
    void busyDatabaseRefusesTheChange();
    void lockFreedWithinTheWaitLetsTheSaveThrough();
    void inputReachesTheWindowWhenNothingWaits();
    void folderThatTakesNoFileIsNamed_data() { addActionRows(); }
    void folderThatTakesNoFileIsNamed();
};

// Another program keeps the lock for longer than the wait: the window goes on
// handling its events, takes no input and stays open meanwhile; then the
// change is refused, nothing is written, and the message says why.
void TestFailedWrites::busyDatabaseRefusesTheChange()
{
    QFETCH(Action, action);
    QFETCH(QString, verb);

    Editor editor;
    KVT_data* w = shown(editor);
    prepare(w, action);
    const QByteArray before = editor.env.folder().readBytes(Database);
    const QString redactor = w->Redactor->text();
    LockHolder holder(editor.env.folder().filePath(Database));
    QVERIFY(holder.holding());

    PaintCounter painted;
    w->installEventFilter(&painted);
    LockWaitClock clock;
    int handled = 0;
    clock.onPause = [&](int pause) {
        if (!editor.window)
            return;
        QMetaObject::invokeMethod(
            w, [&handled] { ++handled; }, Qt::QueuedConnection);
        if (pause == 1) {
            w->update();
            postClick(saveButton(w, action));
            postTyping(w->Redactor, QStringLiteral("xy"));
            postCloseRequest(w);
        }
    };
    editor.dialogs.answerMessage(MsgResult::Ok);
    editor.dialogs.answerMessage(MsgResult::Ok);
    run(w, action);
    w->removeEventFilter(&painted);

    // The confirmation and the failure, and no second action from the click.
    QCOMPARE(editor.dialogs.boxes().size(), 2);
    checkFailure(editor.dialogs.boxes().at(1),
                 verb + QStringLiteral("失败！数据库文件“KVTdata.dat”正被其他程序占用，数据库未作任何更改。"
                                       "请稍后再试。"));
    QCOMPARE(editor.env.folder().readBytes(Database), before);
    QVERIFY(!editor.env.folder().exists(Database + QStringLiteral(".tmp")));

    // Every try but the last ran what had been queued before it.
    QVERIFY(clock.pauses() > 1);
    QVERIFY(handled >= clock.pauses() - 1);
    QVERIFY(painted.paints > 0);
    QCOMPARE(w->Redactor->text(), redactor);
    QVERIFY(editor.window);
    QVERIFY(w->isVisible());
}

// The other program lets go within the wait: the save goes through, with
// what the boxes held when it was confirmed, and leaves the file a save
// without any wait leaves.
void TestFailedWrites::lockFreedWithinTheWaitLetsTheSaveThrough()
{
    QByteArray unhindered;
    {
        Editor editor;
        KVT_data* w = shown(editor);
        prepare(w, Action::SaveCharacter);
        editor.dialogs.answerMessage(MsgResult::Ok);
        editor.dialogs.answerMessage(MsgResult::Ok);
        w->baocun->click();
        QCOMPARE(editor.dialogs.boxes().size(), 2);
        QCOMPARE(editor.dialogs.boxes().at(1).text, QStringLiteral("保存完毕！"));
        unhindered = editor.env.folder().readBytes(Database);
    }

    Editor editor;
    KVT_data* w = shown(editor);
    prepare(w, Action::SaveCharacter);
    LockHolder holder(editor.env.folder().filePath(Database));
    QVERIFY(holder.holding());
    LockWaitClock clock;
    clock.onPause = [&](int pause) {
        if (pause == 1)
            postTyping(w->Redactor, QStringLiteral("xy"));
        if (pause == 3)
            holder.release();
    };
    editor.dialogs.answerMessage(MsgResult::Ok);
    editor.dialogs.answerMessage(MsgResult::Ok);
    w->baocun->click();

    QCOMPARE(clock.pauses(), 3);
    QCOMPARE(editor.dialogs.boxes().size(), 2);
    QCOMPARE(editor.dialogs.boxes().at(1).text, QStringLiteral("保存完毕！"));
    QCOMPARE(editor.env.folder().readBytes(Database), unhindered);
    QVERIFY(unhindered.contains(GbkFile::lines({"[新星]", "性别=男"})));
}

// The control for the two tests above: the same queued input, handled with
// no wait going on, does reach the window (the click saves, the keys type,
// the close request closes).
void TestFailedWrites::inputReachesTheWindowWhenNothingWaits()
{
    Editor editor;
    KVT_data* w = shown(editor);
    prepare(w, Action::SaveCharacter);
    editor.dialogs.answerMessage(MsgResult::Cancel);
    postClick(w->baocun);
    postTyping(w->Redactor, QStringLiteral("xy"));
    QCoreApplication::processEvents();
    QCOMPARE(editor.dialogs.boxes().size(), 1);
    QCOMPARE(editor.dialogs.boxes().at(0).text, QStringLiteral("将要保存“新星”的数据，是否继续？"));
    QVERIFY(w->Redactor->text().contains(QStringLiteral("xy")));

    postCloseRequest(w);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!editor.window);
}

// A writable database in a folder that takes no new file: the change (made
// through a temporary file beside the database) fails, and the message names
// the folder, not a read-only file or a full disk.
void TestFailedWrites::folderThatTakesNoFileIsNamed()
{
    QFETCH(Action, action);
    QFETCH(QString, verb);

    Editor editor;
    KVT_data* w = shown(editor);
    prepare(w, action);
    const QString folder = editor.env.folder().path();
    const QByteArray folderName = QFile::encodeName(folder);
    const QByteArray databaseName = QFile::encodeName(editor.env.folder().filePath(Database));
    const QByteArray before = editor.env.folder().readBytes(Database);
    QCOMPARE(::chmod(databaseName.constData(), 0666), 0);
    QCOMPARE(::chmod(folderName.constData(), 0555), 0);
    auto restore = qScopeGuard([&] { ::chmod(folderName.constData(), 0700); });

    editor.dialogs.answerMessage(MsgResult::Ok);
    editor.dialogs.answerMessage(MsgResult::Ok);
    {
        const OrdinaryUser user;
        if (!user.active()) {
            editor.dialogs.reset();
            QSKIP("Running as root without leave to act as an ordinary user: permission bits stop nothing");
        }
        run(w, action);
    }

    QCOMPARE(editor.dialogs.boxes().size(), 2);
    checkFailure(editor.dialogs.boxes().at(1),
                 verb + QStringLiteral("失败！数据库文件“KVTdata.dat”所在的文件夹“") +
                     QDir::toNativeSeparators(QFileInfo(folder).canonicalFilePath()) +
                     QStringLiteral("”不允许写入，数据库未作任何更改。请检查该文件夹是否只读。"));
    QCOMPARE(editor.env.folder().readBytes(Database), before);
}

QTEST_MAIN(TestFailedWrites)
#include "tst_failedwrites.moc"
