#include "common/Ini.h"
#include "common/IniBatch.h"
#include "profile/ProfileFile.h"
#include "tests/support/Files.h"
#include "tests/support/GbkFile.h"
#include "tests/support/LockHolder.h"
#include "tests/support/LockWaitClock.h"
#include "tests/support/OrdinaryUser.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Files::contents;
using Files::modified;
using Files::put;

constexpr auto G = &GbkFile::fixture;

const QByteArray Database = G(";数据库\r\n[所有角色]\r\n角色0=普通角色\r\n角色2=小岳\r\n"
                              "[小岳]\r\n性别=男\r\n推荐职业=\r\n身高=可设置\r\n"
                              "[安珀]\r\n性别=女\r\n");

// A save's worth of calls: reads (one removes an empty key), writes of new
// and changed keys, a new section, deletes of a key and a section.
void someAction()
{
    QCOMPARE(ReadIni("所有角色", "角色1"), QString());
    QVERIFY(WriteIni("所有角色", "角色1", "安珀"));
    QCOMPARE(ReadIni("小岳", "推荐职业"), QString());
    QVERIFY(WriteIni("小岳", "性别", "女"));
    QVERIFY(WriteIni("小岳", "球队", "风暴队"));
    QVERIFY(WriteIni("风暴队", "角色1", "小岳"));
    QCOMPARE(ReadIni("风暴队", "角色1"), QString("小岳"));
    QVERIFY(DeleteIniKey("所有角色", "角色0"));
    QVERIFY(DeleteIniSection("安珀"));
    QVERIFY(DeleteIniSection("不存在"));
}

} // namespace

class tst_IniBatch : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    QString path_;

