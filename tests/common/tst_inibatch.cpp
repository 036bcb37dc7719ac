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
void someAction(const IniFile& ini)
{
    QCOMPARE(ReadIni(ini, "所有角色", "角色1"), QString());
    QVERIFY(WriteIni(ini, "所有角色", "角色1", "安珀"));
    QCOMPARE(ReadIni(ini, "小岳", "推荐职业"), QString());
    QVERIFY(WriteIni(ini, "小岳", "性别", "女"));
    QVERIFY(WriteIni(ini, "小岳", "球队", "风暴队"));
    QVERIFY(WriteIni(ini, "风暴队", "角色1", "小岳"));
    QCOMPARE(ReadIni(ini, "风暴队", "角色1"), QString("小岳"));
    QVERIFY(DeleteIniKey(ini, "所有角色", "角色0"));
    QVERIFY(DeleteIniSection(ini, "安珀"));
    QVERIFY(DeleteIniSection(ini, "不存在"));
}

} // namespace

class TestIniBatch : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_path;
    IniFile m_ini;

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(Files::emptyFolder(m_dir.path()));
        m_path = m_dir.filePath("KVTdata.dat");
        m_ini = IniFile(m_path);
    }

    // The calls give the results and the file they give one by one; the
    // file on disk stays as it was until the end.
    void sameFileAsCallByCall()
    {
        const QString single = m_dir.filePath("single.dat");
        put(single, Database);
        someAction(IniFile(single));

        put(m_path, Database);
        const IniResult stored = m_ini.batch([&](const IniFile& ini) {
            someAction(ini);
            QCOMPARE(contents(m_path), Database);
        });
        QVERIFY(stored);
        QCOMPARE(contents(m_path), contents(single));
        QCOMPARE(contents(m_path),
                 G(";数据库\r\n[所有角色]\r\n角色2=小岳\r\n角色1=安珀\r\n"
                   "[小岳]\r\n性别=女\r\n身高=可设置\r\n球队=风暴队\r\n[风暴队]\r\n角色1=小岳\r\n"));
    }

    void refusedCallStoresNothing()
    {
        put(m_path, Database);
        bool refusedInside = true;
        const IniResult stored = m_ini.batch([&](const IniFile& ini) {
            QVERIFY(WriteIni(ini, "小岳", "性别", "女"));
            refusedInside = !WriteIni(ini, "小岳", "链接", "第一行\r\n[数据信息]");
            QVERIFY(WriteIni(ini, "小岳", "职业", "C"));
        });
        QVERIFY(refusedInside);
        QVERIFY(!stored);
        QCOMPARE(stored.failure(), IniFailure::Refused);
        QCOMPARE(contents(m_path), Database);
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
        put(m_path, Database);
        const unsigned long before = ProfileFile::replaceCount();
        QList<bool> taken;
        const IniResult stored = m_ini.batch([&](const IniFile& ini) {
            taken << Batched::WriteIniUnlessRefused(ini, "小岳", "性别", "女");
            taken << Batched::WriteIniUnlessRefused(ini, "小岳", "身高", value);
            taken << Batched::WriteIniUnlessRefused(ini, "小岳", "链接", value);
            taken << Batched::WriteIniUnlessRefused(ini, "安珀", "职业", "C");
        });
        QVERIFY(stored);
        QCOMPARE(taken, (QList<bool>{true, false, false, true}));
        QCOMPARE(ProfileFile::replaceCount() - before, 1UL);
        QCOMPARE(contents(m_path), G(";数据库\r\n[所有角色]\r\n角色0=普通角色\r\n角色2=小岳\r\n"
                                     "[小岳]\r\n性别=女\r\n推荐职业=\r\n身高=可设置\r\n"
                                     "[安珀]\r\n性别=女\r\n职业=C\r\n"));
    }

    void nothingToChangeLeavesTheFileAlone()
    {
        put(m_path, Database);
        // Times long past, so that any write, however soon, would show.
        const struct timespec old = {1000000000, 0};
        const struct timespec times[2] = {old, old};
        QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(m_path).constData(), times, 0), 0);
        const struct timespec before = modified(m_path);
        QVERIFY(m_ini.batch([](const IniFile& ini) {
            QCOMPARE(ReadIni(ini, "小岳", "性别"), QString("男"));
            QVERIFY(WriteIni(ini, "小岳", "性别", "男"));
            QVERIFY(DeleteIniKey(ini, "小岳", "特殊"));
        }));
        const struct timespec after = modified(m_path);
        QCOMPARE(after.tv_sec, before.tv_sec);
        QCOMPARE(after.tv_nsec, before.tv_nsec);
    }

    void missingFileIsCreated()
    {
        QVERIFY(m_ini.batch([](const IniFile& ini) {
            QVERIFY(WriteIni(ini, "所有球队", "球队0", "【无所属球队】"));
            QVERIFY(WriteIni(ini, "所有角色", "角色0", "普通角色"));
        }));
        QCOMPARE(contents(m_path),
                 G("[所有球队]\r\n球队0=【无所属球队】\r\n[所有角色]\r\n角色0=普通角色\r\n"));
    }

    // A file marked read-only (no write bit: root is stopped too) is not replaced.
    void readOnlyFile()
    {
        put(m_path, Database);
        QVERIFY(QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        bool wroteInside = false;
        QVERIFY(!m_ini.batch([&](const IniFile& ini) {
            wroteInside = static_cast<bool>(WriteIni(ini, "小岳", "性别", "女"));
        }));
        // Inside, the write succeeds on the copy; the store at the end fails.
        QVERIFY(wroteInside);
        QCOMPARE(contents(m_path), Database);
        // Reads that change nothing still work.
        QVERIFY(m_ini.batch(
            [](const IniFile& ini) { QCOMPARE(ReadIni(ini, "小岳", "身高"), QString("可设置")); }));
    }

    void runInsideARunJoinsIt()
    {
        put(m_path, Database);
        bool inner = false;
        QVERIFY(m_ini.batch([&](const IniFile& ini) {
            QVERIFY(WriteIni(ini, "小岳", "性别", "女"));
            inner = static_cast<bool>(
                ini.batch([](const IniFile& joined) { QVERIFY(WriteIni(joined, "小岳", "职业", "C")); }));
            QCOMPARE(contents(m_path), Database);
        }));
        QVERIFY(inner);
        QCOMPARE(contents(m_path), G(";数据库\r\n[所有角色]\r\n角色0=普通角色\r\n角色2=小岳\r\n"
                                     "[小岳]\r\n性别=女\r\n推荐职业=\r\n身高=可设置\r\n职业=C\r\n"
                                     "[安珀]\r\n性别=女\r\n"));

        bool innerRefused = false;
        QVERIFY(!m_ini.batch([&](const IniFile& ini) {
            QVERIFY(WriteIni(ini, "小岳", "性别", "男"));
            innerRefused =
                !ini.batch([](const IniFile& joined) { Batched::WriteIni(joined, "", "职业", "C"); });
        }));
        QVERIFY(innerRefused);
        QCOMPARE(ReadIni(m_ini, "小岳", "性别"), QString("女"));
    }

    // The batch's result names why nothing was stored.
    void resultSaysWhyNothingWasStored_data()
    {
        QTest::addColumn<bool>("named");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("value");
        QTest::addColumn<IniFailure>("failure");
        QTest::newRow("a call refused")
            << true << false << QStringLiteral("第一行\r\n[数据信息]") << IniFailure::Refused;
        QTest::newRow("a file marked read-only")
            << true << true << QStringLiteral("女") << IniFailure::NotWritable;
        QTest::newRow("no file named") << false << false << QStringLiteral("女") << IniFailure::Refused;
    }

    void resultSaysWhyNothingWasStored()
    {
        QFETCH(bool, named);
        QFETCH(bool, readOnly);
        QFETCH(QString, value);
        QFETCH(IniFailure, failure);
        put(m_path, Database);
        if (readOnly)
            QVERIFY(QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        const IniFile file = named ? m_ini : IniFile();
        // Without a file there is no batch, and the write fails on its own.
        const IniResult stored = file.batch([&](const IniFile& ini) {
            [[maybe_unused]] const IniResult written = WriteIni(ini, "小岳", "性别", value);
        });
        QVERIFY(!stored);
        QCOMPARE(stored.failure(), failure);
        QCOMPARE(contents(m_path), Database);
    }

    // The file a batch's operation gets is bound to that batch and to its
    // file alone: the same file named afresh inside the run is the file on
    // disk, and the value kept beyond the run works on the file itself.
    void batchValueStaysWithItsBatch()
    {
        put(m_path, Database);
        IniFile kept;
        QVERIFY(m_ini.batch([&](const IniFile& ini) {
            QVERIFY(ini.inBatch());
            QVERIFY(WriteIni(ini, "小岳", "性别", "女"));
            QCOMPARE(ReadIni(ini, "小岳", "性别"), QString("女"));
            const IniFile afresh(m_path);
            QVERIFY(!afresh.inBatch());
            QCOMPARE(ReadIni(afresh, "小岳", "性别"), QString("男"));
            kept = ini;
        }));
        QCOMPARE(contents(m_path), QByteArray(Database).replace(G("性别=男"), G("性别=女")));
        QVERIFY(!kept.inBatch());
        QVERIFY(WriteIni(kept, "小岳", "职业", "C"));
        QVERIFY(contents(m_path).contains(G("职业=C")));
        QCOMPARE(ReadIni(kept, "小岳", "职业"), QString("C"));
    }

    // Another file named inside the run is written at once, as usual.
    void otherFilesAreWrittenDirectly()
    {
        put(m_path, Database);
        const QString settings = m_dir.filePath("KVTconfig.ini");
        QVERIFY(m_ini.batch([&](const IniFile& ini) {
            QVERIFY(WriteIni(ini, "小岳", "性别", "女"));
            QVERIFY(WriteIni(IniFile(settings), "kvt", "fver", "2.5"));
            QCOMPARE(contents(settings), QByteArray("[kvt]\r\nfver=2.5\r\n"));
        }));
        QCOMPARE(ReadIni(m_ini, "小岳", "性别"), QString("女"));
    }

    void readOnlyFolder()
    {
        QCOMPARE(::chmod(QFile::encodeName(m_dir.path()).constData(), 0755), 0);
        const QString folder = m_dir.filePath("program");
        QVERIFY(QDir(m_dir.path()).mkdir("program"));
        m_ini = IniFile(folder + "/KVTdata.dat");
        put(m_ini.path(), Database);
        QCOMPARE(::chmod(QFile::encodeName(m_ini.path()).constData(), 0666), 0);
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
        auto restore = qScopeGuard([&] { ::chmod(QFile::encodeName(folder).constData(), 0755); });
        const OrdinaryUser user;
        if (!user.active())
            QSKIP("Running as root without leave to act as an ordinary user: permission bits stop nothing");
        // Where no lock file can be made, reading still works.
        QVERIFY(
            m_ini.batch([](const IniFile& ini) { QCOMPARE(ReadIni(ini, "小岳", "性别"), QString("男")); }));
        const IniResult stored =
            m_ini.batch([](const IniFile& ini) { Batched::WriteIni(ini, "小岳", "性别", "女"); });
        QVERIFY(!stored);
        QCOMPARE(stored.failure(), IniFailure::FolderNotWritable);
        QCOMPARE(contents(m_ini.path()), Database);
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"KVTdata.dat"});
    }

    // Another program keeps the lock: the action still sees the file, but
    // what it changes is refused after the wait, and nothing is stored.
    void anotherProgramHoldsTheLock()
    {
        put(m_path, Database);
        LockHolder holder(m_path);
        QVERIFY(holder.holding());
        LockWaitClock clock;
        int runs = 0;
        const IniResult refused = m_ini.batch([&](const IniFile& ini) {
            ++runs;
            someAction(ini);
        });
        QVERIFY(!refused);
        QCOMPARE(runs, 1);
        QCOMPARE(refused.failure(), IniFailure::InUse);
        QVERIFY(clock.pauses() > 0);
        QCOMPARE(contents(m_path), Database);
        // An action that changes nothing is no failure.
        QVERIFY(
            m_ini.batch([](const IniFile& ini) { QCOMPARE(ReadIni(ini, "小岳", "性别"), QString("男")); }));

        holder.release();
        const IniResult stored = m_ini.batch(someAction);
        QVERIFY(stored);
        QCOMPARE(stored.failure(), IniFailure::None);
    }
};

QTEST_MAIN(TestIniBatch)
#include "tst_inibatch.moc"
