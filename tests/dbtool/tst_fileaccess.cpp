#include "forms/OptionButton.h"
#include "forms/TextBox.h"
#include "profile/ProfileFile.h"
#include "tests/dbtool/EditorFixture.h"

#include <QTest>
#include <functional>

using namespace editor;

// What each handler costs in file accesses: one read of the database for
// all its reads, and a change stored with one read (under the lock) and one
// replacement. A save reads twice: its checks come before the confirmation,
// and the store reads the file again after it, as the user may have changed
// it elsewhere while the box was open.
class TestFileAccess : public QObject {
    Q_OBJECT
private slots:
    void loadReadsOnce();
    void otherProgramsChangeIsSeenByTheNextHandler();
    void handlerCost_data();
    void handlerCost();
};

using Step = std::function<void(KVT_data*)>;
Q_DECLARE_METATYPE(Step)

namespace {

void nothing(KVT_data*) {}

void pickSkill(KVT_data* w)
{
    w->jinengmingcheng->setText("背身单打");
    w->jinengmingcheng_Click();
}

} // namespace

void TestFileAccess::handlerCost_data()
{
    QTest::addColumn<Step>("setup");   // on the loaded window, not counted
    QTest::addColumn<Step>("handler"); // counted
    QTest::addColumn<int>("answers");  // message boxes answered OK
    QTest::addColumn<unsigned long>("reads");
    QTest::addColumn<unsigned long>("replacements");

    QTest::newRow("character pick") << Step(nothing) << Step([](KVT_data* w) { pickCharacter(w, "阿强"); })
                                    << 0 << 1ul << 0ul;
    // A pick from a list raises Change and then Click, each a handler.
    QTest::newRow("class change with a same-class list")
        << Step(nothing) << Step([](KVT_data* w) { w->zhiye->setText("C"); }) << 0 << 1ul << 0ul;
    QTest::newRow("class click") << Step([](KVT_data* w) { w->zhiye->setText("C"); })
                                 << Step([](KVT_data* w) { w->zhiye_Click(); }) << 0 << 1ul << 0ul;
    QTest::newRow("team change") << Step(nothing) << Step([](KVT_data* w) { w->qiudui->setText("烈焰队"); })
                                 << 0 << 1ul << 0ul;
    QTest::newRow("team click") << Step([](KVT_data* w) { w->qiudui->setText("烈焰队"); })
                                << Step([](KVT_data* w) { w->qiudui_Click(); }) << 0 << 1ul << 0ul;
    QTest::newRow("position button") << Step(nothing) << Step([](KVT_data* w) { w->PF->setValue(true); }) << 0
                                     << 1ul << 0ul;
    QTest::newRow("skill pick") << Step(nothing) << Step(pickSkill) << 0 << 1ul << 0ul;
    QTest::newRow("character refresh")
        << Step(nothing) << Step([](KVT_data* w) { w->shuaxin_Click(); }) << 1 << 1ul << 0ul;
    QTest::newRow("skill refresh") << Step([](KVT_data* w) { w->PF->setValue(true); })
                                   << Step([](KVT_data* w) { w->shuaxin2_Click(); }) << 1 << 1ul << 0ul;
    QTest::newRow("character save") << Step([](KVT_data* w) {
        pickCharacter(w, "阿强");
        w->paodong->setText("19");
    }) << Step([](KVT_data* w) { w->baocun_Click(); })
                                    << 2 << 2ul << 1ul;
    QTest::newRow("skill save") << Step([](KVT_data* w) {
        pickSkill(w);
        w->jiage->setText("1300 SP");
    }) << Step([](KVT_data* w) { w->baocun2_Click(); })
                                << 2 << 2ul << 1ul;
    QTest::newRow("character delete") << Step([](KVT_data* w) { pickCharacter(w, "半仙"); })
                                      << Step([](KVT_data* w) { w->shanchu_Click(); }) << 2 << 1ul << 1ul;
    // The store, then the member list filled again.
    QTest::newRow("removal from a team")
        << Step([](KVT_data* w) { w->ListQiudui->setListIndex(1); })
        << Step([](KVT_data* w) { w->ListQiudui_DblClick(); }) << 2 << 2ul << 1ul;
}

void TestFileAccess::handlerCost()
{
    QFETCH(Step, setup);
    QFETCH(Step, handler);
    QFETCH(int, answers);
    QFETCH(unsigned long, reads);
    QFETCH(unsigned long, replacements);

    Editor e;
    KVT_data* w = e.load();
    setup(w);
    const QByteArray before = e.env.folder().readBytes("KVTdata.dat");
    for (int i = 0; i < answers; ++i)
        e.dialogs.answerMessage(MsgResult::Ok);
    const unsigned long readsBefore = ProfileFile::readCount();
    const unsigned long replacementsBefore = ProfileFile::replaceCount();
    handler(w);
    QCOMPARE(e.dialogs.pendingAnswers(), 0);
    QCOMPARE(e.dialogs.beeps(), 0);
    QCOMPARE(ProfileFile::readCount() - readsBefore, reads);
    QCOMPARE(ProfileFile::replaceCount() - replacementsBefore, replacements);
    if (replacements == 0)
        QCOMPARE(e.env.folder().readBytes("KVTdata.dat"), before);
    else
        QVERIFY(e.env.folder().readBytes("KVTdata.dat") != before);
}

void TestFileAccess::loadReadsOnce()
{
    Editor e;
    const unsigned long readsBefore = ProfileFile::readCount();
    e.load();
    QCOMPARE(ProfileFile::readCount() - readsBefore, 1ul);
    QCOMPARE(e.window->ListQiudui->listCount(), 2);
}

// Each handler reads the file afresh: a change the other program stored after
// the last handler shows at the next.
void TestFileAccess::otherProgramsChangeIsSeenByTheNextHandler()
{
    Editor e;
    KVT_data* w = e.load();
    QCOMPARE(w->paodong->text(), QStringLiteral("18"));
    QCOMPARE(items(w->ListQiudui), QStringList({"阿强", "小岳"}));
    QStringList changed = database();
    changed.replace(changed.indexOf("跑动=18"), "跑动=55");
    changed.insert(changed.indexOf("角色3=小岳") + 1, "角色4=半仙");
    QVERIFY(e.env.folder().writeGbk("KVTdata.dat", changed));
    pickCharacter(w, "阿强");
    QCOMPARE(w->paodong->text(), QStringLiteral("55"));
    QCOMPARE(items(w->ListQiudui), QStringList({"阿强", "小岳", "半仙"}));
}

QTEST_MAIN(TestFileAccess)
#include "tst_fileaccess.moc"
