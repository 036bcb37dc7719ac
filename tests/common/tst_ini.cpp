/*
 * Tests the IniFile-based ReadIni, WriteIni, DeleteIniKey and DeleteIniSection against GBK fixture
 * files in one temporary folder. init empties the folder and points m_ini at KVTdata.dat there.
 * Most tests then seed the file with put, make calls, and compare the exact bytes left on disk.
 * Some also check the folder listing, so stray lock or temporary files would show, or the
 * modification time, so rewrites that change nothing would show. Failures are checked through the
 * IniResult each change returns: a blocking folder, a lock held elsewhere, an unwritable path.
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

// Lists hidden entries too, sorted by name, so a lock or temporary file left behind by a call
// shows up in the comparison.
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

class TestIni : public QObject {
    Q_OBJECT

private:
    // The folder lives as long as the test object and is shared by every test. That is why init
    // empties it and why permission changes are undone by a scope guard.
    QTemporaryDir m_dir;
    QString m_path;
    IniFile m_ini;

private slots:
    // Runs before each test. It resets m_ini, since some tests point it at another file.
    void init()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(Files::emptyFolder(m_dir.path()));
        m_path = m_dir.filePath("KVTdata.dat");
        m_ini = IniFile(m_path);
    }

    // Each value works on the file it names, whatever other files are
    // worked on between its calls.
    void eachFileTakesItsOwnCalls()
    {
        const QString settings = m_dir.filePath("KVTconfig.ini");
        {
            const IniFile outer(settings);
            QCOMPARE(outer.path(), settings);
            QVERIFY(WriteIni(outer, "kvt", "fver", "2.5"));
            {
                // A second value on another file is made and destroyed while the outer one is
                // live. The checks after it show that the outer value still names and writes its
                // own file.
                const IniFile inner(m_path);
                QVERIFY(WriteIni(inner, "wza", "k", "v"));
            }
            QCOMPARE(outer.path(), settings);
            QCOMPARE(ReadIni(outer, "kvt", "fver"), QString("2.5"));
        }
        QCOMPARE(m_ini.path(), m_path);
        QCOMPARE(contents(settings), QByteArray("[kvt]\r\nfver=2.5\r\n"));
        QCOMPARE(ReadIni(m_ini, "wza", "k"), QString("v"));
    }

    void readsValues_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("list entry") << "所有角色"
                                    << "角色1"
                                    << "小岳";
        // The key and value in the fixture line have blanks around them. The read gives the value
        // trimmed.
        QTest::newRow("value with blanks around") << "小岳"
                                                  << "链接"
                                                  << "http://example.invalid/t";
        // These two rows use characters whose GBK bytes include the ASCII byte named in the row.
        // The parser must step over whole characters, or it would end a section name or key too
        // early.
        QTest::newRow("section and key with trail byte ]") << "乚"
                                                           << "丄"
                                                           << "1";
        QTest::newRow("key with trail byte a") << "乚"
                                               << "乤"
                                               << "2";
        // An absent key or section reads as an empty string.
        QTest::newRow("absent key") << "小岳"
                                    << "特殊"
                                    << "";
        QTest::newRow("absent section") << "安珀"
                                        << "性别"
                                        << "";
    }
    // Each read is done twice. The file must stay byte-equal and no other file may appear, so a
    // read of a present value or of an absent key writes nothing.
    void readsValues()
    {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        put(m_path, Database);
        QCOMPARE(ReadIni(m_ini, section, key), value);
        QCOMPARE(ReadIni(m_ini, section, key), value);
        QCOMPARE(contents(m_path), Database);
        QCOMPARE(entries(m_dir.path()), QStringList({"KVTdata.dat"}));
    }

    void readOfMissingFileCreatesNothing()
    {
        // The deletes report success on a missing file, because there is nothing to remove. The
        // empty listing shows that no data, lock or temporary file was made.
        QCOMPARE(ReadIni(m_ini, "所有球队", "球队0"), QString());
        QVERIFY(DeleteIniKey(m_ini, "所有球队", "球队0"));
        QVERIFY(DeleteIniSection(m_ini, "所有球队"));
        QCOMPARE(entries(m_dir.path()), QStringList());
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
        // Blanks and a tab around the value still count as empty. With LF line ends, the line goes
        // together with its LF.
        QTest::newRow("blanks only") << G("[小岳]\n性别=男\n 推荐职业 =  \t\n身高=可设置") << "推荐职业"
                                     << G("[小岳]\n性别=男\n身高=可设置");
        // A pair of empty quotes counts as empty. The section header stays even when its last key
        // is gone.
        QTest::newRow("empty quotes") << G("[小岳]\r\n推荐职业=\"\"\r\n") << "推荐职业" << G("[小岳]\r\n");
        // A last line with no line end is removed, and the line end before it stays.
        QTest::newRow("last line without line end")
            << G("[小岳]\r\n性别=男\r\n推荐职业=") << "推荐职业" << G("[小岳]\r\n性别=男\r\n");
    }
    void readOfEmptyValueRemovesTheLine()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, key);
        QFETCH(QByteArray, after);
        put(m_path, before);
        // After the first read the key is gone, so the second read finds it absent and must leave
        // the file as the first read left it.
        QCOMPARE(ReadIni(m_ini, "小岳", key), QString());
        QCOMPARE(contents(m_path), after);
        QCOMPARE(ReadIni(m_ini, "小岳", key), QString());
        QCOMPARE(contents(m_path), after);
    }

    void readCutsLongValues_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("value");
        const QByteArray a142(142, 'a');
        // Reads give at most the first 143 bytes of the stored value.
        QTest::newRow("200 bytes give the first 143") << QByteArray(200, 'h') << QString(143, 'h');
        QTest::newRow("143 bytes come back whole") << QByteArray(143, 'h') << QString(143, 'h');
        // 142 bytes of 'a' leave room for one byte, but the next character takes two bytes and
        // would end at byte 144. The read therefore stops at 142.
        QTest::newRow("a GBK character is never split") << a142 + G("队队") << QString::fromUtf8(a142);
        // 100 two-byte characters make 200 bytes. 71 whole characters fill 142 bytes, and a 72nd
        // would pass 143.
        QTest::newRow("100 GBK characters give 71")
            << G(QByteArray("队").repeated(100)) << QString("队").repeated(71);
        // The cut takes 140 'a' and 3 spaces, which is 143 bytes. Trimming after the cut then
        // drops the spaces.
        QTest::newRow("cut, then trimmed") << QByteArray(140, 'a') + "   bcd" << QString(140, 'a');
        QTest::newRow("cut in tabs, which stay")
            << QByteArray(140, 'a') + "\t\t\tbcd" << QString(140, 'a') + "\t\t\t";
    }
    void readCutsLongValues()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, value);
        const QByteArray file = G("[wzi]\r\nlurl=") + stored + "\r\n";
        put(m_path, file);
        QCOMPARE(ReadIni(m_ini, "wzi", "lurl"), value);
        // Cutting applies only to what the read returns. The long value on disk is left as it is.
        QCOMPARE(contents(m_path), file);
    }

    // The file keeps no blanks at the ends of a value: the writer leaves them
    // out, and the profile functions' reader skips them, tabs too, whatever
    // the file holds. A value whose cut ended in tabs therefore loses them
    // once written back, and reads the same from then on.
    void cutInTabsLosesThemOnceWritten()
    {
        // 140 digits and 3 tabs fill the 143 bytes kept by a read, so the cut value ends in tabs.
        put(m_path, G("[wzu]\r\nexp=") + QByteArray(140, '1') + "\t\t\t" + QByteArray(10, '2') + "\r\n");
        const QString cut = ReadIni(m_ini, "wzu", "exp");
        QCOMPARE(cut, QString(140, '1') + "\t\t\t");
        QVERIFY(WriteIni(m_ini, "wzu", "exp", cut));
        QCOMPARE(contents(m_path), G("[wzu]\r\nexp=") + QByteArray(140, '1') + "\r\n");
        QCOMPARE(ReadIni(m_ini, "wzu", "exp"), QString(140, '1'));
        // A second round of read and write-back gives the same value, so the value is stable after
        // the first write.
        QVERIFY(WriteIni(m_ini, "wzu", "exp", ReadIni(m_ini, "wzu", "exp")));
        QCOMPARE(ReadIni(m_ini, "wzu", "exp"), QString(140, '1'));
    }

    // Only space characters are trimmed from what the reader gives back.
    void readTrimsSpacesOnly_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("value");
        QTest::newRow("spaces") << QByteArray("  abc  ") << "abc";
        // Quotes are stripped first, then spaces inside them are trimmed. Tabs and full-width
        // spaces are kept either way.
        QTest::newRow("spaces inside quotes") << QByteArray("\"  abc  \"") << "abc";
        QTest::newRow("tabs inside quotes stay") << QByteArray("\"\tabc\t\"") << "\tabc\t";
        QTest::newRow("full-width spaces stay") << G("　abc　") << "　abc　";
        QTest::newRow("full-width spaces inside quoted spaces") << G("\" 　abc　 \"") << "　abc　";
        QTest::newRow("quoted spaces only") << QByteArray("\"   \"") << "";
    }
    void readTrimsSpacesOnly()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, value);
        const QByteArray file = G("[wzt]\r\ndy1=") + stored + "\r\n";
        put(m_path, file);
        QCOMPARE(ReadIni(m_ini, "wzt", "dy1"), value);
        // Quoted blanks are a value: the reader counts them, so nothing is removed.
        QCOMPARE(contents(m_path), file);
    }

    void readWithDefaultWritesItBack()
    {
        m_ini = IniFile(m_dir.filePath("KVTconfig.ini"));
        // The file and key are both missing, so the default is returned and written, and the file
        // is created.
        QCOMPARE(ReadIni(m_ini, "kvt", "fver", QString("1.0")), QString("1.0"));
        QCOMPARE(contents(m_ini.path()), G("[kvt]\r\nfver=1.0\r\n"));
        // An existing value wins over the default and is not overwritten.
        QCOMPARE(ReadIni(m_ini, "kvt", "fver", QString("9.9")), QString("1.0"));
        // The default is trimmed before it is both returned and stored.
        QCOMPARE(ReadIni(m_ini, "kvt", "note", QString("  两端  ")), QString("两端"));
        QCOMPARE(contents(m_ini.path()), G("[kvt]\r\nfver=1.0\r\nnote=两端\r\n"));
        put(m_ini.path(), G("[kvt]\r\nfver=\r\n[wza]\r\n"));
        // An empty value read with a default is replaced in place on its own line. The following
        // section is kept.
        QCOMPARE(ReadIni(m_ini, "kvt", "fver", QString("1.0")), QString("1.0"));
        QCOMPARE(contents(m_ini.path()), G("[kvt]\r\nfver=1.0\r\n[wza]\r\n"));
    }

    void writeCreatesFileSectionAndKey()
    {
        QVERIFY(WriteIni(m_ini, "数据信息", "升级日期", "2012/05/01"));
        QCOMPARE(contents(m_path), G("[数据信息]\r\n升级日期=2012/05/01\r\n"));
        QVERIFY(WriteIni(m_ini, "所有球队", "球队0", "【无所属球队】"));
        // A new section goes at the end of the file.
        QCOMPARE(contents(m_path),
                 G("[数据信息]\r\n升级日期=2012/05/01\r\n[所有球队]\r\n球队0=【无所属球队】\r\n"));
        // A new key goes at the end of its section, before the next section's header.
        QVERIFY(WriteIni(m_ini, "数据信息", "修改者", "墨石匠"));
        QCOMPARE(contents(m_path), G("[数据信息]\r\n升级日期=2012/05/01\r\n修改者=墨石匠\r\n"
                                     "[所有球队]\r\n球队0=【无所属球队】\r\n"));
        QVERIFY(WriteIni(m_ini, "数据信息", "变更内容", "……"));
        QCOMPARE(contents(m_path), G("[数据信息]\r\n升级日期=2012/05/01\r\n修改者=墨石匠\r\n变更内容=……\r\n"
                                     "[所有球队]\r\n球队0=【无所属球队】\r\n"));
    }

    void writeAddsKeysAtTheEndOfTheirSection()
    {
        put(m_path, Database);
        QVERIFY(WriteIni(m_ini, "所有角色", "角色2", "安珀"));
        // The new key follows the section's last key, and the blank line after the section stays
        // below it.
        QCOMPARE(contents(m_path), QByteArray(Database).replace(G("角色1=小岳\r\n\r\n"),
                                                                G("角色1=小岳\r\n角色2=安珀\r\n\r\n")));
        QVERIFY(WriteIni(m_ini, "小岳", "特殊", "1"));
        // The key has the same name as its section, and the value holds ']'. The read at the end
        // shows that neither confuses the parser.
        QVERIFY(WriteIni(m_ini, "乚", "乚", "乚]"));
        QCOMPARE(contents(m_path), G(";此为霄溟砚澄KVT2012数据库文件\r\n原作者：墨石匠\r\n\r\n"
                                     "[所有角色]\r\n角色0=普通角色\r\n角色1=小岳\r\n角色2=安珀\r\n\r\n"
                                     "[小岳]\r\n性别=男\r\n职业=C\r\n推荐职业=\r\n身高=可设置\r\n"
                                     "  链接 = http://example.invalid/t  \r\n跑动=07\r\n特殊=1\r\n"
                                     "[乚]\r\n丄=1\r\n乤=2\r\n乚=乚]\r\n"));
        QCOMPARE(ReadIni(m_ini, "乚", "乚"), QString("乚]"));
    }

    void writeReplacesInPlace()
    {
        put(m_path, Database);
        QVERIFY(WriteIni(m_ini, "小岳", "链接", "http://example.invalid/new"));
        // A replaced line is rewritten as key=value. The blanks the old line had around its key
        // and value are dropped.
        QCOMPARE(contents(m_path), QByteArray(Database).replace(G("  链接 = http://example.invalid/t  "),
                                                                G("链接=http://example.invalid/new")));
        QVERIFY(WriteIni(m_ini, "乚", "乤", "20"));
        QCOMPARE(contents(m_path), G(";此为霄溟砚澄KVT2012数据库文件\r\n原作者：墨石匠\r\n\r\n"
                                     "[所有角色]\r\n角色0=普通角色\r\n角色1=小岳\r\n\r\n"
                                     "[小岳]\r\n性别=男\r\n职业=C\r\n推荐职业=\r\n身高=可设置\r\n"
                                     "链接=http://example.invalid/new\r\n跑动=07\r\n"
                                     "[乚]\r\n丄=1\r\n乤=20\r\n"));
    }

    void writeOfTheSameValueLeavesTheFileAlone()
    {
        put(m_path, Database);
        // The modification time is set far back. Any rewrite, even one with the same bytes, would
        // change it.
        const struct timespec old = {1000000000, 0};
        const struct timespec times[2] = {old, old};
        QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(m_path).constData(), times, 0), 0);
        QVERIFY(WriteIni(m_ini, "小岳", "链接", "http://example.invalid/t"));
        // Writing an empty value over a key that is already empty leaves the line in place. A read
        // without a default would remove it.
        QVERIFY(WriteIni(m_ini, "小岳", "推荐职业", ""));
        QVERIFY(DeleteIniKey(m_ini, "小岳", "特殊"));
        // Deleting an absent key or section reports success without touching the file.
        QVERIFY(DeleteIniSection(m_ini, "安珀"));
        QCOMPARE(contents(m_path), Database);
        QCOMPARE(modified(m_path).tv_sec, old.tv_sec);
        QCOMPARE(modified(m_path).tv_nsec, old.tv_nsec);
    }

    void deletes()
    {
        put(m_path, Database);
        QVERIFY(DeleteIniKey(m_ini, "所有角色", "角色1"));
        QVERIFY(DeleteIniSection(m_ini, "小岳"));
        QVERIFY(DeleteIniKey(m_ini, "乚", "丄"));
        // A deleted section takes its header and keys up to the next header. The blank line above
        // it belongs to the section before it and stays.
        QCOMPARE(contents(m_path), G(";此为霄溟砚澄KVT2012数据库文件\r\n原作者：墨石匠\r\n\r\n"
                                     "[所有角色]\r\n角色0=普通角色\r\n\r\n"
                                     "[乚]\r\n乤=2\r\n"));
    }

    // Text that would break out of its line is refused before anything is written.
    void refusedWrites_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        // "stays" is what a read of the same section and key returns after the refusal. It is
        // empty where the names themselves are refused.
        QTest::addColumn<QString>("stays");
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
        // An empty section name is refused, as is a key containing '='.
        QTest::newRow("empty section") << ""
                                       << "k"
                                       << "1"
                                       << "";
        QTest::newRow("key with =") << "小岳"
                                    << "性别=男"
                                    << "女"
                                    << "";
        // Text that GBK cannot hold is refused, both in a value and in a section name.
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
        put(m_path, Database);
        QVERIFY(!WriteIni(m_ini, section, key, value));
        QCOMPARE(contents(m_path), Database);
        // The read after the refusal must neither fail nor write anything, even with the refused
        // names.
        QCOMPARE(ReadIni(m_ini, section, key), stays);
        QCOMPARE(contents(m_path), Database);
    }

    void refusedDeletes()
    {
        put(m_path, Database);
        // Deletes are refused on the same kinds of names as writes: empty, or holding line breaks.
        QVERIFY(!DeleteIniSection(m_ini, ""));
        QVERIFY(!DeleteIniSection(m_ini, "小岳\r\n"));
        QVERIFY(!DeleteIniKey(m_ini, "小岳", "性别\n"));
        QVERIFY(!DeleteIniKey(m_ini, "", "性别"));
        QCOMPARE(contents(m_path), Database);
    }

    void emptyPathTouchesNothing()
    {
        m_ini = IniFile();
        QCOMPARE(ReadIni(m_ini, "kvt", "fver"), QString());
        // With no path, reads still return the default, trimmed as usual. All changes fail.
        QCOMPARE(ReadIni(m_ini, "kvt", "fver", QString(" 1.0 ")), QString("1.0"));
        QVERIFY(!WriteIni(m_ini, "kvt", "fver", "1.0"));
        QVERIFY(!DeleteIniKey(m_ini, "kvt", "fver"));
        QVERIFY(!DeleteIniSection(m_ini, "kvt"));
        QCOMPARE(entries(m_dir.path()), QStringList());
        // An empty path plus the lock or temporary suffix would name a file in the working folder.
        QVERIFY(!QFile::exists(".lock"));
        QVERIFY(!QFile::exists(".tmp"));
    }

    // Where nothing can be written (as root too: a folder sits where the
    // new file would go), reads still work and the old file stays whole.
    void readWhereNothingCanBeWritten()
    {
        put(m_path, Database);
        // A folder named like the temporary file blocks the new file, so changes are written
        // beside the data file and then moved over it.
        QVERIFY(QDir(m_dir.path()).mkdir("KVTdata.dat.tmp"));
        QCOMPARE(ReadIni(m_ini, "小岳", "性别"), QString("男"));
        // The empty value cannot be removed here. The read still returns empty instead of failing.
        QCOMPARE(ReadIni(m_ini, "小岳", "推荐职业"), QString());
        QVERIFY(!WriteIni(m_ini, "小岳", "性别", "女"));
        QCOMPARE(contents(m_path), Database);
    }

    // A writable database in a folder that takes no new file: reads work,
    // a change fails and says that the folder is the cause.
    void readOnlyFolder()
    {
        // The temporary folder is opened to all users so the ordinary user can reach the folder
        // inside it.
        QCOMPARE(::chmod(QFile::encodeName(m_dir.path()).constData(), 0755), 0);
        const QString folder = m_dir.filePath("program");
        QVERIFY(QDir(m_dir.path()).mkdir("program"));
        m_ini = IniFile(folder + "/KVTdata.dat");
        put(m_ini.path(), Database);
        // The file itself is writable by everyone, so only the folder can stop a change.
        QVERIFY(QFile::setPermissions(m_ini.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                        QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                                        QFileDevice::ReadOther | QFileDevice::WriteOther));
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
        // Restores the folder's write bit whatever the outcome, so init can empty it for the next
        // test.
        auto restore = qScopeGuard([&] { ::chmod(QFile::encodeName(folder).constData(), 0755); });
        // Before the switch to an ordinary user, reads work and leave no lock file in the folder.
        QCOMPARE(ReadIni(m_ini, "所有角色", "角色1"), QString("小岳"));
        QCOMPARE(ReadIni(m_ini, "所有角色", "角色9"), QString());
        QCOMPARE(entries(folder), QStringList({"KVTdata.dat"}));

        const OrdinaryUser user;
        if (!user.active())
            QSKIP("Running as root without leave to act as an ordinary user: permission bits stop nothing");
        // The empty-value clean-up cannot be stored here. The read still returns empty without
        // failing.
        QCOMPARE(ReadIni(m_ini, "小岳", "推荐职业"), QString());
        const IniResult written = WriteIni(m_ini, "小岳", "性别", "女");
        QVERIFY(!written);
        QCOMPARE(written.failure(), IniFailure::FolderNotWritable);
        const IniResult deleted = DeleteIniSection(m_ini, "小岳");
        QVERIFY(!deleted);
        QCOMPARE(deleted.failure(), IniFailure::FolderNotWritable);
        QCOMPARE(contents(m_ini.path()), Database);
        QCOMPARE(entries(folder), QStringList({"KVTdata.dat"}));
    }

    // Another program keeps the lock: a change waits and is refused, saying
    // so; a read does not wait, and leaves its clean-up for a later read.
    void anotherProgramHoldsTheLock()
    {
        put(m_path, Database);
        LockHolder holder(m_path);
        QVERIFY(holder.holding());
        // LockWaitClock counts the pauses a call makes while waiting for the lock, which lets the
        // test tell waiting apart from not waiting.
        LockWaitClock clock;

        // Reads take no pause while the lock is held. The empty value's removal is skipped, so the
        // file stays byte-equal.
        QCOMPARE(ReadIni(m_ini, "小岳", "推荐职业"), QString());
        QCOMPARE(ReadIni(m_ini, "小岳", "职业"), QString("C"));
        QCOMPARE(clock.pauses(), 0);
        QCOMPARE(contents(m_path), Database);

        // Each change waits, shown by the pauses, then fails with InUse. The file is left
        // unchanged.
        const IniResult written = WriteIni(m_ini, "小岳", "性别", "女");
        QVERIFY(!written);
        QCOMPARE(written.failure(), IniFailure::InUse);
        QVERIFY(clock.pauses() > 0);
        const IniResult keyDeleted = DeleteIniKey(m_ini, "小岳", "性别");
        QVERIFY(!keyDeleted);
        QCOMPARE(keyDeleted.failure(), IniFailure::InUse);
        const IniResult sectionDeleted = DeleteIniSection(m_ini, "小岳");
        QVERIFY(!sectionDeleted);
        QCOMPARE(sectionDeleted.failure(), IniFailure::InUse);
        QCOMPARE(contents(m_path), Database);

        holder.release();
        // Once the lock is free, a read of the same empty value removes the line it left earlier.
        QCOMPARE(ReadIni(m_ini, "小岳", "推荐职业"), QString());
        QVERIFY(!contents(m_path).contains(G("推荐职业")));
        const IniResult writtenNow = WriteIni(m_ini, "小岳", "性别", "女");
        QVERIFY(writtenNow);
        QCOMPARE(writtenNow.failure(), IniFailure::None);
    }

    void pathInChinese()
    {
        QVERIFY(QDir(m_dir.path()).mkdir("砚澄 KVT2012"));
        // The folder name holds Chinese characters and a blank. Both the write and the read must
        // reach the same file.
        m_ini = IniFile(m_dir.filePath("砚澄 KVT2012") + "/KVTconfig.ini");
        QVERIFY(WriteIni(m_ini, "wzu", "exp", "12"));
        QCOMPARE(contents(m_ini.path()), G("[wzu]\r\nexp=12\r\n"));
        QCOMPARE(ReadIni(m_ini, "wzu", "exp"), QString("12"));
    }

    void utf8FileWithBomStaysUtf8()
    {
        const QByteArray bom = "\xEF\xBB\xBF";
        // A file starting with the UTF-8 byte order mark is read as UTF-8. It is written back in
        // UTF-8 with the mark kept, not converted to GBK.
        put(m_path, bom + "[小岳]\r\n性别=男\r\n");
        QCOMPARE(ReadIni(m_ini, "小岳", "性别"), QString("男"));
        QVERIFY(WriteIni(m_ini, "小岳", "职业", "C"));
        QCOMPARE(contents(m_path), bom + "[小岳]\r\n性别=男\r\n职业=C\r\n");
    }

    void gbkHelpers()
    {
        QVERIFY(TextRules::gbkCanHold(QStringLiteral("霄溟砚澄……【】㈠")));
        QVERIFY(!TextRules::gbkCanHold(QStringLiteral("😀")));
        QCOMPARE(ToGbk("乚"), std::optional<QByteArray>(QByteArray("\x81\x5D")));
        // ToGbk returns an empty optional for text GBK cannot hold. FromGbk turns a byte it cannot
        // decode into U+FFFD.
        QCOMPARE(ToGbk("한"), std::optional<QByteArray>());
        QCOMPARE(FromGbk(QByteArray("\x81\x41\x81\x61\xFF")), QString("丄乤") + QChar(0xFFFD));
    }
};

// QTEST_APPLESS_MAIN is used because the test needs no application object.
QTEST_APPLESS_MAIN(TestIni)
#include "tst_ini.moc"
