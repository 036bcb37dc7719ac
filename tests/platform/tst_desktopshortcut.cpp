/*
 * Tests DesktopShortcut: how the desktop folder is found, how the program path becomes the Exec
 * value, how other values are escaped, the bytes of a launcher and how save writes it. init points
 * HOME at a temporary folder shared by all test functions and clears the XDG variables and the
 * user-dirs files, so results do not depend on whoever runs the tests. Expected paths use "~" for
 * that home, which desktopFolder replaces before comparing.
 */
#include "platform/DesktopShortcut.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

namespace {

// Makes the parent folders, then writes with truncation; true only when every byte was written.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // Gives an empty array when the file cannot be opened, so a missing launcher never matches
    // non-empty content.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

mode_t modeOf(const QString& path)
{
    struct stat status {};
    // 0 when stat fails, so a missing file never matches an expected mode.
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return 0;
    return status.st_mode & 07777;
}

DesktopShortcut sample(const QString& folder)
{
    DesktopShortcut shortcut;
    shortcut.name = QStringLiteral("砚澄");
    // The CR LF inside the description is there for content() to check that it becomes the \n
    // escape.
    shortcut.description = QStringLiteral("霄溟砚澄2012版\r\nhttp://bbs.kvt2012.net/");
    shortcut.program = folder + QStringLiteral("/KVT2012");
    shortcut.workingFolder = folder;
    shortcut.iconPath = folder + QStringLiteral("/KVT2012.png");
    return shortcut;
}

} // namespace

class TestDesktopShortcut : public QObject {
    Q_OBJECT

private:
    // Lives as long as the test object, so files written by one row stay for the next; this is why
    // init removes both user-dirs files each time.
    QTemporaryDir m_home;

private slots:
    void init()
    {
        qputenv("HOME", m_home.path().toUtf8());
        qunsetenv("XDG_CONFIG_HOME");
        qunsetenv("XDG_DESKTOP_DIR");
        QFile::remove(m_home.filePath(QStringLiteral(".config/user-dirs.dirs")));
        // Both places a row may write to: ".config" by default and "config" when it sets
        // XDG_CONFIG_HOME.
        QFile::remove(m_home.filePath(QStringLiteral("config/user-dirs.dirs")));
    }

    // $XDG_DESKTOP_DIR, else the user-dirs file, else ~/Desktop. "~" in the
    // expected values is the home folder.
    void desktopFolder_data()
    {
        QTest::addColumn<QString>("variable");
        QTest::addColumn<bool>("ownConfigHome");
        QTest::addColumn<QByteArray>("userDirs");
        QTest::addColumn<QString>("expected");
        QTest::newRow("nothing set") << QString() << false << QByteArray() << "~/Desktop";
        // The variable wins over a user-dirs line that is also present, and its trailing slash is
        // dropped.
        QTest::newRow("variable") << "/srv/desk/" << false << QByteArray("XDG_DESKTOP_DIR=\"$HOME/桌面\"\n")
                                  << "/srv/desk";
        QTest::newRow("relative variable ignored") << "desk" << false << QByteArray() << "~/Desktop";
        QTest::newRow("user-dirs under home") << QString() << false
                                              << QByteArray("# written by xdg-user-dirs-update\n"
                                                            "XDG_DOWNLOAD_DIR=\"$HOME/下载\"\n"
                                                            "XDG_DESKTOP_DIR=\"$HOME/桌面\"\n")
                                              << "~/桌面";
        QTest::newRow("user-dirs absolute")
            << QString() << false << QByteArray("XDG_DESKTOP_DIR=\"/data/desk\"\n") << "/data/desk";
        QTest::newRow("user-dirs in XDG_CONFIG_HOME")
            << QString() << true << QByteArray("XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n")
            << "~/Schreibtisch";
        QTest::newRow("later line wins")
            << QString() << false
            << QByteArray("XDG_DESKTOP_DIR=\"$HOME/one\"\nXDG_DESKTOP_DIR=\"$HOME/two\"\n") << "~/two";
        QTest::newRow("escaped quote")
            << QString() << false << QByteArray("XDG_DESKTOP_DIR=\"$HOME/say \\\"hi\\\"\"\n")
            << "~/say \"hi\"";
        // "$HOME/" resolves to the home folder itself, in its cleaned form with no trailing slash.
        QTest::newRow("home itself") << QString() << false << QByteArray("XDG_DESKTOP_DIR=\"$HOME/\"\n")
                                     << "~";
        QTest::newRow("commented out")
            << QString() << false << QByteArray("#XDG_DESKTOP_DIR=\"$HOME/桌面\"\n") << "~/Desktop";
        QTest::newRow("relative value ignored")
            << QString() << false << QByteArray("XDG_DESKTOP_DIR=\"桌面\"\n") << "~/Desktop";
        // "$HOMEX" is not expanded as $HOME; the value then stays relative and is ignored.
        QTest::newRow("$HOMEX is no home")
            << QString() << false << QByteArray("XDG_DESKTOP_DIR=\"$HOMEX/d\"\n") << "~/Desktop";
    }
    void desktopFolder()
    {
        QFETCH(QString, variable);
        QFETCH(bool, ownConfigHome);
        QFETCH(QByteArray, userDirs);
        QFETCH(QString, expected);
        if (!variable.isNull())
            qputenv("XDG_DESKTOP_DIR", variable.toUtf8());
        // Without ownConfigHome the user-dirs file goes to ".config" under HOME.
        QString configHome = m_home.filePath(QStringLiteral(".config"));
        if (ownConfigHome) {
            configHome = m_home.filePath(QStringLiteral("config"));
            qputenv("XDG_CONFIG_HOME", configHome.toUtf8());
        }
        if (!userDirs.isEmpty())
            QVERIFY(writeFile(configHome + QStringLiteral("/user-dirs.dirs"), userDirs));
        // Cleaned home path, so "~/桌面" becomes the home folder followed by "/桌面", with no doubled
        // slash.
        expected.replace(QLatin1Char('~'), QDir::cleanPath(m_home.path()));
        QCOMPARE(DesktopShortcut::desktopFolder(), expected);
    }