private slots:
    void init()
    {
        QVERIFY(dir_.isValid());
        QVERIFY(Files::emptyFolder(dir_.path()));
        path_ = dir_.filePath("KVTdata.dat");
        IniPath = path_;
    }

    // The calls give the results and the file they give one by one; the
    // file on disk stays as it was until the end.
    void sameFileAsCallByCall()
    {
        const QString single = dir_.filePath("single.dat");
        put(single, Database);
        IniPath = single;
        someAction();

        put(path_, Database);
        IniPath = path_;
        const bool stored = IniBatch::run([&] {
            someAction();
            QCOMPARE(contents(path_), Database);
        });
        QVERIFY(stored);
        QCOMPARE(contents(path_), contents(single));
        QCOMPARE(contents(path_),
                 G(";数据库\r\n[所有角色]\r\n角色2=小岳\r\n角色1=安珀\r\n"
                   "[小岳]\r\n性别=女\r\n身高=可设置\r\n球队=风暴队\r\n[风暴队]\r\n角色1=小岳\r\n"));
    }

    void refusedCallStoresNothing()
    {
        put(path_, Database);
        bool refusedInside = true;
        const bool stored = IniBatch::run([&] {
            QVERIFY(WriteIni("小岳", "性别", "女"));
            refusedInside = !WriteIni("小岳", "链接", "第一行\r\n[数据信息]");
            QVERIFY(WriteIni("小岳", "职业", "C"));
        });
        QVERIFY(refusedInside);
        QVERIFY(!stored);
        QCOMPARE(contents(path_), Database);
    }

    // A write whose refusal is left to its caller costs that value only: the
    // key keeps what it held, a missing key stays missing, and the rest of the
    // run is stored in one replacement.
    void refusalLeftToTheCallerSkipsOnlyThatWrite_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("a character GBK lacks") << QStringLiteral("小岳😀");
        QTest::newRow("a line break") << QStringLiteral("第一行\r\n[数据信息]");
    }

    void refusalLeftToTheCallerSkipsOnlyThatWrite()
    {
        QFETCH(QString, value);
        put(path_, Database);
        const unsigned long before = ProfileFile::replaceCount();
        QList<bool> taken;
        const bool stored = IniBatch::run([&] {
            taken << Batched::WriteIniUnlessRefused("小岳", "性别", "女");
            taken << Batched::WriteIniUnlessRefused("小岳", "身高", value);
            taken << Batched::WriteIniUnlessRefused("小岳", "链接", value);
            taken << Batched::WriteIniUnlessRefused("安珀", "职业", "C");
        });
        QVERIFY(stored);
        QCOMPARE(taken, (QList<bool>{true, false, false, true}));
        QCOMPARE(ProfileFile::replaceCount() - before, 1UL);
        QCOMPARE(contents(path_), G(";数据库\r\n[所有角色]\r\n角色0=普通角色\r\n角色2=小岳\r\n"
                                    "[小岳]\r\n性别=女\r\n推荐职业=\r\n身高=可设置\r\n"
                                    "[安珀]\r\n性别=女\r\n职业=C\r\n"));
    }

    void nothingToChangeLeavesTheFileAlone()
    {
        put(path_, Database);
        // Times long past, so that any write, however soon, would show.
        const struct timespec old = {1000000000, 0};
        const struct timespec times[2] = {old, old};
        QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(path_).constData(), times, 0), 0);
        const struct timespec before = modified(path_);
        QVERIFY(IniBatch::run([] {
            QCOMPARE(ReadIni("小岳", "性别"), QString("男"));
            QVERIFY(WriteIni("小岳", "性别", "男"));
            QVERIFY(DeleteIniKey("小岳", "特殊"));
        }));
        const struct timespec after = modified(path_);
        QCOMPARE(after.tv_sec, before.tv_sec);
        QCOMPARE(after.tv_nsec, before.tv_nsec);
    }

    void missingFileIsCreated()
    {
        QVERIFY(IniBatch::run([] {
            QVERIFY(WriteIni("所有球队", "球队0", "【无所属球队】"));
            QVERIFY(WriteIni("所有角色", "角色0", "普通角色"));
        }));
        QCOMPARE(contents(path_),
                 G("[所有球队]\r\n球队0=【无所属球队】\r\n[所有角色]\r\n角色0=普通角色\r\n"));
    }

    // A file marked read-only (no write bit: root is stopped too) is not replaced.
    void readOnlyFile()
    {
        put(path_, Database);
        QVERIFY(QFile::setPermissions(path_, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        bool wroteInside = false;
        QVERIFY(!IniBatch::run([&] { wroteInside = WriteIni("小岳", "性别", "女"); }));
        // Inside, the write succeeds on the copy; the store at the end fails.
        QVERIFY(wroteInside);
        QCOMPARE(contents(path_), Database);
        // Reads that change nothing still work.
        QVERIFY(IniBatch::run([] { QCOMPARE(ReadIni("小岳", "身高"), QString("可设置")); }));
    }

    void runInsideARunJoinsIt()
    {
        put(path_, Database);
        bool inner = false;
        QVERIFY(IniBatch::run([&] {
            QVERIFY(WriteIni("小岳", "性别", "女"));
            inner = IniBatch::run([] { QVERIFY(WriteIni("小岳", "职业", "C")); });
            QCOMPARE(contents(path_), Database);
        }));
        QVERIFY(inner);
        QCOMPARE(contents(path_), G(";数据库\r\n[所有角色]\r\n角色0=普通角色\r\n角色2=小岳\r\n"
                                    "[小岳]\r\n性别=女\r\n推荐职业=\r\n身高=可设置\r\n职业=C\r\n"
                                    "[安珀]\r\n性别=女\r\n"));

        bool innerRefused = false;
        QVERIFY(!IniBatch::run([&] {
            QVERIFY(WriteIni("小岳", "性别", "男"));
            innerRefused = !IniBatch::run([] { Batched::WriteIni("", "职业", "C"); });
        }));
        QVERIFY(innerRefused);
        QCOMPARE(ReadIni("小岳", "性别"), QString("女"));
    }

    // Another file named inside the run is written at once, as usual.
    void otherFilesAreWrittenDirectly()
    {
        put(path_, Database);
        const QString settings = dir_.filePath("KVTconfig.ini");
        QVERIFY(IniBatch::run([&] {
            QVERIFY(WriteIni("小岳", "性别", "女"));
            IniPath = settings;
            QVERIFY(WriteIni("kvt", "fver", "2.5"));
            QCOMPARE(contents(settings), QByteArray("[kvt]\r\nfver=2.5\r\n"));
            IniPath = path_;
        }));
        QCOMPARE(ReadIni("小岳", "性别"), QString("女"));
    }

    void readOnlyFolder()
    {
        QCOMPARE(::chmod(QFile::encodeName(dir_.path()).constData(), 0755), 0);
        const QString folder = dir_.filePath("program");
        QVERIFY(QDir(dir_.path()).mkdir("program"));
        IniPath = folder + "/KVTdata.dat";
        put(IniPath, Database);
        QCOMPARE(::chmod(QFile::encodeName(IniPath).constData(), 0666), 0);
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
        auto restore = qScopeGuard([&] { ::chmod(QFile::encodeName(folder).constData(), 0755); });
        const OrdinaryUser user;
        if (!user.active())
            QSKIP("Running as root without leave to act as an ordinary user: permission bits stop nothing");
        // Where no lock file can be made, reading still works.
        QVERIFY(IniBatch::run([] { QCOMPARE(ReadIni("小岳", "性别"), QString("男")); }));
        QVERIFY(!IniBatch::run([] { Batched::WriteIni("小岳", "性别", "女"); }));
        QCOMPARE(LastIniFailure(), IniFailure::FolderNotWritable);
        QCOMPARE(contents(IniPath), Database);
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"KVTdata.dat"});
    }

    // Another program keeps the lock: the action still sees the file, but
    // what it changes is refused after the wait, and nothing is stored.
    void anotherProgramHoldsTheLock()
    {
        put(path_, Database);
        LockHolder holder(path_);
        QVERIFY(holder.holding());
        LockWaitClock clock;
        int runs = 0;
        QVERIFY(!IniBatch::run([&] {
            ++runs;
            someAction();
        }));
        QCOMPARE(runs, 1);
        QCOMPARE(LastIniFailure(), IniFailure::InUse);
        QVERIFY(clock.pauses() > 0);
        QCOMPARE(contents(path_), Database);
        // An action that changes nothing is no failure.
        QVERIFY(IniBatch::run([] { QCOMPARE(ReadIni("小岳", "性别"), QString("男")); }));

        holder.release();
        QVERIFY(IniBatch::run(someAction));
        QCOMPARE(LastIniFailure(), IniFailure::None);
    }
};

QTEST_MAIN(tst_IniBatch)
#include "tst_IniBatch.moc"
