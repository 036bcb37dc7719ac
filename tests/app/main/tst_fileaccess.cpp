/*
 * Checks that Main's load and each handler that reads the database read the file exactly once, and
 * that the handlers leave the file's bytes unchanged. Each test writes a GBK database into a fresh
 * FakeEnvironment, then builds a new Main. cleanup tears them down in the reverse order and
 * expects no form still registered. Reads are measured as the difference in ProfileFile's global
 * read counter across the counted call. handlerReadsOnce runs each row's setup, queues that row's
 * OK answers, and counts only the handler.
 */
#include "app/ProgramLinks.h"
#include "app/main/Main.h"
#include "forms/FormRegistry.h"
#include "profile/ProfileFile.h"
#include "tests/app/SelectionFixture.h"
#include "tests/support/DialogRecorder.h"
#include "tests/support/FakeEnvironment.h"

#include <QPointer>
#include <QTest>
#include <functional>
#include <memory>

using namespace selectionfixture;

// What each of Main's handlers that read the database costs: one read of the
// file, however many keys and lists it reads, and no change of the file.
class TestFileAccess : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void loadReadsOnce();
    void handlerReadsOnce_data();
    void handlerReadsOnce();

private:
    // Fake folder that backs KVTdata.dat. It is created before Main and reset after Main is
    // deleted.
    std::unique_ptr<FakeEnvironment> m_env;
    std::unique_ptr<DialogRecorder> m_dialogs;
    // Guarded pointer: it reads null once the window is gone, so deleting it in cleanup cannot
    // free it twice.
    QPointer<Main> m_main;
};

using Step = std::function<void(Main*)>;
// Lets Step be a QTest data column in handlerReadsOnce_data.
Q_DECLARE_METATYPE(Step)

namespace {

QStringList database()
{
    // Two teams and four entries under 所有角色, which loadReadsOnce expects as Xingming's four items,
    // plus one record per character; the handlers read these in their counted call.
    return numbered("所有球队", "球队", {{0, "风暴队"}, {1, "烈焰队"}}) +
           numbered("所有角色", "角色", {{0, "普通角色"}, {1, "小岳"}, {2, "安珀"}, {3, "铁牛"}}) +
           numbered("风暴队", "角色", {{1, "小岳"}, {2, "安珀"}}) +
           numbered("烈焰队", "角色", {{1, "铁牛"}}) + numbered("角色C", "角色", {{1, "小岳"}, {2, "铁牛"}}) +
           record("普通角色", "可选择", "【无所属球队】") + record("小岳", "C", "风暴队", {}, "C") +
           record("安珀", "F", "风暴队", {}, "SF") + record("铁牛", "C", "烈焰队");
}

void nothing(Main*) {}

void pickXiaoyue(Main* m)
{
    // A failing QVERIFY here returns from this helper only, but QTest still marks the row failed.
    QVERIFY(m->Frame1->Xingming->setText("小岳"));
}

} // namespace

void TestFileAccess::init()
{
    m_env = std::make_unique<FakeEnvironment>();
    m_dialogs = std::make_unique<DialogRecorder>();
    // The database must be on disk before Main is built and load() runs.
    QVERIFY(m_env->folder().writeGbk(QStringLiteral("KVTdata.dat"), database()));
    m_main = new Main;
}

void TestFileAccess::cleanup()
{
    delete m_main.data();
    m_dialogs.reset();
    m_env.reset();
    // An empty registry shows that deleting Main unregistered every form it opened.
    QCOMPARE(FormRegistry::loaded().size(), 0);
}

// The team list and all characters.
void TestFileAccess::loadReadsOnce()
{
    // The counter is cumulative across tests, so only the difference counts.
    const unsigned long before = ProfileFile::readCount();
    m_main->load();
    QCOMPARE(ProfileFile::readCount() - before, 1ul);
    QCOMPARE(m_main->Frame1->Xingming->listCount(), 4);
}

void TestFileAccess::handlerReadsOnce_data()
{
    QTest::addColumn<Step>("setup");   // on the loaded window, not counted
    QTest::addColumn<Step>("handler"); // counted
    QTest::addColumn<int>("answers");  // message boxes answered OK

    QTest::newRow("team pick") << Step(nothing)
                               << Step([](Main* m) { QVERIFY(m->Frame1->Qiudui->setText("风暴队")); }) << 0;
    QTest::newRow("character pick") << Step(nothing) << Step(pickXiaoyue) << 0;
    QTest::newRow("position pick") << Step(pickXiaoyue)
                                   << Step([](Main* m) { QVERIFY(m->Frame2->ZYe->setText("C")); }) << 0;
    // Every character's record in turn, two lists, and the drawn one.
    QTest::newRow("random pick") << Step(nothing) << Step([](Main* m) { m->Label_SBKK_Click(); }) << 1;
    QTest::newRow("class list") << Step(pickXiaoyue)
                                << Step([](Main* m) { m->Tip_MouseDown(Qt::LeftButton); }) << 1;
}

void TestFileAccess::handlerReadsOnce()
{
    QFETCH(Step, setup);
    QFETCH(Step, handler);
    QFETCH(int, answers);

    // Loading and setup run before both snapshots, so their reads and any writes are not charged
    // to the handler.
    m_main->load();
    setup(m_main);
    // Snapshot taken after setup, so only a write made by the handler shows in the final
    // comparison.
    const QByteArray before = m_env->folder().readBytes("KVTdata.dat");
    for (int i = 0; i < answers; ++i)
        m_dialogs->answerMessage(MsgResult::Ok);
    const unsigned long readsBefore = ProfileFile::readCount();
    handler(m_main);
    // Every queued answer must have been taken by a message box the handler opened; "random pick"
    // and "class list" each need one.
    QCOMPARE(m_dialogs->pendingAnswers(), 0);
    // For example, "random pick" reads every character's record and two lists, yet must cost one
    // read.
    QCOMPARE(ProfileFile::readCount() - readsBefore, 1ul);
    QCOMPARE(m_env->folder().readBytes("KVTdata.dat"), before);
}

QTEST_MAIN(TestFileAccess)
#include "tst_fileaccess.moc"
