/*
 * Checks the numbered lists of the database file and a few record helpers by writing a GBK file
 * into a temporary directory, calling NumberedList, ReadIni/WriteIni or PositionClass on it, and
 * comparing the returned values with the file's exact bytes. The lists cover all characters, the
 * editor's character view, teams, class members, team members, and position skills and moves. The
 * tests pin which indices each list reads, where a registration lands and which calls rewrite the
 * file: scan, removeName and a read of an empty 推荐职业 all do. Tests that touch the file write it
 * first with givenFile or use a path that does not exist yet.
 */
#include "DatabaseFixture.h"

#include "common/Ini.h"
#include "database/DatabaseFormat.h"
#include "database/NumberedList.h"
#include "database/PositionClass.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace fixture;

namespace {

// Builds the team list with keys 球队0 to 球队20, which is 21 taken places;
// twentySecondTeamIsWrittenNowhere uses it as a list with no free index.
QStringList fullTeamList()
{
    QStringList lines{QStringLiteral("[所有球队]")};
    for (int i = 0; i <= 20; ++i)
        lines << QStringLiteral("球队%1=队%1").arg(i);
    return lines;
}

} // namespace

class TestListRules : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    // Every test uses this one file name inside the temporary directory, which lives as long as
    // the test object, so a test that needs content must write it first.
    QString path() const { return m_dir.filePath(QStringLiteral("KVTdata.dat")); }
    // Returns a new IniFile on each call, so no IniFile object is shared between the checks below.
    IniFile file() const { return IniFile(path()); }

    // Replaces the whole file with the lines encoded as GBK through the fixture's gbkLines, the
    // same form the byte comparisons below expect.
    void givenFile(const QStringList& lines) { writeFile(path(), gbkLines(lines)); }

