#include "common/Ini.h"
#include "common/IniBatch.h"
#include "common/IniReadBatch.h"
#include "profile/ProfileFile.h"
#include "tests/support/Files.h"
#include "tests/support/GbkFile.h"

#include <QAbstractEventDispatcher>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

using Files::contents;
using Files::put;

constexpr auto G = &GbkFile::fixture;

// An empty value, a missing key and a missing section, each with and without
// a default, around a list and a record.
const QByteArray Database = G(";数据库\r\n[所有角色]\r\n角色0=普通角色\r\n角色1=\r\n角色2=小岳\r\n"
                              "[小岳]\r\n性别=男\r\n推荐职业=\r\n身高=可设置\r\n球队=\r\n");

using Steps = std::function<QStringList(const IniFile& ini)>;

// Reads only, some of which write back: an empty key read without a default
// goes, one read with a default gets it, a missing key with a default gets
// it, and every read after a write-back sees the file as changed.
QStringList readsWithWriteBacks(const IniFile& ini)
{
    QStringList got;
    for (int i = 0; i <= 3; ++i)
        got << ReadIni(ini, "所有角色", "角色" + QString::number(i));
    got << ReadIni(ini, "小岳", "性别") << ReadIni(ini, "小岳", "推荐职业")
        << ReadIni(ini, "小岳", "球队", QString("【无所属球队】")) << ReadIni(ini, "小岳", "球队")
        << ReadIni(ini, "小岳", "特殊", QString("0")) << ReadIni(ini, "小岳", "特殊")
        << ReadIni(ini, "不存在", "键", QString(" 默认 ")) << ReadIni(ini, "不存在", "键")
        << ReadIni(ini, "不存在", "无") << ReadIni(ini, "所有角色", "角色1");
    return got;
}

// Reads between writes and deletes of both kinds, each read after a change
// seeing it.
QStringList readsBetweenWrites(const IniFile& ini)
{
    QStringList got;
    got << ReadIni(ini, "小岳", "身高");
    got << QString::number(static_cast<bool>(WriteIni(ini, "小岳", "身高", "201 cm")));
    got << ReadIni(ini, "小岳", "身高");
    got << QString::number(static_cast<bool>(DeleteIniKey(ini, "所有角色", "角色0")));
    got << ReadIni(ini, "所有角色", "角色0") << ReadIni(ini, "所有角色", "角色2");
    got << QString::number(static_cast<bool>(DeleteIniSection(ini, "小岳")));
    got << ReadIni(ini, "小岳", "性别") << ReadIni(ini, "小岳", "身高", QString("可设置"))
        << ReadIni(ini, "小岳", "身高");
    got << QString::number(static_cast<bool>(WriteIni(ini, "风暴队", "角色1", "小岳")));
    got << ReadIni(ini, "风暴队", "角色1");
    return got;
}

// A store of its own in the middle: reads after it see what it stored.
QStringList readsAroundAStore(const IniFile& ini)
{
    QStringList got;
    got << ReadIni(ini, "所有角色", "角色2");
    got << QString::number(static_cast<bool>(ini.batch([&](const IniFile& stored) {
        got << QString::number(static_cast<bool>(WriteIni(stored, "所有角色", "角色3", "安珀")));
        got << ReadIni(stored, "所有角色", "角色3");
        got << QString::number(static_cast<bool>(DeleteIniKey(stored, "所有角色", "角色2")));
    })));
    got << ReadIni(ini, "所有角色", "角色2") << ReadIni(ini, "所有角色", "角色3")
        << ReadIni(ini, "所有角色", "角色1");
    return got;
}

} // namespace

class TestIniReadBatch : public QObject {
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

    // The same calls give the same results and leave the same file inside a
    // batch as one by one.
    void sameAsCallByCall_data()
    {
        QTest::addColumn<Steps>("steps");
        QTest::newRow("reads with write-backs") << Steps(readsWithWriteBacks);
        QTest::newRow("reads between writes and deletes") << Steps(readsBetweenWrites);
        QTest::newRow("reads around a store") << Steps(readsAroundAStore);
    }

    void sameAsCallByCall()
    {
        QFETCH(Steps, steps);
        const QString single = m_dir.filePath("single.dat");
        put(single, Database);
        const QStringList plain = steps(IniFile(single));

        put(m_path, Database);
        QStringList batched;
        {
            const IniReadBatch batch(m_ini);
            batched = steps(batch);
        }
        QCOMPARE(batched, plain);
        QCOMPARE(contents(m_path), contents(single));
    }

    // The write-backs reach the file at once, not at the end of the batch.
    void writeBackGoesToTheFileAtOnce()
    {
        put(m_path, Database);
        const IniReadBatch batch(m_ini);
        QCOMPARE(ReadIni(batch, "所有角色", "角色1"), QString());
        QCOMPARE(ReadIni(batch, "小岳", "特殊", QString("0")), QString("0"));
        QCOMPARE(contents(m_path), G(";数据库\r\n[所有角色]\r\n角色0=普通角色\r\n角色2=小岳\r\n"
                                     "[小岳]\r\n性别=男\r\n推荐职业=\r\n身高=可设置\r\n球队=\r\n特殊=0\r\n"));
    }

