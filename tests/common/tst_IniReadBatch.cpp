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

using Steps = std::function<QStringList()>;

// Reads only, some of which write back: an empty key read without a default
// goes, one read with a default gets it, a missing key with a default gets
// it, and every read after a write-back sees the file as changed.
QStringList readsWithWriteBacks()
{
    QStringList got;
    for (int i = 0; i <= 3; ++i)
        got << ReadIni("所有角色", "角色" + QString::number(i));
    got << ReadIni("小岳", "性别") << ReadIni("小岳", "推荐职业")
        << ReadIni("小岳", "球队", QString("【无所属球队】")) << ReadIni("小岳", "球队")
        << ReadIni("小岳", "特殊", QString("0")) << ReadIni("小岳", "特殊")
        << ReadIni("不存在", "键", QString(" 默认 ")) << ReadIni("不存在", "键") << ReadIni("不存在", "无")
        << ReadIni("所有角色", "角色1");
    return got;
}

// Reads between writes and deletes of both kinds, each read after a change
// seeing it.
QStringList readsBetweenWrites()
{
    QStringList got;
    got << ReadIni("小岳", "身高");
    got << QString::number(WriteIni("小岳", "身高", "201 cm"));
    got << ReadIni("小岳", "身高");
    got << QString::number(DeleteIniKey("所有角色", "角色0"));
    got << ReadIni("所有角色", "角色0") << ReadIni("所有角色", "角色2");
    got << QString::number(DeleteIniSection("小岳"));
    got << ReadIni("小岳", "性别") << ReadIni("小岳", "身高", QString("可设置")) << ReadIni("小岳", "身高");
    got << QString::number(WriteIni("风暴队", "角色1", "小岳"));
    got << ReadIni("风暴队", "角色1");
    return got;
}

// A store of its own in the middle: reads after it see what it stored.
QStringList readsAroundAStore()
{
    QStringList got;
    got << ReadIni("所有角色", "角色2");
    got << QString::number(IniBatch::run([&] {
        got << QString::number(WriteIni("所有角色", "角色3", "安珀"));
        got << ReadIni("所有角色", "角色3");
        got << QString::number(DeleteIniKey("所有角色", "角色2"));
    }));
    got << ReadIni("所有角色", "角色2") << ReadIni("所有角色", "角色3") << ReadIni("所有角色", "角色1");
    return got;
}

} // namespace

class tst_IniReadBatch : public QObject {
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
        const QString single = dir_.filePath("single.dat");
        put(single, Database);
        IniPath = single;
        const QStringList plain = steps();

