/*
 * Checks DatabaseTemplate, which writes a fresh sample database file, shows one notice and points
 * IniPath at the new file. init installs a fake dialogs object and a fake environment for every
 * test. Dialog answers are queued ahead and each shown box is recorded, the program folder is a
 * temporary directory, and the date is fixed. expectedFile builds the exact GBK bytes, with CR LF
 * line ends, that a successful run must leave. The other tests check the notice, the date,
 * overwriting an old file, what the lists read back, and that a file that cannot be created leaves
 * nothing behind.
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

using namespace fixture;

class TestDatabaseTemplate : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Holds the queued answers and records each message box; init installs it globally.
    FakeDialogs m_dialogs;
    FakeEnvironment m_env;

    // The file name the template is expected to use inside the program folder.
    QString path() const { return m_dir.filePath(QStringLiteral("KVTdata.dat")); }

    QByteArray expectedFile() const
    {
        // The date line uses the system locale's short format, so the expected bytes follow the
        // machine that runs the test.
        const QString date = QLocale::system().toString(m_env.date, QLocale::ShortFormat);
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
        // Every test shares one temporary directory, so any file left by the previous test is
        // removed first.
        QFile::remove(path());
        m_dialogs.messages.clear();
        m_dialogs.answers.clear();
        m_env.folder = m_dir.path();
        Dialogs::install(&m_dialogs);
        Environment::install(&m_env);
        // Cleared so that the check after a run proves the template set IniPath itself.
        IniPath.clear();
    }

    void cleanup()
    {
        // Uninstalled so that no later code reaches fakes owned by this test object.
        Dialogs::install(nullptr);
        Environment::install(nullptr);
    }

    void writesTheWholeFile_data()
    {
        QTest::addColumn<MsgResult>("answer");
        QTest::newRow("OK") << MsgResult::Ok;
        // The answer to the notice decides nothing: Cancel leaves the same file as OK.
        QTest::newRow("Cancel changes nothing") << MsgResult::Cancel;
    }

    void writesTheWholeFile()
    {
        QFETCH(MsgResult, answer);
        m_dialogs.answers = {answer};

        // databasePath is expected to resolve to KVTdata.dat inside the fake program folder,
        // because the result is then read from path().
        QVERIFY(DatabaseTemplate(DatabaseFormat::databasePath()));

        QCOMPARE(readFile(path()), expectedFile());
        QCOMPARE(IniPath, path());
    }

    void showsTheNoticeOnce()
    {
        m_dialogs.answers = {MsgResult::Ok};

        QVERIFY(DatabaseTemplate(path()));

        QCOMPARE(m_dialogs.messages.size(), 1);
        const RecordedMessage& box = m_dialogs.messages.first();
        QCOMPARE(box.text, QStringLiteral("本程序目录下无KVT数据库文件，已创建新文件“KVTdata.dat”"));
        QCOMPARE(box.title, QStringLiteral("提示信息："));
        QCOMPARE(box.style.buttons, MsgButtons::OkCancel);
        QCOMPARE(box.style.icon, MsgIcon::Exclamation);
        QCOMPARE(box.style.defaultButton, 2);
    }

    void dateIsTodaysShortDate()
    {
        m_env.date = QDate(2013, 12, 31);
        m_dialogs.answers = {MsgResult::Ok};

        QVERIFY(DatabaseTemplate(path()));

        // ReadIni reads through the IniPath the template has just set.
        QCOMPARE(ReadIni(QStringLiteral("数据信息"), QStringLiteral("升级日期")),
                 QLocale::system().toString(QDate(2013, 12, 31), QLocale::ShortFormat));
    }

    void replacesAnExistingFile()
    {
        // Every old section must disappear, because the result is compared byte for byte with a
        // fresh template.
        writeFile(path(), gbkLines({QStringLiteral("[所有角色]"), QStringLiteral("角色5=旧角色"),
                                    QStringLiteral("[旧角色]"), QStringLiteral("性别=男")}));
        m_dialogs.answers = {MsgResult::Ok};

        QVERIFY(DatabaseTemplate(path()));

        QCOMPARE(readFile(path()), expectedFile());
    }

    void newFileListsOnlyTheOrdinaryCharacterAndNoTeam()
    {
        m_dialogs.answers = {MsgResult::Ok};
        QVERIFY(DatabaseTemplate(path()));

        // The 所有角色 and 所有球队 lists do show their index 0 entries.
        QCOMPARE(NumberedList::allCharacters().scan(), QStringList{QStringLiteral("普通角色")});
        QCOMPARE(NumberedList::teams().scan(), QStringList{QStringLiteral("【无所属球队】")});
        // Index 0 of a team is never listed: the team shows no members.
        QCOMPARE(NumberedList::teamMembers(QStringLiteral("【无所属球队】")).scan(), QStringList{});
        QCOMPARE(NumberedList::classMembers(QStringLiteral("SF")).scan(), QStringList{QStringLiteral("罗德维克")});
        // No record: the sample characters load as empty fields.
        QCOMPARE(ReadIni(QStringLiteral("普通角色"), QStringLiteral("性别")), QString());
        QCOMPARE(ReadIni(QStringLiteral("小岳"), QStringLiteral("跑动")), QString());
    }

    void cannotCreate_data()
    {
        QTest::addColumn<QString>("blocker");
        QTest::addColumn<QString>("target");
        // Creation is blocked in three ways: a file where the folder should be, a missing folder,
        // and a folder with the file's own name.
        QTest::newRow("folder is a file") << QStringLiteral("notafolder") << QStringLiteral("notafolder/KVTdata.dat");
        QTest::newRow("folder missing") << QString() << QStringLiteral("missing/KVTdata.dat");
        QTest::newRow("a folder of that name") << QStringLiteral("KVTdata.dat/") << QStringLiteral("KVTdata.dat");
    }

    void cannotCreate()
    {
        QFETCH(QString, blocker);
        QFETCH(QString, target);
        QTemporaryDir dir;
        // A trailing slash in blocker asks for a folder; any other non-empty blocker becomes a
        // one-byte file.
        if (blocker.endsWith(QLatin1Char('/')))
            QVERIFY(QDir(dir.path()).mkdir(blocker.chopped(1)));
        else if (!blocker.isEmpty())
            writeFile(dir.filePath(blocker), "x");
        const QString targetPath = dir.filePath(target);

        // No answer queued: a notice would fail the test.
        QVERIFY(!DatabaseTemplate(targetPath));

        QVERIFY(m_dialogs.messages.isEmpty());
        QVERIFY(!QFileInfo(targetPath).isFile());
        // Nothing left behind, not even a temporary file.
        QStringList left;
        // The only entry allowed to remain is the blocker itself, without its slash.
        if (!blocker.isEmpty())
            left << (blocker.endsWith(QLatin1Char('/')) ? blocker.chopped(1) : blocker);
        // Hidden is included so that a leftover temporary file whose name starts with a dot would
        // also be listed.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), left);
    }
};

QTEST_MAIN(TestDatabaseTemplate)
#include "tst_DatabaseTemplate.moc"