    // A write-back checks the file under the lock: what the other program has
    // stored since the batch read the file is returned, not overwritten.
    void writeBackReturnsWhatTheOtherProgramStored()
    {
        put(m_path, Database);
        const IniReadBatch batch(m_ini);
        QCOMPARE(ReadIni(batch, "小岳", "性别"), QString("男"));
        QByteArray changed = Database;
        changed.replace(G("球队=\r\n"), G("球队=风暴队\r\n"));
        put(m_path, changed);
        QCOMPARE(ReadIni(batch, "小岳", "球队", QString("【无所属球队】")), QString("风暴队"));
        QCOMPARE(contents(m_path), changed);
    }

    void readsTheFileOnce()
    {
        put(m_path, Database);
        const unsigned long before = ProfileFile::readCount();
        {
            const IniReadBatch batch(m_ini);
            for (int i = 0; i <= 60; ++i)
                ReadIni(batch, "所有角色", "角色" + QString::number(i + 2));
            QCOMPARE(ReadIni(batch, "小岳", "身高"), QString("可设置"));
            const IniReadBatch inner(batch);
            QCOMPARE(ReadIni(inner, "小岳", "性别"), QString("男"));
        }
        QCOMPARE(ProfileFile::readCount() - before, 1ul);
        ReadIni(m_ini, "小岳", "性别");
        ReadIni(m_ini, "小岳", "性别");
        QCOMPARE(ProfileFile::readCount() - before, 3ul);
    }

    // Between two batches (two handlers) a change of the other program is
    // seen; within one, the reads share the file as it was read.
    void otherProgramsChangeIsSeenByTheNextBatch()
    {
        put(m_path, Database);
        QByteArray changed = Database;
        changed.replace(G("性别=男"), G("性别=女"));
        {
            const IniReadBatch batch(m_ini);
            QCOMPARE(ReadIni(batch, "小岳", "性别"), QString("男"));
            put(m_path, changed);
            QCOMPARE(ReadIni(batch, "小岳", "性别"), QString("男"));
        }
        const IniReadBatch next(m_ini);
        QCOMPARE(ReadIni(next, "小岳", "性别"), QString("女"));
    }

    // While the program waits for events (a message box is open) the user may
    // change the file elsewhere: the reads after the wait see it.
    void waitingForEventsDropsTheCopy()
    {
        put(m_path, Database);
        QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
        QVERIFY(dispatcher);
        QByteArray changed = Database;
        changed.replace(G("性别=男"), G("性别=女"));
        const IniReadBatch batch(m_ini);
        QCOMPARE(ReadIni(batch, "小岳", "性别"), QString("男"));
        put(m_path, changed);
        emit dispatcher->aboutToBlock();
        QCOMPARE(ReadIni(batch, "小岳", "性别"), QString("女"));
    }

    // Inside a store, reads go to the store's copy with its changes, and a
    // read batch inside it reads no file.
    void readBatchInsideAStoreReadsItsCopy()
    {
        put(m_path, Database);
        const unsigned long before = ProfileFile::readCount();
        QVERIFY(m_ini.batch([](const IniFile& ini) {
            QVERIFY(WriteIni(ini, "小岳", "性别", "女"));
            const IniReadBatch batch(ini);
            QCOMPARE(ReadIni(batch, "小岳", "性别"), QString("女"));
        }));
        QCOMPARE(ProfileFile::readCount() - before, 1ul);
    }

    // Each file has its copy; another file named inside is read and written as usual.
    void filesAreKeptApart()
    {
        put(m_path, Database);
        const QString settings = m_dir.filePath("KVTconfig.ini");
        put(settings, "[kvt]\r\nfver=2.4\r\n");
        const IniReadBatch batch(m_ini);
        QCOMPARE(ReadIni(batch, "小岳", "性别"), QString("男"));
        const IniReadBatch settingsBatch{IniFile(settings)};
        QCOMPARE(ReadIni(settingsBatch, "kvt", "fver"), QString("2.4"));
        QVERIFY(WriteIni(settingsBatch, "kvt", "fver", "2.5"));
        QCOMPARE(ReadIni(settingsBatch, "kvt", "fver"), QString("2.5"));
        QCOMPARE(ReadIni(batch, "小岳", "性别"), QString("男"));
        QCOMPARE(ReadIni(batch, "kvt", "fver"), QString());
    }

    // A value copied from a session shares its copy while the session
    // lives, and reads the file afresh once it has ended.
    void sessionValueKeptBeyondTheSessionReadsTheFile()
    {
        put(m_path, Database);
        QByteArray changed = Database;
        changed.replace(G("性别=男"), G("性别=女"));
        IniFile kept;
        {
            const IniReadBatch batch(m_ini);
            kept = batch;
            QVERIFY(kept.inReadSession());
            QCOMPARE(ReadIni(kept, "小岳", "性别"), QString("男"));
            put(m_path, changed);
            QCOMPARE(ReadIni(kept, "小岳", "性别"), QString("男"));
        }
        QVERIFY(!kept.inReadSession());
        QCOMPARE(ReadIni(kept, "小岳", "性别"), QString("女"));
        put(m_path, Database);
        QCOMPARE(ReadIni(kept, "小岳", "性别"), QString("男"));
    }

    // A missing file reads as empty and is not made by reading; a write makes
    // it, and the reads after it see it.
    void missingFile()
    {
        const IniReadBatch batch(m_ini);
        QCOMPARE(ReadIni(batch, "所有角色", "角色0"), QString());
        QVERIFY(!QFile::exists(m_path));
        QVERIFY(WriteIni(batch, "所有角色", "角色0", "普通角色"));
        QCOMPARE(ReadIni(batch, "所有角色", "角色0"), QString("普通角色"));
    }
};

QTEST_GUILESS_MAIN(TestIniReadBatch)
#include "tst_inireadbatch.moc"
