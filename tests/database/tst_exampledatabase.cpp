/*
 * Checks the example database that is shipped in KVT_EXAMPLES_DIR: its bytes and encoding, the
 * template entries it keeps, full and consistent character records, team and class lists that
 * agree with those records, per-position skill and move lists, and that the portrait images load.
 * initTestCase reads the shipped bytes once. init then writes them to a temporary copy before each
 * test, because reading keys can rewrite the file. Every test reads through file(), which returns
 * that copy, and readingLeavesTheFileAsItWas compares the copy with the original bytes.
 */
#include "DatabaseFixture.h"

#include "common/Ini.h"
#include "database/DatabaseFormat.h"
#include "database/NumberedList.h"
#include "database/PositionClass.h"

#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace fixture;
using namespace DatabaseFormat;

// The example database shipped for a first start, read as both programs read it.
class TestExampleDatabase : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // The shipped file's bytes, read once and written back to the copy before every test.
    QByteArray m_original;

    // KVT_EXAMPLES_DIR must expand to a string literal, because it is placed inside
    // QStringLiteral.
    static QString examples() { return QStringLiteral(KVT_EXAMPLES_DIR); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_original = readFile(examples() + QStringLiteral("/KVTdata.dat"));
        // Stops the run here if the shipped file reads as empty, before any test works on a blank
        // copy.
        QVERIFY(!m_original.isEmpty());
    }

    // Reads may remove empty keys, so every test works on a fresh copy.
    IniFile file() const { return IniFile(m_dir.filePath(QStringLiteral("KVTdata.dat"))); }

    // The test's own reads go to the copy; the lists are given it.
    void init() { writeFile(file().path(), m_original); }

    void isGbkWithCrLf()
    {
        bool ok = false;
        // ok is set false when the bytes do not decode as GBK.
        const QString text = fromGbk(m_original, &ok);
        QVERIFY(ok);
        // These three bytes are the UTF-8 byte order mark, which must not be present.
        QVERIFY(!m_original.startsWith("\xEF\xBB\xBF"));
        QVERIFY(m_original.endsWith("\r\n"));
        // Equal counts of "\n" and "\r\n", and of "\r" and "\r\n", mean that every line break is
        // CRLF and there is no bare CR or LF.
        QCOMPARE(m_original.count("\n"), m_original.count("\r\n"));
        QCOMPARE(m_original.count("\r"), m_original.count("\r\n"));
        QVERIFY(text.startsWith(
            QStringLiteral(";此为霄溟砚澄KVT2012数据库文件\r\n原作者：墨石匠\r\n"
                           ";官方数据库下载地址：http://bbs.kvt2012.net/thread-150-1-1.html\r\n")));
        // No empty values: the first read of such a key would rewrite the file.
        QVERIFY(!text.contains(QRegularExpression(QStringLiteral("=\\s*\r\n"))));
    }

    void readingLeavesTheFileAsItWas()
    {
        // Reads every record key of every listed character. The byte comparison afterwards proves
        // that none of these reads changed the file.
        for (const QString& name : NumberedList::allCharacters(file()).scan())
            for (const QString& key : QStringList{GenderKey, ClassKey, RecommendedPositionKey, HeightKey,
                                                  TeamKey, LinkKey, SpecialKey} +
                                          AbilityKeys)
                ReadIni(file(), name, key);
        QCOMPARE(readFile(file().path()), m_original);
    }

    void templateEntriesAreKept()
    {
        QCOMPARE(ReadIni(file(), TeamListSection, QStringLiteral("球队0")), NoTeam);
        QCOMPARE(ReadIni(file(), CharacterListSection, QStringLiteral("角色0")), OrdinaryCharacter);
        QCOMPARE(ReadIni(file(), NoTeam, QStringLiteral("角色0")), OrdinaryCharacter);
        const QStringList samples{QStringLiteral("小岳"), QStringLiteral("安珀"), QStringLiteral("罗德维克"),
                                  QStringLiteral("维拉"), QStringLiteral("琳妮")};
        // The samples are in the order of Positions, so index i pairs each position's class
        // section with its expected member under index 1.
        for (int i = 0; i < Positions.size(); ++i)
            QCOMPARE(ReadIni(file(), PositionClass::sectionOf(Positions[i]), QStringLiteral("角色1")),
                     samples[i]);
        QVERIFY(!ReadIni(file(), InfoSection, InfoDateKey).isEmpty());
        QVERIFY(!ReadIni(file(), InfoSection, InfoEditorKey).isEmpty());
        QVERIFY(!ReadIni(file(), InfoSection, InfoChangeKey).isEmpty());
    }

    void everyListedCharacterHasAWholeRecord()
    {
        QStringList characters = NumberedList::allCharacters(file()).scan();
        // removeDuplicates returns how many entries it removed, so 0 means every listed name is
        // unique.
        QVERIFY(characters.size() >= 8);
        QCOMPARE(characters.removeDuplicates(), 0);
        // Each ability must be exactly two digits: "07" passes, while "7" or "100" fails.
        const QRegularExpression twoDigits(QStringLiteral("^[0-9]{2}$"));
        for (const QString& name : characters) {
            for (const QString& key : AbilityKeys) {
                const QString value = ReadIni(file(), name, key);
                QVERIFY2(twoDigits.match(value).hasMatch(),
                         qPrintable(name + QLatin1Char(' ') + key + '=' + value));
            }
            const QString gender = ReadIni(file(), name, GenderKey);
            const QString characterClass = ReadIni(file(), name, ClassKey);
            const QString recommended = ReadIni(file(), name, RecommendedPositionKey);
            QVERIFY2((QStringList{Male, Female, Selectable}.contains(gender)), qPrintable(name));
            QVERIFY2(
                (QStringList{CenterClass, ForwardClass, GuardClass, Selectable}.contains(characterClass)),
                qPrintable(name));
            // Centers and characters of selectable gender must have an empty recommended position.
            // Forwards may have PF or SF, guards SG or PG, and a selectable class may have any
            // position. For example, a forward recommended as PG fails.
            QStringList allowed;
            if (characterClass == CenterClass || gender == Selectable)
                allowed = QStringList{QString()};
            else if (characterClass == ForwardClass)
                allowed = QStringList{QStringLiteral("PF"), QStringLiteral("SF")};
            else if (characterClass == GuardClass)
                allowed = QStringList{QStringLiteral("SG"), QStringLiteral("PG")};
            else
                allowed = Positions;
            QVERIFY2(allowed.contains(recommended), qPrintable(name + QLatin1Char(' ') + recommended));
            QVERIFY2(!ReadIni(file(), name, HeightKey).isEmpty(), qPrintable(name));
            const QString special = ReadIni(file(), name, SpecialKey);
            QVERIFY2(special.isEmpty() || special == SpecialValue, qPrintable(name));
        }
    }

    void ordinaryCharacterIsOfAnyKind()
    {
        QVERIFY(NumberedList::allCharacters(file()).contains(OrdinaryCharacter));
        QCOMPARE(ReadIni(file(), OrdinaryCharacter, GenderKey), Selectable);
        QCOMPARE(ReadIni(file(), OrdinaryCharacter, ClassKey), Selectable);
        QCOMPARE(ReadIni(file(), OrdinaryCharacter, TeamKey), NoTeam);
    }

    void showsTheSpecialCases()
    {
        int settable = 0;
        int special = 0;
        for (const QString& name : NumberedList::allCharacters(file()).scan()) {
            // The bool results are added as 0 or 1.
            settable += ReadIni(file(), name, HeightKey) == SettableHeight;
            special += ReadIni(file(), name, SpecialKey) == SpecialValue;
        }
        // At least two characters must use the settable height, and exactly one must carry the
        // special value.
        QVERIFY(settable >= 2);
        QCOMPARE(special, 1);
    }

    void teamsAndMembersAgree()
    {
        const QStringList characters = NumberedList::allCharacters(file()).scan();
        const QStringList teams = NumberedList::teams(file()).scan();
        QVERIFY(teams.size() >= 3);
        for (const QString& team : teams) {
            const QStringList members = NumberedList::teamMembers(file(), team).scan();
            QVERIFY2(!members.isEmpty(), qPrintable(team));
            for (const QString& member : members) {
                QVERIFY2(characters.contains(member), qPrintable(member));
                QCOMPARE(ReadIni(file(), member, TeamKey), team);
            }
        }
        for (const QString& name : characters) {
            const QString team = ReadIni(file(), name, TeamKey);
            QVERIFY2(teams.contains(team), qPrintable(name));
            QVERIFY2(NumberedList::teamMembers(file(), team).contains(name), qPrintable(name));
        }
    }

    void classListsMatchTheRecords()
    {
        const QStringList characters = NumberedList::allCharacters(file()).scan();
        QMap<QString, QStringList> expected;
        for (const QString& name : characters) {
            // Characters of unregistered gender are skipped. The rest are grouped by the class
            // section that PositionClass::of gives from their class and recommended position.
            if (!PositionClass::isRegistered(ReadIni(file(), name, GenderKey)))
                continue;
            expected[PositionClass::of(ReadIni(file(), name, ClassKey),
                                       ReadIni(file(), name, RecommendedPositionKey))]
                << name;
        }
        for (const QString& position : Positions) {
            QStringList listed = NumberedList::classMembers(file(), position).scan();
            QStringList records = expected.value(position);
            // Both lists are sorted, because the order in the file does not need to match the
            // order of the records.
            listed.sort();
            records.sort();
            QCOMPARE(listed, records);
        }
    }

    void everyPositionHasSkillsMovesAndALink()
    {
        // The pattern requires exactly five characters, each a filled or an empty star.
        const QRegularExpression stars(QStringLiteral("^[★☆]{5}$"));
        for (const QString& position : Positions) {
            QVERIFY2(ReadIni(file(), position, PositionLinkKey).startsWith(QStringLiteral("http://")),
                     qPrintable(position));
            for (const QString& kind : {SkillKind, MoveKind}) {
                const QStringList names = NumberedList::positionList(file(), position, kind).scan();
                QVERIFY2(!names.isEmpty(), qPrintable(position + QLatin1Char(' ') + kind));
                for (const QString& name : names) {
                    QVERIFY2(MustHaveIndexes.contains(ReadIni(file(), name, MustHaveKey)), qPrintable(name));
                    QCOMPARE(ReadIni(file(), name, KindKey), kind);
                    for (const QString& key :
                         {SkillPositionKey, SkillLevelKey, SkillPriceKey, SkillTriggerKey, SkillNotesKey}) {
                        const QString value = ReadIni(file(), name, key);
                        // Every skill field must be filled and at most 20 characters long.
                        QVERIFY2(!value.isEmpty() && value.size() <= 20,
                                 qPrintable(name + QLatin1Char(' ') + key));
                    }
                    // Skill names share the file's section namespace with characters, so a skill
                    // named like a character would read that character's record.
                    QVERIFY2(!NumberedList::allCharacters(file()).contains(name), qPrintable(name));
                }
            }
        }
    }

    void portraitsLoad_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("fallback") << QStringLiteral("普通角色.jpg");
        QTest::newRow("sample character") << QStringLiteral("小岳.jpg");
    }

    void portraitsLoad()
    {
        QFETCH(QString, file);
        // A null image means the file is missing or could not be decoded.
        const QImage image(examples() + QStringLiteral("/KVTimages/") + file);
        QVERIFY(!image.isNull());
        // The portrait window shows its top-left 200 x 200 pixels unscaled.
        QVERIFY(image.width() <= 200 && image.height() <= 200);
    }
};

QTEST_MAIN(TestExampleDatabase)
#include "tst_exampledatabase.moc"