    // The program as the command: quoted when it holds a reserved character,
    // and then escaped as a string value (a backslash of the quoting doubled).
    void execProgram_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("exec");
        QTest::newRow("plain") << "/opt/kvt/KVT2012"
                               << "/opt/kvt/KVT2012";
        QTest::newRow("Chinese folder") << "/home/张三/砚澄/KVT2012"
                                        << "/home/张三/砚澄/KVT2012";
        // A blank forces quoting.
        QTest::newRow("blank") << "/home/a b/KVT2012"
                               << "\"/home/a b/KVT2012\"";
        // Inside the quotes $ gets one backslash, and the value escaping then doubles that
        // backslash: $ becomes \$ and then \\$.
        QTest::newRow("dollar") << "/x/$y/KVT2012"
                                << "\"/x/\\\\$y/KVT2012\"";
        QTest::newRow("backslash") << "/x/a\\b/KVT2012"
                                   << "\"/x/a\\\\\\\\b/KVT2012\"";
        QTest::newRow("double quote") << "/x/\"q\"/KVT2012"
                                      << "\"/x/\\\\\"q\\\\\"/KVT2012\"";
        QTest::newRow("backtick") << "/x/`/KVT2012"
                                  << "\"/x/\\\\`/KVT2012\"";
        // A single quote forces quoting but is not escaped.
        QTest::newRow("single quote") << "/x/it's/KVT2012"
                                      << "\"/x/it's/KVT2012\"";
        // A percent sign is doubled even when the path needs no quotes.
        QTest::newRow("percent") << "/x/100%/KVT2012"
                                 << "/x/100%%/KVT2012";
        QTest::newRow("percent and blank") << "/x/100 %/KVT2012"
                                           << "\"/x/100 %%/KVT2012\"";
        QTest::newRow("equals sign") << "/x/a=b/KVT2012"
                                     << "\"/x/a=b/KVT2012\"";
        // A tab is quoted and then written as the value escape \t, not as a doubled backslash.
        QTest::newRow("tab") << "/x/a\tb/KVT2012"
                             << "\"/x/a\\tb/KVT2012\"";
        QTest::newRow("line feed") << "/x/a\nb/KVT2012"
                                   << "\"/x/a\\nb/KVT2012\"";
        QTest::newRow("parenthesis and hash") << "/x/(1)#/KVT2012"
                                              << "\"/x/(1)#/KVT2012\"";
    }
    void execProgram()
    {
        QFETCH(QString, path);
        QFETCH(QString, exec);
        QCOMPARE(DesktopShortcut::execProgram(path), exec);
    }

    void escapeValue_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("escaped");
        QTest::newRow("plain") << "霄溟砚澄2012版"
                               << "霄溟砚澄2012版";
        QTest::newRow("inner blank kept") << "a b"
                                          << "a b";
        // Only a leading blank becomes \s; blanks further in stay as they are.
        QTest::newRow("leading blank") << " a"
                                       << "\\sa";
        QTest::newRow("backslash") << "a\\b"
                                   << "a\\\\b";
        QTest::newRow("line break") << "a\nb"
                                    << "a\\nb";
        QTest::newRow("carriage return") << "a\rb"
                                         << "a\\rb";
        QTest::newRow("tab") << "a\tb"
                             << "a\\tb";
    }
    void escapeValue()
    {
        QFETCH(QString, value);
        QFETCH(QString, escaped);
        QCOMPARE(DesktopShortcut::escapeValue(value), escaped);
    }

    // One line per key, UTF-8, LF; the description's CR LF becomes the escape \n.
    void content()
    {
        const DesktopShortcut shortcut = sample(QStringLiteral("/home/张 三/kvt"));
        // Keys come in a fixed order. Exec is quoted because the path holds a blank; Path and Icon
        // are written unquoted.
        QCOMPARE(shortcut.content(), QByteArray("[Desktop Entry]\n"
                                                "Type=Application\n"
                                                "Name=砚澄\n"
                                                "Comment=霄溟砚澄2012版\\nhttp://bbs.kvt2012.net/\n"
                                                "Exec=\"/home/张 三/kvt/KVT2012\"\n"
                                                "Path=/home/张 三/kvt\n"
                                                "Icon=/home/张 三/kvt/KVT2012.png\n"
                                                "Terminal=false\n"));
    }

    // The folder is made when missing; the launcher is executable and replaces
    // an older one whole, leaving no temporary file behind.
    void save()
    {
        // Both folders are missing, so save must make the whole chain.
        const QString desktop = m_home.filePath(QStringLiteral("新桌面/sub"));
        const DesktopShortcut shortcut = sample(QStringLiteral("/opt/kvt"));
        QVERIFY(shortcut.save(desktop));
        const QString file = desktop + QStringLiteral("/砚澄.desktop");
        QCOMPARE(readFile(file), shortcut.content());
        QCOMPARE(modeOf(file), mode_t(0755));

        // An older, larger file with owner-only rights must be replaced whole: no old bytes past
        // the new content, and mode 0755 again.
        QVERIFY(writeFile(file, QByteArray(4096, 'x')));
        QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QVERIFY(shortcut.save(desktop));
        QCOMPARE(readFile(file), shortcut.content());
        QCOMPARE(modeOf(file), mode_t(0755));
        // Only the launcher remains, so no temporary file was left.
        QCOMPARE(QDir(desktop).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("砚澄.desktop")});
    }

    void saveFails_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("no folder named") << QString();
        QTest::newRow("folder under a file") << QStringLiteral("blocker/Desktop");
        QTest::newRow("launcher name taken by a folder") << QStringLiteral("taken");
    }
    void saveFails()
    {
        QFETCH(QString, folder);
        // Set up for every row: a file named "blocker" that a folder path cannot pass through, and
        // a folder at the launcher's own name.
        QVERIFY(writeFile(m_home.filePath(QStringLiteral("blocker")), "file"));
        QVERIFY(QDir().mkpath(m_home.filePath(QStringLiteral("taken/砚澄.desktop"))));
        // An empty folder is passed as it is; other rows are resolved under the home folder.
        const QString target = folder.isEmpty() ? folder : m_home.filePath(folder);
        QVERIFY(!sample(QStringLiteral("/opt/kvt")).save(target));
        // For the taken name, the folder in the way stays and nothing is added next to it.
        if (folder == QLatin1String("taken"))
            QCOMPARE(QDir(target).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                     QStringList{QStringLiteral("砚澄.desktop")});
    }
};

QTEST_GUILESS_MAIN(TestDesktopShortcut)
#include "tst_desktopshortcut.moc"
