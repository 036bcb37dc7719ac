// The class list of the message line (app/ClassListReader.h and the list's
// text, app/core/MessageTexts.h) from a database of arbitrary bytes. What
// must hold: the members are the values of keys 1 to 20 in key order, empty
// ones left out, each as the reader gives it; the text shows each of them on
// a line of its own under the heading, numbered by its key.

#include "app/ClassListReader.h"
#include "database/NumberedList.h"
#include "fuzz/support/FuzzFiles.h"

#include <cstdint>

using fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    static const char* const Positions[] = {"C", "F", "G", "PF", "SF", "SG", "PG", "可选择", ""};
    const QString position =
        in.ConsumeBool() ? QString::fromUtf8(
                               Positions[in.ConsumeIntegralInRange<std::size_t>(0, std::size(Positions) - 1)])
                         : fuzz::text(fuzz::name(in));
    const std::string bytes = in.ConsumeRemainingBytesAsString();
    const QString path = fuzz::scratchFile(QStringLiteral("KVTdata.dat"));
    fuzz::putFile(path, bytes);

    const std::vector<ClassListEntry> entries = ReadClassList(IniFile(path), position);
    std::vector<ClassListEntry> expected;
    const NumberedList members = NumberedList::classMembers(IniFile(path), position);
    for (int i = members.first(); i <= members.last(); ++i) {
        const QString value = fuzz::readAs(
            Profile::getString(bytes, fuzz::utf8(members.section()), fuzz::utf8(members.keyAt(i)), 144));
        if (!value.isEmpty())
            expected.push_back({i, value});
    }
    check(entries.size() == expected.size(), "every member with a value is listed");
    for (std::size_t i = 0; i < entries.size(); ++i)
        check(entries[i].index == expected[i].index && entries[i].value == expected[i].value,
              "members are listed in key order as the file holds them");

    const QString text = ClassListText(position, entries);
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    check(static_cast<std::size_t>(lines.size()) >= entries.size() + 1,
          "a line for each member under the heading");
    for (std::size_t i = 0; i < entries.size(); ++i)
        check(text.contains(entries[i].value), "each member is in the text");
    return 0;
}
