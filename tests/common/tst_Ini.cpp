/*
 * Checks the INI layer (ReadIni, WriteIni, DeleteIniKey, DeleteIniSection, the global IniPath,
 * IniPathScope and LastIniFailure) against GBK files byte by byte. Each test works in one
 * temporary folder that init empties, with IniPath pointed at a database file inside it. A test
 * lays down exact fixture bytes with put, calls the library, then compares the file's bytes, the
 * folder listing and sometimes the modification time. Between them the tests pin what a read may
 * change (only lines with empty values), where writes land, what gets refused, and how a lock held
 * elsewhere or a folder that takes no new file shows up in LastIniFailure.
 */
#include "common/Gbk.h"
#include "common/Ini.h"
#include "platform/TextRules.h"
#include "tests/support/Files.h"
#include "tests/support/GbkFile.h"
#include "tests/support/LockHolder.h"
#include "tests/support/LockWaitClock.h"
#include "tests/support/OrdinaryUser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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

// GBK bytes of a UTF-8 literal: the fixtures are GBK files, as the players' are.
constexpr auto G = &GbkFile::fixture;

// Lists hidden entries too, with no dot entries and sorted by name, so a stray lock or temporary
// file left beside the database makes the comparison fail.
QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

// A database the way the editor leaves it, with a few hand edits around.
const QByteArray Database = G(";此为霄溟砚澄KVT2012数据库文件\r\n原作者：墨石匠\r\n\r\n"
                              "[所有角色]\r\n角色0=普通角色\r\n角色1=小岳\r\n\r\n"
                              "[小岳]\r\n性别=男\r\n职业=C\r\n推荐职业=\r\n身高=可设置\r\n"
                              "  链接 = http://example.invalid/t  \r\n跑动=07\r\n"
                              "[乚]\r\n丄=1\r\n乤=2\r\n");

} // namespace

// Test functions run in order on one object and share its folder, so any state must be reset by
// init rather than carried over.
class tst_Ini : public QObject {
    Q_OBJECT

private:
    // Created once for the whole object; init checks it is valid and empties it before each test
    // function and each data row.
    QTemporaryDir dir_;
    QString path_;

private slots:
    // Resets the global IniPath too, because several tests point it elsewhere and a test's path
    // must not reach the next one.
    void init()
    {
        QVERIFY(dir_.isValid());
        QVERIFY(Files::emptyFolder(dir_.path()));
        path_ = dir_.filePath("KVTdata.dat");
        IniPath = path_;
    }

    // A handler's scope points the calls at its file and, when it ends, puts
    // back what it found, also across scopes opened inside it.
    void pathScopePutsBackThePreviousPath()
    {
        const QString settings = dir_.filePath("KVTconfig.ini");
        {
            const IniPathScope outer(settings);
            QCOMPARE(IniPath, settings);
            // Goes to the settings file, since the outer scope made it the current path.
            QVERIFY(WriteIni("kvt", "fver", "2.5"));
            {
                // Nested scope: its end must put back the outer scope's path, not the one init
                // set.
                const IniPathScope inner(path_);
                QVERIFY(WriteIni("wza", "k", "v"));
            }
            QCOMPARE(IniPath, settings);
            QCOMPARE(ReadIni("kvt", "fver"), QString("2.5"));
        }
        // The outer scope's end restores the path it found, which is the database path init set.
        QCOMPARE(IniPath, path_);
        // Exact bytes: the section header and the key line each end in CR LF, with no blanks
        // around '='.
        QCOMPARE(contents(settings), QByteArray("[kvt]\r\nfver=2.5\r\n"));
        QCOMPARE(ReadIni("wza", "k"), QString("v"));
    }

