// What a section of the database holds and the removals that go by it
// (database/SectionKinds.h), in a file of arbitrary bytes. What must hold:
// - each kind is there exactly when one of its keys reads a value (a record
//   also when the class is all that is left of it);
// - a removal of one kind changes no key of the kinds it leaves, nor any
//   other section, and reports a removal only where there was one to make.

#include "database/DatabaseFormat.h"
#include "database/SectionKinds.h"
#include "fuzz/support/FuzzFiles.h"

#include <QStringList>
#include <cstdint>

using fuzz::check;
using namespace DatabaseFormat;

namespace {

const QStringList RecordKeys = QStringList{GenderKey, RecommendedPositionKey, HeightKey, TeamKey} +
                               AbilityKeys + QStringList{LinkKey, SpecialKey};
const QStringList DetailKeys{MustHaveKey,   KindKey,         SkillLevelKey,
                             SkillPriceKey, SkillTriggerKey, SkillNotesKey};
const QStringList MemberKeys{"角色0", "角色1", "角色2", "角色3", "角色4", "角色5"};

// What the keys read on these bytes, in order.
QStringList read(const std::string& bytes, const QString& section, const QStringList& keys)
{
    QStringList values;
    for (const QString& key : keys)
        values << fuzz::readAs(Profile::getString(bytes, fuzz::utf8(section), fuzz::utf8(key), 144));
    return values;
}

bool anyValue(const QStringList& values)
{
    for (const QString& v : values)
        if (!v.isEmpty())
            return true;
    return false;
}

} // namespace

// Every name read before reads the same after; an empty one may read a later
// copy of its key once the empty copy is removed (the first copy counts).
bool namesKept(const QStringList& before, const QStringList& after)
{
    for (int i = 0; i < before.size(); ++i)
        if (!before.at(i).isEmpty() && after.at(i) != before.at(i))
            return false;
    return true;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    static const char* const Sections[] = {"小岳", "风暴队", "灌篮", "C", "所有角色", "x\xF4\x8F\xBB\xBF"};
    const QString section =
        in.ConsumeBool()
            ? QString::fromUtf8(Sections[in.ConsumeIntegralInRange<std::size_t>(0, std::size(Sections) - 1)])
            : fuzz::text(fuzz::name(in));
    const QString other = fuzz::text(fuzz::name(in));
    const QString otherKey = fuzz::text(fuzz::name(in));
    const int operation = in.ConsumeIntegralInRange(0, 2);
    const std::string before = in.ConsumeRemainingBytesAsString();
    const QString path = fuzz::scratchFile(QStringLiteral("KVTdata.dat"));

    const QStringList record = read(before, section, RecordKeys);
    const QStringList details = read(before, section, DetailKeys);
    const QStringList members = read(before, section, MemberKeys);
    const QString characterClass = read(before, section, {ClassKey}).front();
    const Profile::Value outside = Profile::getString(before, fuzz::utf8(other), fuzz::utf8(otherKey), 144);

    // Each call on the file as it was: the reads of one remove empty keys.
    fuzz::putFile(path, before);
    check(SectionKinds::holdsSkillDetails(IniFile(path), section) == anyValue(details),
          "skill details are there when a detail key has a value");
    fuzz::putFile(path, before);
    const SectionKinds::Content content = SectionKinds::of(IniFile(path), section);
    check(content.skillDetails == anyValue(details), "skill details are there when a detail key has a value");
    check(content.teamMembers == anyValue(members), "team members are there when a member key has a value");
    check(content.characterRecord == (anyValue(record) || (!anyValue(details) && !characterClass.isEmpty())),
          "a record is there when a record key has a value, or its class alone is left");
    if (operation == 0)
        return 0;

    fuzz::putFile(path, before);
    const bool character = operation == 1;
    const bool done = character ? SectionKinds::removeCharacterRecord(IniFile(path), section)
                                : SectionKinds::removeSkillDetails(IniFile(path), section);
    const std::string after = fuzz::fileBytes(path).value_or(std::string());
    const bool present = character ? content.characterRecord : content.skillDetails;
    if (!present) {
        check(done == !character,
              "with nothing to remove, a record is reported not removed, details removed");
        check(namesKept(record, read(after, section, RecordKeys)) &&
                  namesKept(details, read(after, section, DetailKeys)) &&
                  namesKept(members, read(after, section, MemberKeys)),
              "with nothing to remove, nothing is removed");
    }
    if (character && done)
        check(after != before, "a record reported removed was removed");

    // What the removal leaves. A section it deletes whole held nothing else.
    const bool wholeSection = character ? !content.skillDetails && !content.teamMembers
                                        : !content.characterRecord && !content.teamMembers;
    if (present && !wholeSection) {
        check(namesKept(members, read(after, section, MemberKeys)), "team members stay");
        if (character)
            check(namesKept(details, read(after, section, DetailKeys)),
                  "skill details stay beside a removed record");
        else
            check(namesKept(record, read(after, section, RecordKeys)),
                  "a record stays beside removed details");
    }
    if (!Profile::sameName(fuzz::utf8(other), fuzz::utf8(section))) {
        const Profile::Value now = Profile::getString(after, fuzz::utf8(other), fuzz::utf8(otherKey), 144);
        check(now.found == outside.found && now.text == outside.text, "other sections stay as they were");
    }
    return 0;
}
