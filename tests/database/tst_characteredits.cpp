// The character editor's changes of the database without a window: which
// names they take, what a save, a delete and the removals from a team or a
// class leave in the file, byte for byte, and the cause of a change the file
// does not take.

#include "DatabaseFixture.h"

#include "database/CharacterEdits.h"
#include "tests/support/LockHolder.h"
#include "tests/support/LockWaitClock.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <optional>
#include <utility>

using namespace fixture;

namespace {

// The tests write their Chinese text as UTF-8 literals and convert them here in one place.
QString text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// Converts a list of UTF-8 literals into lines for givenFile and gbkLines.
QStringList lines(std::initializer_list<const char*> utf8)
{
    QStringList result;
    for (const char* line : utf8)
        result << text(line);
    return result;
}

// 阿强, a forward listed in SF, and 小岳, a centre, both of 风暴队; 背身单打, a
// skill with details.
// clang-format off
const QStringList Database = lines({
    "[数据信息]", "升级日期=2011/05/04", "修改者=老王", "变更内容=旧",
    "[所有球队]", "球队0=【无所属球队】", "球队1=风暴队",
    "[所有角色]", "角色0=阿强", "角色1=小岳",
    "[角色C]", "角色1=小岳",
    "[角色SF]", "角色1=阿强",
    "[风暴队]", "角色1=阿强", "角色3=小岳",
    "[阿强]", "性别=男", "职业=F", "推荐职业=SF", "球队=风暴队", "跑动=18",
    "[小岳]", "性别=男", "职业=C", "球队=风暴队",
    "[背身单打]", "必备指数=★★★☆☆", "类型=技能", "职业=C",
});
// clang-format on

DataInformation information()
{
    // Every save here writes this data into the 数据信息 section, replacing the file's old date,
    // editor and change note.
    return {text("2012/05/20"), text("小李"), text("新增新星")};
}

// A forward of a new team, every field filled.
CharacterRecord newForward()
{
    CharacterRecord record;
    record.gender = text("男");
    record.characterClass = text("F");
    record.recommendedPosition = text("SF");
    record.height = text("198 cm");
    record.team = text("烈焰队");
    // The twelve abilities are 10 to 21; the expected file shows them under the twelve ability
    // keys in order, from 跑动=10 to 近投=21.
    for (int i = 0; i < 12; ++i)
        record.abilities << QString::number(10 + i);
    record.link = text("http://bbs.kvt2012.net/thread-9-1-1.html");
    record.special = true;
    return record;
}

// The four changes that refusedChangesSayWhy runs through run.
enum class Edit { Save, Remove, RemoveFromTeam, RemoveFromClass };

// Each of the four changes, of something the file holds; removed counts
// for the delete only.
CharacterEdits::Removal run(const CharacterEdits& edits, Edit edit)
{
    switch (edit) {
    case Edit::Save:
        // save returns only a DatabaseChange; wrapping it leaves removed at its default, which the
        // refusal test expects to be 0.
        return {edits.save(text("新星"), information(), newForward())};
    case Edit::Remove:
        return edits.remove(text("阿强"), text("SF"));
    case Edit::RemoveFromTeam:
        return {edits.removeFromTeam(text("风暴队"), text("阿强"))};
    case Edit::RemoveFromClass:
        return {edits.removeFromClass(text("SF"), text("阿强"))};
    }
    // Reached only for a value outside the enum.
    return {};
}

} // namespace

// Lets QFETCH carry these types through the test columns.
Q_DECLARE_METATYPE(Edit)
Q_DECLARE_METATYPE(IniFailure)