    void readsValues_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("list entry") << "所有角色"
                                    << "角色1"
                                    << "小岳";
        QTest::newRow("value with blanks around") << "小岳"
                                                  << "链接"
                                                  << "http://example.invalid/t";
        // The row name says these GBK characters have a second byte that reads as ']', so a
        // byte-level parser could end the header early.
        QTest::newRow("section and key with trail byte ]") << "乚"
                                                           << "丄"
                                                           << "1";
        // Same idea with a second byte that reads as an ASCII letter.
        QTest::newRow("key with trail byte a") << "乚"
                                               << "乤"
                                               << "2";
        // Missing keys and missing sections both read as an empty string rather than failing.
        QTest::newRow("absent key") << "小岳"
                                    << "特殊"
                                    << "";
        QTest::newRow("absent section") << "安珀"
                                        << "性别"
                                        << "";
    }
    void readsValues()
    {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        put(path_, Database);
        QCOMPARE(ReadIni(section, key), value);
        // Read twice: the first read must leave nothing behind that changes the second.
        QCOMPARE(ReadIni(section, key), value);
        QCOMPARE(contents(path_), Database);
        // Beyond unchanged bytes, no lock or temporary file may remain after a read.
        QCOMPARE(entries(dir_.path()), QStringList({"KVTdata.dat"}));
    }

    void readOfMissingFileCreatesNothing()
    {
        QCOMPARE(ReadIni("所有球队", "球队0"), QString());
        // Deleting from a file that does not exist counts as done (true) and still creates
        // nothing.
        QVERIFY(DeleteIniKey("所有球队", "球队0"));
        QVERIFY(DeleteIniSection("所有球队"));
        QCOMPARE(entries(dir_.path()), QStringList());
    }

    // A read that finds an empty value removes that line and nothing else.
    void readOfEmptyValueRemovesTheLine_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("empty value inside a record")
            << Database << "推荐职业"
            << G(";此为霄溟砚澄KVT2012数据库文件\r\n原作者：墨石匠\r\n\r\n"
                 "[所有角色]\r\n角色0=普通角色\r\n角色1=小岳\r\n\r\n"
                 "[小岳]\r\n性别=男\r\n职业=C\r\n身高=可设置\r\n"
                 "  链接 = http://example.invalid/t  \r\n跑动=07\r\n"
                 "[乚]\r\n丄=1\r\n乤=2\r\n");
        // Files with LF-only line ends keep them; blanks around the key and a value of spaces and
        // a tab still count as empty.
        QTest::newRow("blanks only") << G("[小岳]\n性别=男\n 推荐职业 =  \t\n身高=可设置") << "推荐职业"
                                     << G("[小岳]\n性别=男\n身高=可设置");
        // Empty quotes count as empty and remove the line, unlike quoted spaces in
        // readTrimsSpacesOnly, which stay.
        QTest::newRow("empty quotes") << G("[小岳]\r\n推荐职业=\"\"\r\n") << "推荐职业" << G("[小岳]\r\n");
        // The line break before the removed last line stays, so the file still ends in CR LF.
        QTest::newRow("last line without line end")
            << G("[小岳]\r\n性别=男\r\n推荐职业=") << "推荐职业" << G("[小岳]\r\n性别=男\r\n");
    }
    // The second pass finds the key gone, reads empty again and leaves the shortened file as it
    // is.
    void readOfEmptyValueRemovesTheLine()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, key);
        QFETCH(QByteArray, after);
        put(path_, before);
        QCOMPARE(ReadIni("小岳", key), QString());
        QCOMPARE(contents(path_), after);
        QCOMPARE(ReadIni("小岳", key), QString());
        QCOMPARE(contents(path_), after);
    }

    void readCutsLongValues_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("value");
        const QByteArray a142(142, 'a');
        // Reads keep at most 143 bytes of a value: 200 stored bytes give the first 143.
        QTest::newRow("200 bytes give the first 143") << QByteArray(200, 'h') << QString(143, 'h');
        QTest::newRow("143 bytes come back whole") << QByteArray(143, 'h') << QString(143, 'h');
        // 142 bytes of 'a' plus two two-byte characters: byte 143 is the first half of a
        // character, so that character is dropped and 142 characters come back.
        QTest::newRow("a GBK character is never split") << a142 + G("队队") << QString::fromUtf8(a142);
        // 100 two-byte characters are 200 bytes; 143 bytes hold 71 whole characters (142 bytes),
        // and the lone half byte is dropped.
        QTest::newRow("100 GBK characters give 71")
            << G(QByteArray("队").repeated(100)) << QString("队").repeated(71);
        // 140 'a' plus three spaces fill the 143 bytes; the cut comes first and the trim then
        // removes those spaces.
        QTest::newRow("cut, then trimmed") << QByteArray(140, 'a') + "   bcd" << QString(140, 'a');
    }
    void readCutsLongValues()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, value);
        const QByteArray file = G("[wzi]\r\nlurl=") + stored + "\r\n";
        put(path_, file);
        QCOMPARE(ReadIni("wzi", "lurl"), value);
        // A cut read does not shorten the stored value in the file.
        QCOMPARE(contents(path_), file);
    }

    // Only space characters are trimmed from what the reader gives back.
    void readTrimsSpacesOnly_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("value");
        QTest::newRow("spaces") << QByteArray("  abc  ") << "abc";
        // The quotes come off first, then the spaces that were inside them.
        QTest::newRow("spaces inside quotes") << QByteArray("\"  abc  \"") << "abc";
        // Tabs are not trimmed, even inside quotes.
        QTest::newRow("tabs inside quotes stay") << QByteArray("\"\tabc\t\"") << "\tabc\t";
        // Ideographic (full-width) spaces are not trimmed either.
        QTest::newRow("full-width spaces stay") << G("　abc　") << "　abc　";
        QTest::newRow("full-width spaces inside quoted spaces") << G("\" 　abc　 \"") << "　abc　";
        // Quoted spaces read back as empty, yet the line stays (see the check below).
        QTest::newRow("quoted spaces only") << QByteArray("\"   \"") << "";
    }
    void readTrimsSpacesOnly()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, value);
        const QByteArray file = G("[wzt]\r\ndy1=") + stored + "\r\n";
        put(path_, file);
        QCOMPARE(ReadIni("wzt", "dy1"), value);
        // Quoted blanks are a value: the reader counts them, so nothing is removed.
        QCOMPARE(contents(path_), file);
    }

    void readWithDefaultWritesItBack()
    {
        // The settings file does not exist yet: the read with a default has to create it.
        IniPath = dir_.filePath("KVTconfig.ini");
        // A missing key takes the default and writes it to the file.
        QCOMPARE(ReadIni("kvt", "fver", QString("1.0")), QString("1.0"));
        QCOMPARE(contents(IniPath), G("[kvt]\r\nfver=1.0\r\n"));
        // A stored value wins over a new default.
        QCOMPARE(ReadIni("kvt", "fver", QString("9.9")), QString("1.0"));
        // The default is trimmed both in what is returned and in what is stored.
        QCOMPARE(ReadIni("kvt", "note", QString("  两端  ")), QString("两端"));
        QCOMPARE(contents(IniPath), G("[kvt]\r\nfver=1.0\r\nnote=两端\r\n"));
        // An empty stored value is filled in place with the default, and the following section
        // stays where it was.
        put(IniPath, G("[kvt]\r\nfver=\r\n[wza]\r\n"));
        QCOMPARE(ReadIni("kvt", "fver", QString("1.0")), QString("1.0"));
        QCOMPARE(contents(IniPath), G("[kvt]\r\nfver=1.0\r\n[wza]\r\n"));
    }

    void writeCreatesFileSectionAndKey()
    {
        QVERIFY(WriteIni("数据信息", "升级日期", "2012/05/01"));
        QCOMPARE(contents(path_), G("[数据信息]\r\n升级日期=2012/05/01\r\n"));
        QVERIFY(WriteIni("所有球队", "球队0", "【无所属球队】"));
        QCOMPARE(contents(path_),
                 G("[数据信息]\r\n升级日期=2012/05/01\r\n[所有球队]\r\n球队0=【无所属球队】\r\n"));
        // A new key in an existing section goes after that section's last key, before the next
        // header.
        QVERIFY(WriteIni("数据信息", "修改者", "墨石匠"));
        QCOMPARE(contents(path_), G("[数据信息]\r\n升级日期=2012/05/01\r\n修改者=墨石匠\r\n"
                                    "[所有球队]\r\n球队0=【无所属球队】\r\n"));
        QVERIFY(WriteIni("数据信息", "变更内容", "……"));
        QCOMPARE(contents(path_), G("[数据信息]\r\n升级日期=2012/05/01\r\n修改者=墨石匠\r\n变更内容=……\r\n"
                                    "[所有球队]\r\n球队0=【无所属球队】\r\n"));
    }

    void writeAddsKeysAtTheEndOfTheirSection()
    {
        put(path_, Database);
        // The new key comes straight after the last key line, so the blank line after it still
        // separates the sections.
        QVERIFY(WriteIni("所有角色", "角色2", "安珀"));
        QCOMPARE(contents(path_), QByteArray(Database).replace(G("角色1=小岳\r\n\r\n"),
                                                               G("角色1=小岳\r\n角色2=安珀\r\n\r\n")));
        QVERIFY(WriteIni("小岳", "特殊", "1"));
        // Header matching must hold for a section whose GBK bytes contain ']', and a value may
        // contain ']' itself.
        QVERIFY(WriteIni("乚", "乚", "乚]"));
        QCOMPARE(contents(path_), G(";此为霄溟砚澄KVT2012数据库文件\r\n原作者：墨石匠\r\n\r\n"
                                    "[所有角色]\r\n角色0=普通角色\r\n角色1=小岳\r\n角色2=安珀\r\n\r\n"
                                    "[小岳]\r\n性别=男\r\n职业=C\r\n推荐职业=\r\n身高=可设置\r\n"
                                    "  链接 = http://example.invalid/t  \r\n跑动=07\r\n特殊=1\r\n"
                                    "[乚]\r\n丄=1\r\n乤=2\r\n乚=乚]\r\n"));
        QCOMPARE(ReadIni("乚", "乚"), QString("乚]"));
    }

    void writeReplacesInPlace()
    {
        put(path_, Database);
        // The replaced line takes the plain key=value form, dropping the blanks the hand edit had,
        // but keeps its place.
        QVERIFY(WriteIni("小岳", "链接", "http://example.invalid/new"));
        QCOMPARE(contents(path_), QByteArray(Database).replace(G("  链接 = http://example.invalid/t  "),
                                                               G("链接=http://example.invalid/new")));
        QVERIFY(WriteIni("乚", "乤", "20"));
        QCOMPARE(contents(path_), G(";此为霄溟砚澄KVT2012数据库文件\r\n原作者：墨石匠\r\n\r\n"
                                    "[所有角色]\r\n角色0=普通角色\r\n角色1=小岳\r\n\r\n"
                                    "[小岳]\r\n性别=男\r\n职业=C\r\n推荐职业=\r\n身高=可设置\r\n"
                                    "链接=http://example.invalid/new\r\n跑动=07\r\n"
                                    "[乚]\r\n丄=1\r\n乤=20\r\n"));
    }

    void writeOfTheSameValueLeavesTheFileAlone()
    {
        put(path_, Database);
        // An old fixed time, so any rewrite, even with the same bytes, would show in the
        // timestamp.
        const struct timespec old = {1000000000, 0};
        const struct timespec times[2] = {old, old};
        QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(path_).constData(), times, 0), 0);
        QVERIFY(WriteIni("小岳", "链接", "http://example.invalid/t"));
        // Writing an empty value over an empty value is no change: the line is kept, not removed.
        QVERIFY(WriteIni("小岳", "推荐职业", ""));
        QVERIFY(DeleteIniKey("小岳", "特殊"));
        // Deleting a key or section that is absent succeeds without rewriting.
        QVERIFY(DeleteIniSection("安珀"));
        QCOMPARE(contents(path_), Database);
        // Both seconds and nanoseconds unchanged prove the file was not written at all.
        QCOMPARE(modified(path_).tv_sec, old.tv_sec);
        QCOMPARE(modified(path_).tv_nsec, old.tv_nsec);
    }

    void deletes()
    {
        put(path_, Database);
        // Only the key line goes; the blank line after it stays.
        QVERIFY(DeleteIniKey("所有角色", "角色1"));
        // The header and every line up to the next header are removed.
        QVERIFY(DeleteIniSection("小岳"));
        QVERIFY(DeleteIniKey("乚", "丄"));
        QCOMPARE(contents(path_), G(";此为霄溟砚澄KVT2012数据库文件\r\n原作者：墨石匠\r\n\r\n"
                                    "[所有角色]\r\n角色0=普通角色\r\n\r\n"
                                    "[乚]\r\n乤=2\r\n"));
    }

    // Text that would break out of its line is refused before anything is written.
    void refusedWrites_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("stays");
        // A value that would end its line and start a new section must be refused outright.
        QTest::newRow("value with CR LF and a section") << "小岳"
                                                        << "链接"
                                                        << "x\r\n[所有角色]\r\n角色0=坏"
                                                        << "http://example.invalid/t";
        QTest::newRow("value with LF") << "小岳"
                                       << "链接"
                                       << "line1\nline2=2"
                                       << "http://example.invalid/t";
        QTest::newRow("value with CR") << "小岳"
                                       << "链接"
                                       << "a\rb"
                                       << "http://example.invalid/t";
        QTest::newRow("value with NUL") << "小岳"
                                        << "链接" << QString("a") + QChar(0) + "b"
                                        << "http://example.invalid/t";
        // Rows with an empty expected value read back nothing under the same names, because no
        // such key exists.
        QTest::newRow("key with LF") << "小岳"
                                     << "链接\n[x]"
                                     << "1"
                                     << "";
        QTest::newRow("section with CR LF") << "小岳]\r\n[所有角色"
                                            << "角色0"
                                            << "1"
                                            << "";
        QTest::newRow("section with NUL") << QString("小") + QChar(0) << "k"
                                          << "1"
                                          << "";
        // An empty section name is refused too.
        QTest::newRow("empty section") << ""
                                       << "k"
                                       << "1"
                                       << "";
        // A key containing '=' would read back as a different key and value.
        QTest::newRow("key with =") << "小岳"
                                    << "性别=男"
                                    << "女"
                                    << "";
        // Text GBK cannot encode is refused instead of being stored as replacement bytes.
        QTest::newRow("value GBK cannot hold") << "小岳"
                                               << "链接"
                                               << "😀"
                                               << "http://example.invalid/t";
        QTest::newRow("section GBK cannot hold") << "한국"
                                                 << "k"
                                                 << "1"
                                                 << "";
    }
    void refusedWrites()
    {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QString, stays);
        put(path_, Database);
        // Refused before any change: the file keeps its bytes both after the write and after the
        // read that follows.
        QVERIFY(!WriteIni(section, key, value));
        QCOMPARE(contents(path_), Database);
        QCOMPARE(ReadIni(section, key), stays);
        QCOMPARE(contents(path_), Database);
    }

    void refusedDeletes()
    {
        put(path_, Database);
        // The same rules hold for deletes: empty names and line breaks are refused, and the file
        // is not touched.
        QVERIFY(!DeleteIniSection(""));
        QVERIFY(!DeleteIniSection("小岳\r\n"));
        QVERIFY(!DeleteIniKey("小岳", "性别\n"));
        QVERIFY(!DeleteIniKey("", "性别"));
        QCOMPARE(contents(path_), Database);
    }

    void emptyPathTouchesNothing()
    {
        // With no path, every call fails or reads empty and nothing is created anywhere.
        IniPath.clear();
        QCOMPARE(ReadIni("kvt", "fver"), QString());
        // The default is still returned, trimmed, even though nothing can be written.
        QCOMPARE(ReadIni("kvt", "fver", QString(" 1.0 ")), QString("1.0"));
        QVERIFY(!WriteIni("kvt", "fver", "1.0"));
        QVERIFY(!DeleteIniKey("kvt", "fver"));
        QVERIFY(!DeleteIniSection("kvt"));
        QCOMPARE(entries(dir_.path()), QStringList());
        // An empty path plus the lock or temporary suffix would name a file in the working folder.
        QVERIFY(!QFile::exists(".lock"));
        QVERIFY(!QFile::exists(".tmp"));
    }

    // Where nothing can be written (as root too: a folder sits where the
    // new file would go), reads still work and the old file stays whole.
    void readWhereNothingCanBeWritten()
    {
        put(path_, Database);
        // A folder named like the temporary file blocks the write even for root, who ignores
        // permission bits.
        QVERIFY(QDir(dir_.path()).mkdir("KVTdata.dat.tmp"));
        QCOMPARE(ReadIni("小岳", "性别"), QString("男"));
        // The empty value still reads as empty; its line cannot be removed, and the file stays
        // whole.
        QCOMPARE(ReadIni("小岳", "推荐职业"), QString());
        QVERIFY(!WriteIni("小岳", "性别", "女"));
        QCOMPARE(contents(path_), Database);
    }

    // A writable database in a folder that takes no new file: reads work,
    // a change fails and says that the folder is the cause.
    void readOnlyFolder()
    {
        // The temporary folder must be open to others so the ordinary user below can reach the
        // program folder.
        QCOMPARE(::chmod(QFile::encodeName(dir_.path()).constData(), 0755), 0);
        const QString folder = dir_.filePath("program");
        QVERIFY(QDir(dir_.path()).mkdir("program"));
        IniPath = folder + "/KVTdata.dat";
        put(IniPath, Database);
        // The file itself is writable by anyone, so the folder is the only thing that can stop a
        // change.
        QVERIFY(QFile::setPermissions(IniPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                   QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                                   QFileDevice::ReadOther | QFileDevice::WriteOther));
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
        // Gives the folder its write bit back at the end, so the temporary folder can be removed.
        auto restore = qScopeGuard([&] { ::chmod(QFile::encodeName(folder).constData(), 0755); });
        QCOMPARE(ReadIni("所有角色", "角色1"), QString("小岳"));
        QCOMPARE(ReadIni("所有角色", "角色9"), QString());
        // Reads with the folder read-only leave no lock or temporary file.
        QCOMPARE(entries(folder), QStringList({"KVTdata.dat"}));

        const OrdinaryUser user;
        // Without an ordinary user, root passes the permission bits and the failures below would
        // not happen.
        if (!user.active())
            QSKIP("Running as root without leave to act as an ordinary user: permission bits stop nothing");
        QCOMPARE(ReadIni("小岳", "推荐职业"), QString());
        QVERIFY(!WriteIni("小岳", "性别", "女"));
        // The failure reason names the folder, not the file.
        QCOMPARE(LastIniFailure(), IniFailure::FolderNotWritable);
        QVERIFY(!DeleteIniSection("小岳"));
        QCOMPARE(LastIniFailure(), IniFailure::FolderNotWritable);
        QCOMPARE(contents(IniPath), Database);
        QCOMPARE(entries(folder), QStringList({"KVTdata.dat"}));
    }

    // Another program keeps the lock: a change waits and is refused, saying
    // so; a read does not wait, and leaves its clean-up for a later read.
    void anotherProgramHoldsTheLock()
    {
        put(path_, Database);
        LockHolder holder(path_);
        QVERIFY(holder.holding());
        // Counts the pauses the library takes while waiting for the lock, so the test can tell a
        // read that waits from one that does not.
        LockWaitClock clock;

        // The read of an empty value returns at once (no pauses) and leaves its line in the file
        // while the lock is held.
        QCOMPARE(ReadIni("小岳", "推荐职业"), QString());
        QCOMPARE(ReadIni("小岳", "职业"), QString("C"));
        QCOMPARE(clock.pauses(), 0);
        QCOMPARE(contents(path_), Database);

        // Writes and deletes wait (pauses above zero), then give up with InUse and leave the file
        // alone.
        QVERIFY(!WriteIni("小岳", "性别", "女"));
        QCOMPARE(LastIniFailure(), IniFailure::InUse);
        QVERIFY(clock.pauses() > 0);
        QVERIFY(!DeleteIniKey("小岳", "性别"));
        QCOMPARE(LastIniFailure(), IniFailure::InUse);
        QVERIFY(!DeleteIniSection("小岳"));
        QCOMPARE(LastIniFailure(), IniFailure::InUse);
        QCOMPARE(contents(path_), Database);

        holder.release();
        // Once the lock is free, a read of the same key removes the empty line it had to leave
        // before.
        QCOMPARE(ReadIni("小岳", "推荐职业"), QString());
        QVERIFY(!contents(path_).contains(G("推荐职业")));
        QVERIFY(WriteIni("小岳", "性别", "女"));
        // A successful write resets the last failure to None.
        QCOMPARE(LastIniFailure(), IniFailure::None);
    }

    void pathInChinese()
    {
        // A folder name with CJK characters and a space has to reach the file system intact.
        QVERIFY(QDir(dir_.path()).mkdir("砚澄 KVT2012"));
        IniPath = dir_.filePath("砚澄 KVT2012") + "/KVTconfig.ini";
        QVERIFY(WriteIni("wzu", "exp", "12"));
        QCOMPARE(contents(IniPath), G("[wzu]\r\nexp=12\r\n"));
        QCOMPARE(ReadIni("wzu", "exp"), QString("12"));
    }

    void utf8FileWithBomStaysUtf8()
    {
        // A UTF-8 file with a byte order mark stays UTF-8: the mark is kept and the new line is
        // UTF-8, not GBK.
        const QByteArray bom = "\xEF\xBB\xBF";
        put(path_, bom + "[小岳]\r\n性别=男\r\n");
        QCOMPARE(ReadIni("小岳", "性别"), QString("男"));
        QVERIFY(WriteIni("小岳", "职业", "C"));
        QCOMPARE(contents(path_), bom + "[小岳]\r\n性别=男\r\n职业=C\r\n");
    }

    void gbkHelpers()
    {
        QVERIFY(TextRules::gbkCanHold(QStringLiteral("霄溟砚澄……【】㈠")));
        QVERIFY(!TextRules::gbkCanHold(QStringLiteral("😀")));
        // GBK encoding comes back as an optional holding the bytes spelled out here.
        QCOMPARE(ToGbk("乚"), std::optional<QByteArray>(QByteArray("\x81\x5D")));
        // A character GBK cannot hold gives an empty optional, not replacement bytes.
        QCOMPARE(ToGbk("한"), std::optional<QByteArray>());
        // A trailing byte that starts no valid character decodes to U+FFFD instead of being
        // dropped.
        QCOMPARE(FromGbk(QByteArray("\x81\x41\x81\x61\xFF")), QString("丄乤") + QChar(0xFFFD));
    }
};

// No QApplication object: the INI layer needs none.
QTEST_APPLESS_MAIN(tst_Ini)
#include "tst_Ini.moc"