        put(path_, Database);
        IniPath = path_;
        QStringList batched;
        {
            const IniReadBatch batch;
            batched = steps();
        }
        QCOMPARE(batched, plain);
        QCOMPARE(contents(path_), contents(single));
    }

    // The write-backs reach the file at once, not at the end of the batch.
    void writeBackGoesToTheFileAtOnce()
    {
        put(path_, Database);
        const IniReadBatch batch;
        QCOMPARE(ReadIni("所有角色", "角色1"), QString());
        QCOMPARE(ReadIni("小岳", "特殊", QString("0")), QString("0"));
        QCOMPARE(contents(path_), G(";数据库\r\n[所有角色]\r\n角色0=普通角色\r\n角色2=小岳\r\n"
                                    "[小岳]\r\n性别=男\r\n推荐职业=\r\n身高=可设置\r\n球队=\r\n特殊=0\r\n"));
    }

    // A write-back checks the file under the lock: what the other program has
    // stored since the batch read the file is returned, not overwritten.
    void writeBackReturnsWhatTheOtherProgramStored()
    {
        put(path_, Database);
        const IniReadBatch batch;
        QCOMPARE(ReadIni("小岳", "性别"), QString("男"));
        QByteArray changed = Database;
        changed.replace(G("球队=\r\n"), G("球队=风暴队\r\n"));
        put(path_, changed);
        QCOMPARE(ReadIni("小岳", "球队", QString("【无所属球队】")), QString("风暴队"));
        QCOMPARE(contents(path_), changed);
    }

    void readsTheFileOnce()
    {
        put(path_, Database);
        const unsigned long before = ProfileFile::readCount();
        {
            const IniReadBatch batch;
            for (int i = 0; i <= 60; ++i)
                ReadIni("所有角色", "角色" + QString::number(i + 2));
            QCOMPARE(ReadIni("小岳", "身高"), QString("可设置"));
            const IniReadBatch inner;
            QCOMPARE(ReadIni("小岳", "性别"), QString("男"));
        }
        QCOMPARE(ProfileFile::readCount() - before, 1ul);
        ReadIni("小岳", "性别");
        ReadIni("小岳", "性别");
        QCOMPARE(ProfileFile::readCount() - before, 3ul);
    }

    // Between two batches (two handlers) a change of the other program is
    // seen; within one, the reads share the file as it was read.
    void otherProgramsChangeIsSeenByTheNextBatch()
    {
        put(path_, Database);
        QByteArray changed = Database;
        changed.replace(G("性别=男"), G("性别=女"));
        {
            const IniReadBatch batch;
            QCOMPARE(ReadIni("小岳", "性别"), QString("男"));
            put(path_, changed);
            QCOMPARE(ReadIni("小岳", "性别"), QString("男"));
        }
        const IniReadBatch next;
        QCOMPARE(ReadIni("小岳", "性别"), QString("女"));
    }

    // While the program waits for events (a message box is open) the user may
    // change the file elsewhere: the reads after the wait see it.
    void waitingForEventsDropsTheCopy()
    {
        put(path_, Database);
        QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
        QVERIFY(dispatcher);
        QByteArray changed = Database;
        changed.replace(G("性别=男"), G("性别=女"));
        const IniReadBatch batch;
        QCOMPARE(ReadIni("小岳", "性别"), QString("男"));
        put(path_, changed);
        emit dispatcher->aboutToBlock();
        QCOMPARE(ReadIni("小岳", "性别"), QString("女"));
    }

    // Inside a store, reads go to the store's copy with its changes, and a
    // read batch inside it reads no file.
    void readBatchInsideAStoreReadsItsCopy()
    {
        put(path_, Database);
        const unsigned long before = ProfileFile::readCount();
        QVERIFY(IniBatch::run([] {
            QVERIFY(WriteIni("小岳", "性别", "女"));
            const IniReadBatch batch;
            QCOMPARE(ReadIni("小岳", "性别"), QString("女"));
        }));
        QCOMPARE(ProfileFile::readCount() - before, 1ul);
    }

    // Each file has its copy; another file named inside is read and written as usual.
    void filesAreKeptApart()
    {
        put(path_, Database);
        const QString settings = dir_.filePath("KVTconfig.ini");
        put(settings, "[kvt]\r\nfver=2.4\r\n");
        const IniReadBatch batch;
        QCOMPARE(ReadIni("小岳", "性别"), QString("男"));
        IniPath = settings;
        QCOMPARE(ReadIni("kvt", "fver"), QString("2.4"));
        QVERIFY(WriteIni("kvt", "fver", "2.5"));
        QCOMPARE(ReadIni("kvt", "fver"), QString("2.5"));
        IniPath = path_;
        QCOMPARE(ReadIni("小岳", "性别"), QString("男"));
        QCOMPARE(ReadIni("kvt", "fver"), QString());
    }

    // A missing file reads as empty and is not made by reading; a write makes
    // it, and the reads after it see it.
    void missingFile()
    {
        const IniReadBatch batch;
        QCOMPARE(ReadIni("所有角色", "角色0"), QString());
        QVERIFY(!QFile::exists(path_));
        QVERIFY(WriteIni("所有角色", "角色0", "普通角色"));
        QCOMPARE(ReadIni("所有角色", "角色0"), QString("普通角色"));
    }
};

QTEST_GUILESS_MAIN(tst_IniReadBatch)
#include "tst_IniReadBatch.moc"
