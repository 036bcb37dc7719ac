// The skill editor's changes of the database without a window: which names
// they take, what a save, a listing under another position and a delete
// leave in the file, byte for byte, and the cause of a change the file does
// not take.

#include "DatabaseFixture.h"

#include "database/SkillEdits.h"
#include "tests/support/LockHolder.h"
#include "tests/support/LockWaitClock.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>
#include <utility>

using namespace fixture;

namespace {

using Registration = NumberedList::Registration;

// The tables below are plain char literals, so each one is read as UTF-8 into a QString.
QString text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

QStringList lines(std::initializer_list<const char*> utf8)
{
    QStringList result;
    for (const char* line : utf8)
        result << text(line);
    return result;
}

// 转身 is a move of C and of PF with shared details; 背身单打 a skill of C
// alone; 双子 a skill of C whose section holds a character's record too.
// clang-format off
const QStringList Database = lines({
    "[数据信息]", "升级日期=2011/05/04", "修改者=老王", "变更内容=旧",
    "[所有球队]", "球队0=风暴队",
    "[所有角色]", "角色0=阿强", "角色55=远方",
    "[双子]", "性别=女", "推荐职业=PG", "必备指数=★☆☆☆☆", "类型=技能",
    "[C]", "技能1=背身单打", "技能3=双子", "花式动作2=转身", "链接=http://a",
    "[PF]", "花式动作1=转身",
    "[背身单打]", "必备指数=★★★☆☆", "类型=技能", "职业=C",
    "[转身]", "必备指数=★☆☆☆☆", "类型=花式动作", "职业=C/PF",
});
// clang-format on

DataInformation information()
{
    // The fields go in the order of the [数据信息] keys they replace: 升级日期, 修改者 and 变更内容.
    return {text("2012/05/20"), text("小李"), text("新增抢位")};
}

SkillDetails skill()
{
    // The fields go in the order of the keys written into a skill section: 必备指数, 类型 (the kind
    // field), 职业, 等级, 价格, 触发条件 and 其他说明.
    return {text("★★☆☆☆"),  text("技能"),     text("C/PF"), text("20级"),
            text("800 SP"), text("篮下卡位"), text("被动")};
}

// Chooses which SkillEdits call refusedChangesSayWhy makes.
enum class Edit { Save, AddToPosition, Remove };

} // namespace

// These registrations let QTest::addColumn and QFETCH carry the enum types in the data tables.
Q_DECLARE_METATYPE(Edit)
Q_DECLARE_METATYPE(IniFailure)
Q_DECLARE_METATYPE(Registration)