class TestCharacterEdits : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    QString path() const { return m_dir.filePath(QStringLiteral("KVTdata.dat")); }
    // A new CharacterEdits is built over the same file path on each call, so the steps of a test
    // share no instance.
    CharacterEdits edits() const { return CharacterEdits(IniFile(path())); }
    // The content is written as GBK with CR LF line ends, the form the other expectations compare
    // against.
    void givenFile(const QStringList& content) { writeFile(path(), gbkLines(content)); }

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        // refusedChangesSayWhy leaves the file read-only, and without owner write permission
        // givenFile could not rewrite it for the next test. On the first test the file does not
        // exist yet, and the ignored result does no harm.
        QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner);
        givenFile(Database);
    }

    void acceptableName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("acceptable");
        // A listed character's name and a team's name are accepted for saving. A skill with
        // details, a fixed section (even in lower case), the calculator's entry, quotes,
        // characters GBK cannot hold and an empty name are refused.
        QTest::newRow("a new name") << text("新星") << true;
        QTest::newRow("a listed character") << text("阿强") << true;
        QTest::newRow("a team's name") << text("风暴队") << true;
        QTest::newRow("a skill with details") << text("背身单打") << false;
        QTest::newRow("a fixed section") << text("所有角色") << false;
        QTest::newRow("a position, in lower case") << text("pf") << false;
        QTest::newRow("the calculator's entry") << text("【查看所有角色】") << false;
        QTest::newRow("a character GBK lacks") << text("新星😀") << false;
        QTest::newRow("quoted") << text("\"新星\"") << false;
        QTest::newRow("empty") << QString() << false;
    }
    void acceptableName()
    {
        QFETCH(QString, name);
        QFETCH(bool, acceptable);
        QCOMPARE(edits().acceptableName(name), acceptable);
    }

    void acceptableTeam_data()
    {
        QTest::addColumn<QString>("team");
        QTest::addColumn<bool>("acceptable");
        QTest::newRow("a team") << text("风暴队") << true;
        QTest::newRow("a new team") << text("烈焰队") << true;
        QTest::newRow("the team of no team") << text("【无所属球队】") << true;
        // The marker that a removal from a team writes into a record is not accepted as a team,
        // and neither is any fixed list, whatever its letter case.
        QTest::newRow("the marker of a removal") << text("？请重选球队！") << false;
        QTest::newRow("the list of teams") << text("所有球队") << false;
        QTest::newRow("a class list") << text("角色c") << false;
        QTest::newRow("a character GBK lacks") << text("队😀") << false;
    }
    void acceptableTeam()
    {
        QFETCH(QString, team);
        QFETCH(bool, acceptable);
        QCOMPARE(CharacterEdits::acceptableTeam(team), acceptable);
    }

    void acceptableAbility_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("acceptable");
        // Only one or two ASCII digits pass; 100, a sign, a letter or full-width digits fail.
        QTest::newRow("one digit") << text("7") << true;
        QTest::newRow("padded") << text("07") << true;
        QTest::newRow("two digits") << text("99") << true;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("three digits") << text("100") << false;
        QTest::newRow("a letter") << text("7a") << false;
        QTest::newRow("a sign") << text("-1") << false;
        QTest::newRow("full-width digits") << text("０７") << false;
    }
    void acceptableAbility()
    {
        QFETCH(QString, value);
        QFETCH(bool, acceptable);
        QCOMPARE(CharacterEdits::acceptableAbility(value), acceptable);
    }

    void paddedAbility_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        // 0 means no value and becomes empty, and a lone digit from 1 to 9 gets a leading zero.
        // Anything else, even 00 or a non-digit, is kept as typed.
        QTest::newRow("zero is no value") << text("0") << QString();
        QTest::newRow("one digit") << text("7") << text("07");
        QTest::newRow("the lowest digit") << text("1") << text("01");
        QTest::newRow("the highest digit") << text("9") << text("09");
        QTest::newRow("padded already") << text("07") << text("07");
        QTest::newRow("double zero") << text("00") << text("00");
        QTest::newRow("two digits") << text("42") << text("42");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("a letter") << text("a") << text("a");
        QTest::newRow("a full-width digit") << text("７") << text("７");
    }
    void paddedAbility()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QCOMPARE(CharacterEdits::paddedAbility(typed), kept);
        // What the save accepts it accepts padded too.
        if (CharacterEdits::acceptableAbility(typed) && typed != text("0"))
            QVERIFY(CharacterEdits::acceptableAbility(kept));
    }

    void settledHeight_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        // An empty or 0 height is stored as 可设置; any other text, 00 included, is kept.
        QTest::newRow("zero") << text("0") << text("可设置");
        QTest::newRow("empty") << QString() << text("可设置");
        QTest::newRow("a height") << text("185") << text("185");
        QTest::newRow("a range") << text("170-173") << text("170-173");
        QTest::newRow("double zero") << text("00") << text("00");
        QTest::newRow("settable") << text("可设置") << text("可设置");
    }
    void settledHeight()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QCOMPARE(CharacterEdits::settledHeight(typed), kept);
    }

    void takesRecommendedPosition_data()
    {
        QTest::addColumn<QString>("gender");
        QTest::addColumn<QString>("characterClass");
        QTest::addColumn<bool>("takes");
        // A recommended position is taken unless the class is C or the gender is 可选择; a character
        // with no class yet still takes one.
        QTest::newRow("a forward") << text("男") << text("PF") << true;
        QTest::newRow("a guard") << text("女") << text("PG") << true;
        QTest::newRow("no class yet") << text("男") << QString() << true;
        QTest::newRow("a centre") << text("男") << text("C") << false;
        QTest::newRow("any gender") << text("可选择") << text("PF") << false;
        QTest::newRow("a centre of any gender") << text("可选择") << text("C") << false;
    }
    void takesRecommendedPosition()
    {
        QFETCH(QString, gender);
        QFETCH(QString, characterClass);
        QFETCH(bool, takes);
        QCOMPARE(CharacterEdits::takesRecommendedPosition(gender, characterClass), takes);
    }

    void checkSave_data()
    {
        using Field = CharacterEdits::SaveField;
        using Change = std::function<void(QString&, CharacterRecord&, bool&)>;
        // Each row's change alters the passing starting point of checkSave (name 新星, newForward,
        // asked true) to break one or more fields.
        QTest::addColumn<Change>("change");
        QTest::addColumn<Field>("field");
        // The index of the failing ability when the field is Field::Ability, otherwise -1.
        QTest::addColumn<int>("ability");
        QTest::newRow("every field filled")
            << Change([](QString&, CharacterRecord&, bool&) {}) << Field::Passed << -1;
        QTest::newRow("a listed character saved again")
            << Change([](QString& name, CharacterRecord&, bool&) { name = text("阿强"); }) << Field::Passed
            << -1;
        QTest::newRow("no name") << Change([](QString& name, CharacterRecord&, bool&) { name.clear(); })
                                 << Field::Name << -1;
        QTest::newRow("a skill's name")
            << Change([](QString& name, CharacterRecord&, bool&) { name = text("背身单打"); }) << Field::Name
            << -1;
        QTest::newRow("no gender") << Change([](QString&, CharacterRecord& r, bool&) { r.gender.clear(); })
                                   << Field::Gender << -1;
        QTest::newRow("no class") << Change([](QString&, CharacterRecord& r, bool&) {
            r.characterClass.clear();
        }) << Field::Class << -1;
        QTest::newRow("no recommended position, asked")
            << Change([](QString&, CharacterRecord& r, bool&) { r.recommendedPosition.clear(); })
            << Field::RecommendedPosition << -1;
        QTest::newRow("no height") << Change([](QString&, CharacterRecord& r, bool&) { r.height.clear(); })
                                   << Field::Height << -1;
        QTest::newRow("no team") << Change([](QString&, CharacterRecord& r, bool&) { r.team.clear(); })
                                 << Field::Team << -1;
        QTest::newRow("the removed marker as team")
            << Change([](QString&, CharacterRecord& r, bool&) { r.team = text("？请重选球队！"); })
            << Field::Team << -1;
        // abilities[7] is the eighth ability; the reported index is zero-based.
        QTest::newRow("the eighth ability empty")
            << Change([](QString&, CharacterRecord& r, bool&) { r.abilities[7].clear(); }) << Field::Ability
            << 7;
        // Abilities 3 and 9 are both bad, and the lower index is reported.
        QTest::newRow("the first of two bad abilities") << Change([](QString&, CharacterRecord& r, bool&) {
            r.abilities[3] = text("100");
            r.abilities[9] = text("x");
        }) << Field::Ability << 3;
        // A forward whose recommended position the editor no longer asks for
        // (its gender was any): it would be listed in no class.
        QTest::newRow("a forward without a position, not asked")
            << Change([](QString&, CharacterRecord& r, bool& asked) {
                   r.recommendedPosition.clear();
                   asked = false;
               })
            << Field::PositionClass << -1;
        // With gender 可选择, or with class C below, no position is needed, so the same empty
        // position passes.
        QTest::newRow("any gender without a position")
            << Change([](QString&, CharacterRecord& r, bool& asked) {
                   r.gender = text("可选择");
                   r.recommendedPosition.clear();
                   asked = false;
               })
            << Field::Passed << -1;
        QTest::newRow("a centre without a position") << Change([](QString&, CharacterRecord& r, bool& asked) {
            r.characterClass = text("C");
            r.recommendedPosition.clear();
            asked = false;
        }) << Field::Passed << -1;
        // The first failing field is the one named, in the editor's order.
        QTest::newRow("no gender and no team") << Change([](QString&, CharacterRecord& r, bool&) {
            r.gender.clear();
            r.team.clear();
        }) << Field::Gender << -1;
        // Height comes before the abilities in the editor's order, so the bad ability at index 0
        // is not reported and ability stays -1.
        QTest::newRow("no height and a bad ability") << Change([](QString&, CharacterRecord& r, bool&) {
            r.height.clear();
            r.abilities[0] = text("7a");
        }) << Field::Height << -1;
        // A bad name is reported first even when every other field is empty.
        QTest::newRow("a bad name and nothing else") << Change([](QString& name, CharacterRecord& r, bool&) {
            name = text("所有角色");
            r = CharacterRecord();
        }) << Field::Name << -1;
    }
    void checkSave()
    {
        QFETCH(std::function<void(QString&, CharacterRecord&, bool&)>, change);
        QFETCH(CharacterEdits::SaveField, field);
        QFETCH(int, ability);
        QString name = text("新星");
        CharacterRecord record = newForward();
        bool asked = true;
        change(name, record, asked);
        // Read before the check to prove the check leaves the file unchanged.
        const QByteArray before = readFile(path());
        const CharacterEdits::SaveCheck check = edits().checkSave(name, record, asked);
        QCOMPARE(check.field, field);
        QCOMPARE(check.ability, ability);
        // A check writes nothing.
        QCOMPARE(readFile(path()), before);
    }

    void positionClass_data()
    {
        QTest::addColumn<QString>("characterClass");
        QTest::addColumn<QString>("recommended");
        QTest::addColumn<QString>("positionClass");
        // In these rows a centre is class C with or without a position. Otherwise the recommended
        // position is the class, and a position that names no class, such as X, gives empty.
        QTest::newRow("a centre") << text("C") << QString() << text("C");
        QTest::newRow("a centre with a position") << text("C") << text("PF") << text("C");
        QTest::newRow("a forward") << text("F") << text("SF") << text("SF");
        QTest::newRow("a forward without a position") << text("F") << QString() << QString();
        QTest::newRow("any class") << text("可选择") << text("SG") << text("SG");
        QTest::newRow("no position") << text("G") << text("X") << QString();
    }
    void positionClass()
    {
        QFETCH(QString, characterClass);
        QFETCH(QString, recommended);
        QFETCH(QString, positionClass);
        QCOMPARE(CharacterEdits::positionClass(characterClass, recommended), positionClass);
    }

    void deletable_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("asListed");
        QTest::addColumn<bool>("deletable");
        // A typed name must be storable in GBK, while a name picked from the list is taken as the
        // file already holds it. A fixed section is refused either way.
        QTest::newRow("a typed name") << text("阿强") << false << true;
        QTest::newRow("a typed name the file cannot hold") << text("阿强😀") << false << false;
        QTest::newRow("a listed name the file holds so") << text("阿强😀") << true << true;
        QTest::newRow("a fixed section, typed") << text("角色SF") << false << false;
        QTest::newRow("a fixed section, listed") << text("数据信息") << true << false;
    }
    void deletable()
    {
        QFETCH(QString, name);
        QFETCH(bool, asListed);
        QFETCH(bool, deletable);
        QCOMPARE(CharacterEdits::deletable(name, asListed), deletable);
    }

    void removableFromTeam_data()
    {
        QTest::addColumn<QString>("team");
        QTest::addColumn<bool>("removable");
        // A character can be removed from a team, including 【无所属球队】, but not from a fixed section
        // or a position.
        QTest::newRow("a team") << text("风暴队") << true;
        QTest::newRow("the team of no team") << text("【无所属球队】") << true;
        QTest::newRow("a fixed section") << text("所有角色") << false;
        QTest::newRow("a position") << text("SF") << false;
    }
    void removableFromTeam()
    {
        QFETCH(QString, team);
        QFETCH(bool, removable);
        QCOMPARE(CharacterEdits::removableFromTeam(team), removable);
    }

    // The information in place, the name appended to every list it belongs
    // in, the new team's members and the record at the end, keys in order.
    void saveWritesTheRecordAndListsTheName()
    {
        // 烈焰队 is new: it is appended to 所有球队 as 球队2 and gets its own section, written just before
        // the record of 新星 at the end of the file. 新星 joins 所有角色 and 角色SF as index 2, and 阿强's
        // record is untouched.
        const DatabaseChange change = edits().save(text("新星"), information(), newForward());

        QVERIFY(change.stored());
        QCOMPARE(readFile(path()), gbkLines(lines({"[数据信息]",
                                                   "升级日期=2012/05/20",
                                                   "修改者=小李",
                                                   "变更内容=新增新星",
                                                   "[所有球队]",
                                                   "球队0=【无所属球队】",
                                                   "球队1=风暴队",
                                                   "球队2=烈焰队",
                                                   "[所有角色]",
                                                   "角色0=阿强",
                                                   "角色1=小岳",
                                                   "角色2=新星",
                                                   "[角色C]",
                                                   "角色1=小岳",
                                                   "[角色SF]",
                                                   "角色1=阿强",
                                                   "角色2=新星",
                                                   "[风暴队]",
                                                   "角色1=阿强",
                                                   "角色3=小岳",
                                                   "[阿强]",
                                                   "性别=男",
                                                   "职业=F",
                                                   "推荐职业=SF",
                                                   "球队=风暴队",
                                                   "跑动=18",
                                                   "[小岳]",
                                                   "性别=男",
                                                   "职业=C",
                                                   "球队=风暴队",
                                                   "[背身单打]",
                                                   "必备指数=★★★☆☆",
                                                   "类型=技能",
                                                   "职业=C",
                                                   "[烈焰队]",
                                                   "角色1=新星",
                                                   "[新星]",
                                                   "性别=男",
                                                   "职业=F",
                                                   "推荐职业=SF",
                                                   "身高=198 cm",
                                                   "球队=烈焰队",
                                                   "跑动=10",
                                                   "弹跳=11",
                                                   "对抗=12",
                                                   "传球=13",
                                                   "运球=14",
                                                   "篮板=15",
                                                   "盖帽=16",
                                                   "抢断=17",
                                                   "中投=18",
                                                   "三分=19",
                                                   "灌篮=20",
                                                   "近投=21",
                                                   "链接=http://bbs.kvt2012.net/thread-9-1-1.html",
                                                   "特殊=1"})));
    }

    // Saving again lists nothing twice, and a record saved as not special
    // keeps the mark it has.
    void savingAgainKeepsListsAndTheSpecialMark()
    {
        // The second save changes only special to false; identical bytes show that no list gets a
        // second entry and that 特殊=1 stays.
        QVERIFY(edits().save(text("新星"), information(), newForward()).stored());
        const QByteArray once = readFile(path());
        CharacterRecord plain = newForward();
        plain.special = false;

        QVERIFY(edits().save(text("新星"), information(), plain).stored());

        QCOMPARE(readFile(path()), once);
    }

    // A character of any gender is listed in no class, whatever its class.
    void anyGenderIsListedInNoClass()
    {
        CharacterRecord record = newForward();
        // Gender 可选择 keeps 百变 out of 角色SF, although it is a forward with position SF.
        record.gender = text("可选择");
        record.team = text("风暴队");

        QVERIFY(edits().save(text("百变"), information(), record).stored());

        const QByteArray file = readFile(path());
        QVERIFY(file.contains(gbkLines(lines({"[角色SF]", "角色1=阿强", "[风暴队]"}))));
        // 风暴队 holds indices 1 and 3, so 百变 takes the free index 2, and its line goes after the
        // existing ones.
        QVERIFY(file.contains(gbkLines(lines({"角色3=小岳", "角色2=百变", "[阿强]"}))));
        QVERIFY(file.contains(gbkLines(lines({"[百变]", "性别=可选择"}))));
    }

    // A full list is passed over; the record is written all the same.
    void fullListsLeaveTheRecordWritten()
    {
        // Fifty-one entries, 角色0 to 角色50, make 所有角色 full for this save.
        QStringList full = lines({"[所有角色]"});
        for (int i = 0; i <= 50; ++i)
            full << QStringLiteral("角色%1=角%1").arg(i);
        givenFile(full);

        QVERIFY(edits().save(text("新星"), information(), newForward()).stored());

        const QByteArray file = readFile(path());
        // The full list is left as it was, and the missing 数据信息 section is written right after it;
        // the class list entry and the record are still added.
        QVERIFY(file.startsWith(gbkLines(full) + gbk(text("[数据信息]"))));
        QVERIFY(file.contains(gbkLines(lines({"[角色SF]", "角色1=新星"}))));
        QVERIFY(file.contains(gbkLines(lines({"[新星]", "性别=男"}))));
    }

    // A forward of a registered gender without a position would be listed
    // in a section of no class: nothing is written.
    void aRecordOfNoClassIsRefused()
    {
        CharacterRecord record = newForward();
        // A forward with no position has no class list to join, so save refuses the whole change,
        // the information section included.
        record.recommendedPosition.clear();
        const QByteArray before = readFile(path());

        const DatabaseChange change = edits().save(text("新星"), information(), record);

        QCOMPARE(change.failure(), IniFailure::Refused);
        QCOMPARE(readFile(path()), before);
    }

    // From "所有角色", from the team its record names, from the class given,
    // and its record; the rest stays.
    void removeTakesTheCharacterFromEveryList()
    {
        // There are four removals: the 所有角色 line, the 风暴队 line named by the record's team, the
        // 角色SF line and the 阿强 section itself. The emptied 角色SF header stays, and so does 小岳 in
        // the team.
        const CharacterEdits::Removal removal = edits().remove(text("阿强"), text("SF"));

        QVERIFY(removal.change.stored());
        QCOMPARE(removal.removed, 4);
        QCOMPARE(readFile(path()), gbkLines(lines({"[数据信息]",   "升级日期=2011/05/04",
                                                   "修改者=老王",  "变更内容=旧",
                                                   "[所有球队]",   "球队0=【无所属球队】",
                                                   "球队1=风暴队", "[所有角色]",
                                                   "角色1=小岳",   "[角色C]",
                                                   "角色1=小岳",   "[角色SF]",
                                                   "[风暴队]",     "角色3=小岳",
                                                   "[小岳]",       "性别=男",
                                                   "职业=C",       "球队=风暴队",
                                                   "[背身单打]",   "必备指数=★★★☆☆",
                                                   "类型=技能",    "职业=C"})));
    }

    // The class to take the name out of is the one given.
    void removeUsesTheClassGiven()
    {
        // No 角色PF section lists 阿强, so only three removals happen and his 角色SF line survives.
        const CharacterEdits::Removal removal = edits().remove(text("阿强"), text("PF"));

        QVERIFY(removal.change.stored());
        QCOMPARE(removal.removed, 3);
        QVERIFY(readFile(path()).contains(gbkLines(lines({"[角色SF]", "角色1=阿强"}))));
    }

    // A team's or a skill's name is no character: nothing is removed.
    void removeOfANameThatIsNoCharacter_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("a team") << text("风暴队");
        QTest::newRow("a skill") << text("背身单打");
        QTest::newRow("unknown") << text("无名");
    }
    void removeOfANameThatIsNoCharacter()
    {
        QFETCH(QString, name);
        const QByteArray before = readFile(path());

        // An empty class is given, and the change still reports stored although the file is
        // unchanged.
        const CharacterEdits::Removal removal = edits().remove(name, QString());

        QVERIFY(removal.change.stored());
        QCOMPARE(removal.removed, 0);
        QCOMPARE(readFile(path()), before);
    }

    void removeFromTeam_data()
    {
        QTest::addColumn<QStringList>("file");
        QTest::addColumn<QStringList>("expected");
        // Every line listing the character is removed. The record's team becomes the marker only
        // when it names this team (blanks trimmed) and a line was removed; a record of another
        // team keeps its team, and a character no longer listed leaves the record untouched.
        QTest::newRow("a member of the team")
            << lines({"[风暴队]", "角色1=阿强", "角色3=小岳", "[阿强]", "球队=风暴队"})
            << lines({"[风暴队]", "角色3=小岳", "[阿强]", "球队=？请重选球队！"});
        QTest::newRow("the team with blanks around it")
            << lines({"[风暴队]", "角色1=阿强", "[阿强]", "球队= 风暴队 "})
            << lines({"[风暴队]", "[阿强]", "球队=？请重选球队！"});
        QTest::newRow("moved to another team") << lines({"[风暴队]", "角色1=阿强", "[阿强]", "球队=烈焰队"})
                                               << lines({"[风暴队]", "[阿强]", "球队=烈焰队"});
        QTest::newRow("listed twice")
            << lines({"[风暴队]", "角色1=阿强", "角色2=小岳", "角色5=阿强", "[阿强]", "球队=风暴队"})
            << lines({"[风暴队]", "角色2=小岳", "[阿强]", "球队=？请重选球队！"});
        QTest::newRow("no longer listed") << lines({"[风暴队]", "角色3=小岳", "[阿强]", "球队=风暴队"})
                                          << lines({"[风暴队]", "角色3=小岳", "[阿强]", "球队=风暴队"});
    }
    void removeFromTeam()
    {
        QFETCH(QStringList, file);
        QFETCH(QStringList, expected);
        givenFile(file);

        QVERIFY(edits().removeFromTeam(text("风暴队"), text("阿强")).stored());

        QCOMPARE(readFile(path()), gbkLines(expected));
    }

    void removeFromClassKeepsTheRecord()
    {
        // Only the class line is removed: [角色SF] is left empty and the record keeps its position
        // SF.
        QVERIFY(edits().removeFromClass(text("SF"), text("阿强")).stored());

        const QByteArray file = readFile(path());
        QVERIFY(file.contains(gbkLines(lines({"[角色SF]", "[风暴队]"}))));
        QVERIFY(file.contains(gbkLines(lines({"[阿强]", "性别=男", "职业=F", "推荐职业=SF"}))));
    }

    // Each change the file does not take comes back with its cause, and the
    // file is as it was.
    void refusedChangesSayWhy_data()
    {
        // When busy, another holder keeps the file's lock; otherwise the file is made read-only.
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<bool>("busy");
        QTest::addColumn<IniFailure>("cause");
        // Each edit gets one row per cause, eight rows in all.
        const std::pair<const char*, Edit> edits[] = {{"save", Edit::Save},
                                                      {"delete", Edit::Remove},
                                                      {"removal from a team", Edit::RemoveFromTeam},
                                                      {"removal from a class", Edit::RemoveFromClass}};
        for (const auto& [name, edit] : edits) {
            QTest::addRow("%s, the file in use", name) << edit << true << IniFailure::InUse;
            QTest::addRow("%s, the file read-only", name) << edit << false << IniFailure::NotWritable;
        }
    }
    void refusedChangesSayWhy()
    {
        QFETCH(Edit, edit);
        QFETCH(bool, busy);
        QFETCH(IniFailure, cause);
        const QByteArray before = readFile(path());
        std::optional<LockHolder> holder;
        if (busy) {
            holder.emplace(path());
            // The lock must be held before the edit runs, or the row would test nothing.
            QVERIFY(holder->holding());
        } else {
            QVERIFY(QFile::setPermissions(path(), QFile::ReadOwner));
        }
        LockWaitClock clock;

        // The starting file holds 阿强, 风暴队 and class SF, so each edit would change the file if it
        // were allowed.
        const CharacterEdits::Removal result = run(edits(), edit);

        QVERIFY(!result.change.stored());
        QCOMPARE(result.change.failure(), cause);
        // A refused delete reports no removals, and the other edits report their default of 0.
        QCOMPARE(result.removed, 0);
        // The bytes must match those read before the change, so a refused change writes nothing at
        // all.
        QCOMPARE(readFile(path()), before);
    }
};

QTEST_MAIN(TestCharacterEdits)
#include "tst_characteredits.moc"