private slots:
    // Runs before each test and only checks that the temporary directory exists.
    void init() { QVERIFY(m_dir.isValid()); }

    // Keys are read by number, so 角色3, 角色7 and 角色60 come back in index order even though 60 comes
    // first in the file. 角色61 is past the range, and neither 角色 with no number nor 角色03 with a
    // leading zero is taken as an index.
    void scanSkipsGapsAndKeepsIndexOrder()
    {
        givenFile({QStringLiteral("[所有角色]"), QStringLiteral("角色60=末"), QStringLiteral("角色3=甲"),
                   QStringLiteral("角色61=越界"), QStringLiteral("角色=无号"),
                   QStringLiteral("角色03=前导零"), QStringLiteral("角色7=乙")});

        QCOMPARE(NumberedList::allCharacters(file()).scan(),
                 (QStringList{QStringLiteral("甲"), QStringLiteral("乙"), QStringLiteral("末")}));
        // The editing view stops below 60, so 末 is missing there.
        QCOMPARE(NumberedList::allCharactersForEditing(file()).scan(),
                 (QStringList{QStringLiteral("甲"), QStringLiteral("乙")}));
    }

    // The class list numbers each member by its key, so a gap stays a gap.
    void entriesKeepTheIndexOfTheirKey()
    {
        // 角色0 and 角色21 lie outside the class range and 角色3 is empty, so only 2, 5 and 20 remain,
        // and they keep those numbers instead of becoming 1, 2 and 3.
        givenFile({QStringLiteral("[角色SG]"), QStringLiteral("角色20=末"), QStringLiteral("角色0=零号"),
                   QStringLiteral("角色5=乙"), QStringLiteral("角色3="), QStringLiteral("角色2=甲"),
                   QStringLiteral("角色21=超额")});

        const std::vector<NumberedList::Entry> entries =
            NumberedList::classMembers(file(), QStringLiteral("SG")).entries();
        QStringList shown;
        for (const NumberedList::Entry& entry : entries)
            shown << QStringLiteral("%1:%2").arg(entry.index).arg(entry.name);
        QCOMPARE(shown,
                 (QStringList{QStringLiteral("2:甲"), QStringLiteral("5:乙"), QStringLiteral("20:末")}));
    }

    // scan does more than read: it deletes keys whose value is empty or only blanks, as the byte
    // comparison below shows.
    void scanRemovesEmptyKeys()
    {
        givenFile({QStringLiteral("[角色PF]"), QStringLiteral("角色1="), QStringLiteral("角色2=安珀"),
                   QStringLiteral("角色3=   ")});

        QCOMPARE(NumberedList::classMembers(file(), QStringLiteral("PF")).scan(),
                 QStringList{QStringLiteral("安珀")});

        QCOMPARE(readFile(path()), gbkLines({QStringLiteral("[角色PF]"), QStringLiteral("角色2=安珀")}));
    }

    // Team and class lists leave index 0 out. Here 角色6 of the team and 角色21 of the class also fall
    // outside their ranges, so both scans are empty.
    void indexZeroOfTeamAndClassIsNeverListed()
    {
        givenFile({QStringLiteral("[【无所属球队】]"), QStringLiteral("角色0=普通角色"),
                   QStringLiteral("角色6=第六"), QStringLiteral("[角色C]"), QStringLiteral("角色0=零号"),
                   QStringLiteral("角色21=超额")});

        QCOMPARE(NumberedList::teamMembers(file(), QStringLiteral("【无所属球队】")).scan(), QStringList{});
        QCOMPARE(NumberedList::classMembers(file(), QStringLiteral("C")).scan(), QStringList{});
    }

    // Indices 0 to 20 are all taken, so registerName returns Full and writes no byte, and the list
    // still scans as 21 names.
    void twentySecondTeamIsWrittenNowhere()
    {
        givenFile(fullTeamList());
        const QByteArray before = readFile(path());

        QCOMPARE(NumberedList::teams(file()).registerName(QStringLiteral("新队")),
                 NumberedList::Registration::Full);

        QCOMPARE(readFile(path()), before);
        QCOMPARE(NumberedList::teams(file()).scan().size(), 21);
    }

    void registeringAListedNameChangesNothing()
    {
        // The name later in the range wins over the earlier gap.
        givenFile({QStringLiteral("[风暴队]"), QStringLiteral("角色1=小岳"), QStringLiteral("角色4=安珀")});
        const QByteArray before = readFile(path());

        // 安珀 sits at 4, after the gap at 2 and 3. registerName finds it and returns AlreadyListed
        // instead of putting a second copy in the gap, and the file stays byte for byte as it was.
        QCOMPARE(
            NumberedList::teamMembers(file(), QStringLiteral("风暴队")).registerName(QStringLiteral("安珀")),
            NumberedList::Registration::AlreadyListed);

        QCOMPARE(readFile(path()), before);
    }

    void registrationMatchesNamesExactly()
    {
        // Unlike section names, listed names compare case and all.
        givenFile({QStringLiteral("[C]"), QStringLiteral("技能1=Dunk")});

        // Dunk at 技能1 does not match dunk, so dunk is added at the next free index, 技能2, at the
        // end of the section.
        QCOMPARE(
            NumberedList::positionSkills(file(), QStringLiteral("C")).registerName(QStringLiteral("dunk")),
            NumberedList::Registration::Added);

        QCOMPARE(readFile(path()), gbkLines({QStringLiteral("[C]"), QStringLiteral("技能1=Dunk"),
                                             QStringLiteral("技能2=dunk")}));
    }

    void removedIndexIsRefilledBeforeTheEnd()
    {
        // Unlike the team and class lists, the all-characters list counts index 0 (普通角色). The copy
        // of 罗德维克 under [角色SF] belongs to a different list, so it stays.
        givenFile({QStringLiteral("[所有角色]"), QStringLiteral("角色0=普通角色"),
                   QStringLiteral("角色1=小岳"), QStringLiteral("角色2=安珀"),
                   QStringLiteral("角色3=罗德维克"), QStringLiteral("角色4=维拉"), QStringLiteral("[角色SF]"),
                   QStringLiteral("角色1=罗德维克")});
        const NumberedList all = NumberedList::allCharactersForEditing(file());

        // 1 is the number of entries removed from this list only.
        QCOMPARE(all.removeName(QStringLiteral("罗德维克")), 1);
        QCOMPARE(all.scan(), (QStringList{QStringLiteral("普通角色"), QStringLiteral("小岳"),
                                          QStringLiteral("安珀"), QStringLiteral("维拉")}));
        QCOMPARE(all.registerName(QStringLiteral("琳妮")), NumberedList::Registration::Added);

        // The freed index 3 is reused before 5, the place past the end, but its line is written
        // after 角色4.
        QCOMPARE(all.indexOf(QStringLiteral("琳妮")), 3);
        // Nothing renumbered; the new key is appended at the end of its section.
        QCOMPARE(readFile(path()), gbkLines({QStringLiteral("[所有角色]"), QStringLiteral("角色0=普通角色"),
                                             QStringLiteral("角色1=小岳"), QStringLiteral("角色2=安珀"),
                                             QStringLiteral("角色4=维拉"), QStringLiteral("角色3=琳妮"),
                                             QStringLiteral("[角色SF]"), QStringLiteral("角色1=罗德维克")}));
    }

    void removalTakesEveryCopy()
    {
        // 球队6 has a trailing blank and is still counted, so removeName takes 3 entries and leaves
        // only 球队0.
        givenFile({QStringLiteral("[所有球队]"), QStringLiteral("球队0=【无所属球队】"),
                   QStringLiteral("球队2=风暴队"), QStringLiteral("球队5=风暴队"),
                   QStringLiteral("球队6=风暴队 ")});

        QCOMPARE(NumberedList::teams(file()).removeName(QStringLiteral("风暴队")), 3);

        QCOMPARE(readFile(path()),
                 gbkLines({QStringLiteral("[所有球队]"), QStringLiteral("球队0=【无所属球队】")}));
    }

    // The editor's view does not see 角色55. It reports -1 for 小岳, and registerName adds a second
    // copy below 55, since the full scan lists it before the 55 entry. removeName in the same view
    // then deletes only the copy it can see, so the file is back to its first bytes.
    void nameBeyondTheEditorsRange()
    {
        givenFile(
            {QStringLiteral("[所有角色]"), QStringLiteral("角色0=普通角色"), QStringLiteral("角色55=小岳")});
        const NumberedList editing = NumberedList::allCharactersForEditing(file());

        QCOMPARE(NumberedList::allCharacters(file()).scan(),
                 (QStringList{QStringLiteral("普通角色"), QStringLiteral("小岳")}));
        QCOMPARE(editing.indexOf(QStringLiteral("小岳")), -1);
        QCOMPARE(editing.registerName(QStringLiteral("小岳")), NumberedList::Registration::Added);
        QCOMPARE(NumberedList::allCharacters(file()).scan(),
                 (QStringList{QStringLiteral("普通角色"), QStringLiteral("小岳"), QStringLiteral("小岳")}));

        QCOMPARE(editing.removeName(QStringLiteral("小岳")), 1);

        QCOMPARE(readFile(path()), gbkLines({QStringLiteral("[所有角色]"), QStringLiteral("角色0=普通角色"),
                                             QStringLiteral("角色55=小岳")}));
    }

    // A position list holds 技能1 to 技能35. 技能0 and 技能36 are not listed, so 35 names fill it, and the
    // next name is turned away with Full while the file stays unchanged.
    void fullRangeOfAPositionList()
    {
        QStringList lines{QStringLiteral("[SG]"), QStringLiteral("技能0=零")};
        for (int i = 1; i <= 35; ++i)
            lines << QStringLiteral("技能%1=技%1").arg(i);
        lines << QStringLiteral("技能36=越界") << QStringLiteral("花式动作35=后撤步");
        givenFile(lines);
        const QByteArray before = readFile(path());

        const NumberedList skills =
            NumberedList::positionList(file(), QStringLiteral("SG"), QStringLiteral("技能"));
        QCOMPARE(skills.scan().size(), 35);
        QCOMPARE(skills.scan().constLast(), QStringLiteral("技35"));
        QCOMPARE(skills.registerName(QStringLiteral("新技能")), NumberedList::Registration::Full);
        QCOMPARE(readFile(path()), before);

        // positionMoves reads the 花式动作 keys of the same section. Only 35 is taken there, so 背后运球
        // goes to the lowest free index, 1.
        const NumberedList moves = NumberedList::positionMoves(file(), QStringLiteral("SG"));
        QCOMPARE(moves.scan(), QStringList{QStringLiteral("后撤步")});
        QCOMPARE(moves.registerName(QStringLiteral("背后运球")), NumberedList::Registration::Added);
        QCOMPARE(moves.indexOf(QStringLiteral("背后运球")), 1);
    }

    // A list works on its own file, whatever other file its caller holds,
    // and leaves that one as it was.
    void listUsesItsOwnFile()
    {
        givenFile({QStringLiteral("[所有球队]"), QStringLiteral("球队0=【无所属球队】")});
        const QString other = m_dir.filePath(QStringLiteral("KVTconfig.ini"));
        QFile::remove(other);
        // held points at another path and is never passed to the list calls. It must keep its
        // path, and no file may appear at that path.
        const IniFile held(other);

        // 球队0 is taken, so 风暴队 gets 球队1. The removal that follows shows that removeName reaches
        // index 0 of the team list.
        QCOMPARE(NumberedList::teams(file()).registerName(QStringLiteral("风暴队")),
                 NumberedList::Registration::Added);
        QCOMPARE(NumberedList::teams(file()).removeName(QStringLiteral("【无所属球队】")), 1);

        QCOMPARE(readFile(path()), gbkLines({QStringLiteral("[所有球队]"), QStringLiteral("球队1=风暴队")}));
        QCOMPARE(held.path(), other);
        QVERIFY(!QFile::exists(other));
    }

    void registrationIntoAMissingFileCreatesIt()
    {
        const QString newFile = m_dir.filePath(QStringLiteral("new.dat"));
        QFile::remove(newFile);

        // Class lists start at 1, so the first name in a file that does not exist becomes 角色1
        // under a new [角色PG] section, and the file is created.
        QCOMPARE(NumberedList::classMembers(IniFile(newFile), QStringLiteral("PG"))
                     .registerName(QStringLiteral("琳妮")),
                 NumberedList::Registration::Added);

        QCOMPARE(readFile(newFile), gbkLines({QStringLiteral("[角色PG]"), QStringLiteral("角色1=琳妮")}));
    }

    void emptyRecommendedPositionIsGoneAfterTheFirstRead()
    {
        // A centre saved by the editor: its empty 推荐职业 and 链接 are written empty.
        givenFile({QStringLiteral("[所有角色]"), QStringLiteral("角色0=普通角色")});
        const QStringList keys{QStringLiteral("性别"), QStringLiteral("职业"), QStringLiteral("推荐职业"),
                               QStringLiteral("身高"), QStringLiteral("球队"), QStringLiteral("链接")};
        const QStringList values{QStringLiteral("男"),     QStringLiteral("C"),      QString(),
                                 QStringLiteral("218 cm"), QStringLiteral("风暴队"), QString()};
        // WriteIni adds [小岳] after the existing content and writes every key, the empty ones as
        // key= ending in CRLF, as the next check shows.
        for (int i = 0; i < keys.size(); ++i)
            QVERIFY(WriteIni(file(), QStringLiteral("小岳"), keys[i], values[i]));
        QVERIFY(readFile(path()).contains(gbk(QStringLiteral("推荐职业=\r\n"))));

        // The read returns an empty string and also deletes the empty 推荐职业 key. 链接, also written
        // empty, is not removed by this read.
        QCOMPARE(ReadIni(file(), QStringLiteral("小岳"), QStringLiteral("推荐职业")), QString());

        QCOMPARE(readFile(path()), gbkLines({QStringLiteral("[所有角色]"), QStringLiteral("角色0=普通角色"),
                                             QStringLiteral("[小岳]"), QStringLiteral("性别=男"),
                                             QStringLiteral("职业=C"), QStringLiteral("身高=218 cm"),
                                             QStringLiteral("球队=风暴队"), QStringLiteral("链接=")}));
        // Reading the now missing key again still gives an empty string, and class C with an empty
        // recommendation maps to C.
        QCOMPARE(ReadIni(file(), QStringLiteral("小岳"), QStringLiteral("推荐职业")), QString());
        QCOMPARE(PositionClass::of(ReadIni(file(), QStringLiteral("小岳"), QStringLiteral("职业")),
                                   ReadIni(file(), QStringLiteral("小岳"), QStringLiteral("推荐职业"))),
                 QStringLiteral("C"));
    }

    void skillSectionMergesWithACharacterOfThatName()
    {
        // The kinds of section share one name space, and both use the key 职业:
        // the skill's position requirement overwrites the character's class.
        givenFile({QStringLiteral("[双子]"), QStringLiteral("性别=女"), QStringLiteral("职业=G"),
                   QStringLiteral("推荐职业=PG"), QStringLiteral("跑动=45")});

        const QStringList keys{QStringLiteral("必备指数"), QStringLiteral("类型"), QStringLiteral("职业"),
                               QStringLiteral("等级"),     QStringLiteral("价格"), QStringLiteral("触发条件"),
                               QStringLiteral("其他说明")};
        const QStringList values{QStringLiteral("★★★☆☆"), QStringLiteral("技能"),    QStringLiteral("PG/SG"),
                                 QStringLiteral("10级"),  QStringLiteral("5000 SP"), QStringLiteral("持球时"),
                                 QStringLiteral("无")};
        for (int i = 0; i < keys.size(); ++i)
            QVERIFY(WriteIni(file(), QStringLiteral("双子"), keys[i], values[i]));

        // 职业 is overwritten in its own line, the new keys are appended after 跑动 in the order they
        // were written, and 性别 stays as it was.
        QCOMPARE(readFile(path()),
                 gbkLines({QStringLiteral("[双子]"), QStringLiteral("性别=女"), QStringLiteral("职业=PG/SG"),
                           QStringLiteral("推荐职业=PG"), QStringLiteral("跑动=45"),
                           QStringLiteral("必备指数=★★★☆☆"), QStringLiteral("类型=技能"),
                           QStringLiteral("等级=10级"), QStringLiteral("价格=5000 SP"),
                           QStringLiteral("触发条件=持球时"), QStringLiteral("其他说明=无")}));
        QCOMPARE(ReadIni(file(), QStringLiteral("双子"), QStringLiteral("性别")), QStringLiteral("女"));
    }

    // In every row sectionOf puts 角色 in front of what of() returns. Class C gives C whatever is
    // recommended. Any other class shown here, including lower-case c and 可选择, takes the
    // recommended position, so c with PF gives 角色PF.
    void positionClassOfARecord_data()
    {
        QTest::addColumn<QString>("characterClass");
        QTest::addColumn<QString>("recommended");
        QTest::addColumn<QString>("section");
        QTest::newRow("centre") << "C"
                                << ""
                                << "角色C";
        QTest::newRow("centre ignores a stale recommendation") << "C"
                                                               << "PF"
                                                               << "角色C";
        QTest::newRow("forward") << "F"
                                 << "SF"
                                 << "角色SF";
        QTest::newRow("guard") << "G"
                               << "PG"
                               << "角色PG";
        QTest::newRow("any class recommended as centre") << "可选择"
                                                         << "C"
                                                         << "角色C";
        QTest::newRow("lower-case class is not a centre") << "c"
                                                          << "PF"
                                                          << "角色PF";
    }

    void positionClassOfARecord()
    {
        QFETCH(QString, characterClass);
        QFETCH(QString, recommended);
        QFETCH(QString, section);
        QCOMPARE(PositionClass::sectionOf(PositionClass::of(characterClass, recommended)), section);
    }

    void characterOfAnyGenderHasNoClass()
    {
        // 可选择 is not a registered value, while 男 and 女 are.
        QVERIFY(!PositionClass::isRegistered(QStringLiteral("可选择")));
        QVERIFY(PositionClass::isRegistered(QStringLiteral("男")));
        QVERIFY(PositionClass::isRegistered(QStringLiteral("女")));
    }
};

QTEST_MAIN(TestListRules)
#include "tst_listrules.moc"