class TestSkillEdits : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    QString path() const { return m_dir.filePath(QStringLiteral("KVTdata.dat")); }
    // Builds a new SkillEdits on the same path for each call, so every edit starts from what is on
    // disk.
    SkillEdits edits() const { return SkillEdits(IniFile(path())); }
    void givenFile(const QStringList& content) { writeFile(path(), gbkLines(content)); }

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        // Gives write permission back before the file is rewritten, because refusedChangesSayWhy
        // leaves it read-only and the temporary directory is shared by all tests. On the first run
        // there is no file yet, and the call has nothing to change.
        QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner);
        givenFile(Database);
    }

    void acceptableName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("acceptable");
        QTest::newRow("a new name") << text("抢位") << true;
        // An existing skill is acceptable because saving it again updates its details.
        QTest::newRow("a listed skill") << text("背身单打") << true;
        QTest::newRow("a listed character") << text("阿强") << false;
        // 远方 at 角色55 is outside the editor's view but still refused, so the check covers the full
        // character range.
        QTest::newRow("a character listed beyond the editor's range") << text("远方") << false;
        QTest::newRow("a listed team") << text("风暴队") << false;
        // The [双子] section holds a character's fields, but no list names 双子, so the name is
        // accepted.
        QTest::newRow("a record no list holds") << text("双子") << true;
        // The position check folds case, so pf counts as PF.
        QTest::newRow("a position") << text("pf") << false;
        QTest::newRow("a fixed section") << text("数据信息") << false;
        QTest::newRow("a character GBK lacks") << text("抢位😀") << false;
        QTest::newRow("empty") << QString() << false;
    }
    void acceptableName()
    {
        QFETCH(QString, name);
        QFETCH(bool, acceptable);
        QCOMPARE(edits().acceptableName(name), acceptable);
    }

    void deletable_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("deletable");
        QTest::newRow("a skill") << text("转身") << true;
        // deletable is static and reads no file, so a listed character's name such as 阿强 passes.
        // The rows that fail are a position, a class list written in another case, and a name GBK
        // cannot hold.
        QTest::newRow("a character's name") << text("阿强") << true;
        QTest::newRow("a position") << text("C") << false;
        QTest::newRow("a class list") << text("角色pf") << false;
        QTest::newRow("a character GBK lacks") << text("转身😀") << false;
    }
    void deletable()
    {
        QFETCH(QString, name);
        QFETCH(bool, deletable);
        QCOMPARE(SkillEdits::deletable(name), deletable);
    }

    // The information in place, the details in a new section, the position's
    // link replaced and the name in the first gap of the position's list.
    void saveWritesDetailsLinkAndListing()
    {
        // C lists 技能1 and 技能3, so 抢位 takes the gap at 2, and that line goes at the end of [C]
        // after the replaced link. [数据信息] is changed in place, and the new [抢位] section is
        // appended at the end of the file.
        const SkillEdits::Listing saved = edits().save(text("抢位"), information(), skill(), text("C"),
                                                       text("http://bbs.kvt2012.net/thread-11-1-1.html"));

        QVERIFY(saved.change.stored());
        QCOMPARE(saved.registration, Registration::Added);
        QCOMPARE(readFile(path()), gbkLines(lines({"[数据信息]",
                                                   "升级日期=2012/05/20",
                                                   "修改者=小李",
                                                   "变更内容=新增抢位",
                                                   "[所有球队]",
                                                   "球队0=风暴队",
                                                   "[所有角色]",
                                                   "角色0=阿强",
                                                   "角色55=远方",
                                                   "[双子]",
                                                   "性别=女",
                                                   "推荐职业=PG",
                                                   "必备指数=★☆☆☆☆",
                                                   "类型=技能",
                                                   "[C]",
                                                   "技能1=背身单打",
                                                   "技能3=双子",
                                                   "花式动作2=转身",
                                                   "链接=http://bbs.kvt2012.net/thread-11-1-1.html",
                                                   "技能2=抢位",
                                                   "[PF]",
                                                   "花式动作1=转身",
                                                   "[背身单打]",
                                                   "必备指数=★★★☆☆",
                                                   "类型=技能",
                                                   "职业=C",
                                                   "[转身]",
                                                   "必备指数=★☆☆☆☆",
                                                   "类型=花式动作",
                                                   "职业=C/PF",
                                                   "[抢位]",
                                                   "必备指数=★★☆☆☆",
                                                   "类型=技能",
                                                   "职业=C/PF",
                                                   "等级=20级",
                                                   "价格=800 SP",
                                                   "触发条件=篮下卡位",
                                                   "其他说明=被动"})));
    }

    // The kind of the details picks the list: a move goes to the moves.
    void saveListsUnderTheKindsList_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("listed");
        // PF already has 花式动作1, so a move gets 2 while a skill gets 1. PF had no link, so 链接 is
        // appended first and the listing comes after it.
        QTest::newRow("a move") << text("花式动作")
                                << lines({"[PF]", "花式动作1=转身", "链接=http://b", "花式动作2=抢位",
                                          "[背身单打]"});
        QTest::newRow("a skill") << text("技能")
                                 << lines({"[PF]", "花式动作1=转身", "链接=http://b", "技能1=抢位",
                                           "[背身单打]"});
    }
    void saveListsUnderTheKindsList()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, listed);
        // Only the kind changes. It decides whether the name is listed under the 技能 keys or the
        // 花式动作 keys of the position.
        SkillDetails details = skill();
        details.kind = kind;

        const SkillEdits::Listing saved =
            edits().save(text("抢位"), information(), details, text("PF"), text("http://b"));

        QVERIFY(saved.change.stored());
        QCOMPARE(saved.registration, Registration::Added);
        QVERIFY(readFile(path()).contains(gbkLines(listed)));
    }

    // A name the position lists already: its details and the link change,
    // the list does not.
    void saveOfAListedNameUpdatesItsDetails()
    {
        SkillDetails details = skill();
        details.kind = text("花式动作");

        // 转身 is already a move of PF, so the list is untouched. Its section takes the new 必备指数,
        // keeps 类型 and 职业 in place and gains 等级 at its end.
        const SkillEdits::Listing saved =
            edits().save(text("转身"), information(), details, text("PF"), QStringLiteral("http://b"));

        QVERIFY(saved.change.stored());
        QCOMPARE(saved.registration, Registration::AlreadyListed);
        const QByteArray file = readFile(path());
        QVERIFY(file.contains(gbkLines(lines({"[PF]", "花式动作1=转身", "链接=http://b", "[背身单打]"}))));
        QVERIFY(file.contains(
            gbkLines(lines({"[转身]", "必备指数=★★☆☆☆", "类型=花式动作", "职业=C/PF", "等级=20级"}))));
    }

    // With all 35 places taken the details and the link are written, and
    // the name is listed nowhere.
    void saveIntoAFullListListsNothing()
    {
        // The section holds 技能1 to 技能35 and nothing else, which fills every place of a position
        // list.
        QStringList full = lines({"[SG]"});
        for (int i = 1; i <= 35; ++i)
            full << QStringLiteral("技能%1=技%1").arg(i);
        givenFile(full);

        const SkillEdits::Listing saved =
            edits().save(text("抢位"), information(), skill(), text("SG"), text("http://c"));

        QVERIFY(saved.change.stored());
        QCOMPARE(saved.registration, Registration::Full);
        // The link still goes into [SG]. [数据信息] did not exist, so it is created after [SG], and
        // then [抢位] follows, with no 技能 line added.
        QCOMPARE(
            readFile(path()),
            gbkLines(full + lines({"链接=http://c", "[数据信息]", "升级日期=2012/05/20", "修改者=小李",
                                   "变更内容=新增抢位", "[抢位]", "必备指数=★★☆☆☆", "类型=技能", "职业=C/PF",
                                   "等级=20级", "价格=800 SP", "触发条件=篮下卡位", "其他说明=被动"})));
    }

    void addToPosition_data()
    {
        QTest::addColumn<QString>("position");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<Registration>("registration");
        QTest::addColumn<QStringList>("expected");
        // PF has no 技能 keys yet, so 背身单打 becomes 技能1 at the end of [PF].
        QTest::newRow("a position without it")
            << text("PF") << text("技能") << Registration::Added
            << lines({"[PF]", "花式动作1=转身", "技能1=背身单打", "[背身单打]"});
        QTest::newRow("a position with it") << text("C") << text("技能") << Registration::AlreadyListed
                                            << lines({"[C]", "技能1=背身单打", "技能3=双子"});
        // C lists 背身单打 as a skill, but the moves list counts on its own. Its index 1 is free, so
        // the line goes at the end of [C], after 链接.
        QTest::newRow("a position with it as the other kind")
            << text("C") << text("花式动作") << Registration::Added
            << lines({"花式动作2=转身", "链接=http://a", "花式动作1=背身单打", "[PF]"});
        // No [SG] section exists, so one is created after the last section, [转身], starting at
        // index 1.
        QTest::newRow("a new position section") << text("SG") << text("技能") << Registration::Added
                                                << lines({"职业=C/PF", "[SG]", "技能1=背身单打"});
    }
    void addToPosition()
    {
        QFETCH(QString, position);
        QFETCH(QString, kind);
        QFETCH(Registration, registration);
        QFETCH(QStringList, expected);

        const SkillEdits::Listing added = edits().addToPosition(text("背身单打"), position, kind);

        QVERIFY(added.change.stored());
        QCOMPARE(added.registration, registration);
        QVERIFY(readFile(path()).contains(gbkLines(expected)));
    }

    // The details stay while another position lists the name, as a skill or
    // as a move, and go with its last listing.
    void detailsGoWithTheLastListing()
    {
        // PF still lists 转身 as a move, so after removing it from C the [转身] details stay. Removing
        // the PF listing then takes the whole section.
        const SkillEdits::Removal fromC = edits().remove(text("转身"), text("C"), text("花式动作"));

        QVERIFY(fromC.change.stored());
        QCOMPARE(fromC.removed, 1);
        QVERIFY(readFile(path()).contains(gbkLines(lines({"[转身]", "必备指数=★☆☆☆☆"}))));
        QVERIFY(!readFile(path()).contains(gbk(text("花式动作2=转身"))));

        const SkillEdits::Removal fromPF = edits().remove(text("转身"), text("PF"), text("花式动作"));

        QVERIFY(fromPF.change.stored());
        QCOMPARE(fromPF.removed, 1);
        QVERIFY(!readFile(path()).contains(gbk(text("[转身]"))));
    }

    void detailsStayWhileListedAsTheOtherKind()
    {
        givenFile(lines({"[C]", "技能1=转身", "[PF]", "花式动作1=转身", "[转身]", "类型=技能"}));

        // The emptied [C] header stays in the file, and the details stay because PF still lists 转身
        // as a move.
        QCOMPARE(edits().remove(text("转身"), text("C"), text("技能")).removed, 1);

        QCOMPARE(readFile(path()), gbkLines(lines({"[C]", "[PF]", "花式动作1=转身", "[转身]", "类型=技能"})));
    }

    // Only the details go: a character's record in the same section stays.
    void aRecordSharingTheSectionStays()
    {
        // Only the skill's detail keys 必备指数 and 类型 leave [双子]. 性别 and 推荐职业 stay, and [C] loses
        // only its 技能3 line.
        const SkillEdits::Removal removal = edits().remove(text("双子"), text("C"), text("技能"));

        QVERIFY(removal.change.stored());
        QCOMPARE(removal.removed, 1);
        const QByteArray file = readFile(path());
        QVERIFY(file.contains(gbkLines(
            lines({"[双子]", "性别=女", "推荐职业=PG", "[C]", "技能1=背身单打", "花式动作2=转身"}))));
    }

    // A name the position does not list as that kind: nothing goes, not even
    // details no list holds any more.
    void removeOfAnUnlistedEntryChangesNothing_data()
    {
        QTest::addColumn<QString>("position");
        QTest::addColumn<QString>("kind");
        QTest::newRow("another position") << text("PF") << text("技能");
        QTest::newRow("the other kind") << text("C") << text("花式动作");
    }
    void removeOfAnUnlistedEntryChangesNothing()
    {
        QFETCH(QString, position);
        QFETCH(QString, kind);
        // The edit still reports stored() with 0 removed, because a change that removes nothing is
        // not a failure.
        const QByteArray before = readFile(path());

        const SkillEdits::Removal removal = edits().remove(text("背身单打"), position, kind);

        QVERIFY(removal.change.stored());
        QCOMPARE(removal.removed, 0);
        QCOMPARE(readFile(path()), before);
    }

    // Each change the file does not take comes back with its cause, and the
    // file is as it was.
    void refusedChangesSayWhy_data()
    {
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<bool>("busy");
        QTest::addColumn<IniFailure>("cause");
        // Each of the three edits is run twice: once with the file locked by another holder,
        // expected to fail as InUse, and once with the file read-only, expected to fail as
        // NotWritable.
        const std::pair<const char*, Edit> edits[] = {
            {"save", Edit::Save}, {"listing", Edit::AddToPosition}, {"delete", Edit::Remove}};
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
        // The holder keeps the lock until the end of the test, so it covers the whole edit.
        std::optional<LockHolder> holder;
        if (busy) {
            holder.emplace(path());
            QVERIFY(holder->holding());
        } else {
            // Read-only for the owner. init gives write permission back before the next test.
            QVERIFY(QFile::setPermissions(path(), QFile::ReadOwner));
        }
        LockWaitClock clock;

        if (edit == Edit::Remove) {
            const SkillEdits::Removal removal = edits().remove(text("背身单打"), text("C"), text("技能"));
            QCOMPARE(removal.change.failure(), cause);
            // A refused removal reports 0 removed, not the one entry it would have taken.
            QCOMPARE(removal.removed, 0);
        } else {
            const SkillEdits::Listing listing =
                edit == Edit::Save
                    ? edits().save(text("抢位"), information(), skill(), text("C"), text("http://c"))
                    : edits().addToPosition(text("背身单打"), text("PF"), text("技能"));
            QCOMPARE(listing.change.failure(), cause);
            // Whatever the list would have done, a refused save or listing reports WriteFailed.
            QCOMPARE(listing.registration, Registration::WriteFailed);
        }
        // The file must be unchanged byte for byte, so no part of a refused edit may be written.
        QCOMPARE(readFile(path()), before);
    }
};

QTEST_MAIN(TestSkillEdits)
#include "tst_skilledits.moc"
