/*
 * Tests that DatabaseTemplate writes a complete new database file at the path of the IniFile it is
 * given, and returns Created or NotCreated. Before each test, init installs a FakeEnvironment that
 * supplies the folder and the date, and cleanup removes it again. The callback from created()
 * counts its calls and takes a snapshot of the file each time it runs. This lets the tests check
 * when the notice fires while the template is being written. expectedFile rebuilds the whole
 * template as GBK bytes. The cannotCreate rows check that a failed write leaves the target
 * directory exactly as it was.
 */
#include "DatabaseFixture.h"

#include "common/Ini.h"
#include "database/DatabaseFormat.h"
#include "database/DatabaseTemplate.h"
#include "database/NumberedList.h"

#include <QDir>
#include <QLocale>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using namespace fixture;

class TestDatabaseTemplate : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Fake environment whose folder and date the template code reads, so the output path and the
    // written date are fixed by the test.
    FakeEnvironment m_env;
    // Number of times the creation callback has run in the current test. init resets it to zero.
    int m_created = 0;
    // Another file the caller holds, which the template must leave alone.
    IniFile m_elsewhere;
    // What the file held when the template said it was made.
    QByteArray m_fileWhenCreated;

    // Each call of the returned callback adds one to m_created and copies the file's bytes at that
    // moment. This shows how much of the template was on disk when the notice came.
    std::function<void()> created()
    {
        return [this] {
            ++m_created;
            m_fileWhenCreated = readFile(path());
        };
    }

    // writesTheWholeFile reads this path after writing to DatabaseFormat::databasePath(), so that
    // path is expected to resolve to this file through m_env.folder.
    QString path() const { return m_dir.filePath(QStringLiteral("KVTdata.dat")); }

    QByteArray expectedFile() const
    {
        // The date is formatted with the system locale's short format, so the expected bytes match
        // the template on any machine.
        const QString date = QLocale::system().toString(m_env.date, QLocale::ShortFormat);
        // The header lines end in CRLF: the snapshot check below expects the header to end with
        // the link followed by a CRLF.
        return gbkLines({
            QStringLiteral(";此为霄溟砚澄KVT2012数据库文件"),
            QStringLiteral("原作者：墨石匠"),
            QStringLiteral(";官方数据库下载地址：http://bbs.kvt2012.net/thread-150-1-1.html"),
            QStringLiteral("[数据信息]"),
            QStringLiteral("升级日期=") + date,
            QStringLiteral("修改者=墨石匠"),
            QStringLiteral("变更内容=……"),
            QStringLiteral("[所有球队]"),
            QStringLiteral("球队0=【无所属球队】"),
            QStringLiteral("[所有角色]"),
            QStringLiteral("角色0=普通角色"),
            QStringLiteral("[角色C]"),
            QStringLiteral("角色1=小岳"),
            QStringLiteral("[角色PF]"),
            QStringLiteral("角色1=安珀"),
            QStringLiteral("[角色SF]"),
            QStringLiteral("角色1=罗德维克"),
            QStringLiteral("[角色SG]"),
            QStringLiteral("角色1=维拉"),
            QStringLiteral("[角色PG]"),
            QStringLiteral("角色1=琳妮"),
            QStringLiteral("[【无所属球队】]"),
            QStringLiteral("角色0=普通角色"),
        });
    }

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        // m_dir is shared by every test, so a file left by an earlier test must be removed before
        // each run.
        QFile::remove(path());
        m_created = 0;
        m_fileWhenCreated.clear();
        m_env.folder = m_dir.path();
        // Installed before every test and uninstalled with nullptr in cleanup, so each test runs
        // against m_env.
        Environment::install(&m_env);
        // A path under a folder that is never created; writesTheWholeFile checks that it still
        // does not exist afterwards.
        m_elsewhere = IniFile(QStringLiteral("/elsewhere/KVTconfig.ini"));
    }

    void cleanup()
    {
        Environment::install(nullptr);
        m_elsewhere = IniFile();
    }

    void writesTheWholeFile_data()
    {
        QTest::addColumn<bool>("told");
        QTest::newRow("the caller is told") << true;
        QTest::newRow("nobody to tell") << false;
    }

    void writesTheWholeFile()
    {
        QFETCH(bool, told);

        // The false row passes nullptr, which checks that the template is still written in full
        // when there is no callback.
        QCOMPARE(DatabaseTemplate(IniFile(DatabaseFormat::databasePath()), told ? created() : nullptr),
                 TemplateResult::Created);

        QCOMPARE(readFile(path()), expectedFile());
        // The file is the one given; another file the caller holds is left alone.
        QCOMPARE(m_elsewhere.path(), QStringLiteral("/elsewhere/KVTconfig.ini"));
        QVERIFY(!QFileInfo::exists(m_elsewhere.path()));
    }

    // The editor's notice that a new file was made comes once the header is
    // on disk and before the first entry.
    void tellsOnceBetweenHeaderAndEntries()
    {
        QCOMPARE(DatabaseTemplate(IniFile(path()), created()), TemplateResult::Created);

        QCOMPARE(m_created, 1);
        // The snapshot must be a prefix of the final file and contain no '[', so no section header
        // had been written yet.
        QCOMPARE(m_fileWhenCreated, expectedFile().left(m_fileWhenCreated.size()));
        QVERIFY(m_fileWhenCreated.endsWith(gbk(QStringLiteral("thread-150-1-1.html\r\n"))));
        QVERIFY(!m_fileWhenCreated.contains('['));
    }

    void dateIsTodaysShortDate()
    {
        // A fixed date, so the test does not depend on when it runs.
        m_env.date = QDate(2013, 12, 31);

        QCOMPARE(DatabaseTemplate(IniFile(path()), created()), TemplateResult::Created);

        const IniFile database(path());
        QCOMPARE(ReadIni(database, QStringLiteral("数据信息"), QStringLiteral("升级日期")),
                 QLocale::system().toString(QDate(2013, 12, 31), QLocale::ShortFormat));
    }

    void replacesAnExistingFile()
    {
        // The old file has an extra character and an extra section. Comparing the whole file
        // proves they were dropped rather than merged.
        writeFile(path(), gbkLines({QStringLiteral("[所有角色]"), QStringLiteral("角色5=旧角色"),
                                    QStringLiteral("[旧角色]"), QStringLiteral("性别=男")}));

        QCOMPARE(DatabaseTemplate(IniFile(path()), created()), TemplateResult::Created);

        QCOMPARE(readFile(path()), expectedFile());
    }

    void newFileListsOnlyTheOrdinaryCharacterAndNoTeam()
    {
        QCOMPARE(DatabaseTemplate(IniFile(path()), created()), TemplateResult::Created);

        QCOMPARE(NumberedList::allCharacters(IniFile(path())).scan(),
                 QStringList{QStringLiteral("普通角色")});
        QCOMPARE(NumberedList::teams(IniFile(path())).scan(), QStringList{QStringLiteral("【无所属球队】")});
        // Index 0 of a team is never listed: the team shows no members.
        QCOMPARE(NumberedList::teamMembers(IniFile(path()), QStringLiteral("【无所属球队】")).scan(),
                 QStringList{});
        // Each class section of the template lists its sample under index 1, so SF shows exactly
        // one member.
        QCOMPARE(NumberedList::classMembers(IniFile(path()), QStringLiteral("SF")).scan(),
                 QStringList{QStringLiteral("罗德维克")});
        // No record: the sample characters load as empty fields.
        const IniFile database(path());
        QCOMPARE(ReadIni(database, QStringLiteral("普通角色"), QStringLiteral("性别")), QString());
        QCOMPARE(ReadIni(database, QStringLiteral("小岳"), QStringLiteral("跑动")), QString());
    }

    void cannotCreate_data()
    {
        QTest::addColumn<QString>("blocker");
        QTest::addColumn<QString>("target");
        QTest::newRow("folder is a file")
            << QStringLiteral("notafolder") << QStringLiteral("notafolder/KVTdata.dat");
        QTest::newRow("folder missing") << QString() << QStringLiteral("missing/KVTdata.dat");
        QTest::newRow("a folder of that name")
            << QStringLiteral("KVTdata.dat/") << QStringLiteral("KVTdata.dat");
    }

    void cannotCreate()
    {
        QFETCH(QString, blocker);
        QFETCH(QString, target);
        // A separate temporary directory, so that blockers and leftovers never touch m_dir.
        QTemporaryDir dir;
        // A trailing '/' marks the blocker as a directory, a non-empty name makes it a file
        // holding "x", and an empty name leaves the directory empty. For example, in the "folder
        // is a file" row, notafolder is a file, so notafolder/KVTdata.dat cannot be made.
        if (blocker.endsWith(QLatin1Char('/')))
            QVERIFY(QDir(dir.path()).mkdir(blocker.chopped(1)));
        else if (!blocker.isEmpty())
            writeFile(dir.filePath(blocker), "x");
        const QString targetPath = dir.filePath(target);

        // The caller is not told that a file was made.
        QCOMPARE(DatabaseTemplate(IniFile(targetPath), created()), TemplateResult::NotCreated);

        QCOMPARE(m_created, 0);
        QVERIFY(!QFileInfo(targetPath).isFile());
        // Nothing left behind, not even a temporary file.
        QStringList left;
        // The only entry allowed is the blocker itself, with its slash removed: "KVTdata.dat/" is
        // expected as "KVTdata.dat".
        if (!blocker.isEmpty())
            left << (blocker.endsWith(QLatin1Char('/')) ? blocker.chopped(1) : blocker);
        // Listing hidden entries as well means a dot-named temporary file would also show up as a
        // leftover.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), left);
    }
};

QTEST_MAIN(TestDatabaseTemplate)
#include "tst_databasetemplate.moc"
