// The comparison grid's storage (app/compare/ComparisonStorage.h) on a
// settings file of arbitrary bytes, with grids of arbitrary texts. What must
// hold:
// - a read gives 95 texts, each what the byte layer reads under its key, at
//   most 143 GBK bytes without spaces at the ends, and removes exactly the
//   keys it found empty (the first copy of each: a later copy of the key
//   counts at the next read);
// - the grid read, written back, reads the same, but for a value in a pair
//   of quotes (which the format's reader takes off once more) and for blanks
//   other than spaces at the ends of a value (after a cut at 143 bytes, or
//   from inside quotes), which the file cannot hold (fuzz::keptOnWrite); a
//   cell the file cannot hold at all reads exactly as before;
// - a grid written reads back cell by cell: a text the file can hold as it
//   is, and where the file cannot hold a text, what the file held before;
// - a write replaces the file once at most, changes no other section, and the
//   same write again changes nothing.

#include "app/compare/ComparisonStorage.h"
#include "app/core/ComparisonGrid.h"
#include "common/SettingsFormat.h"
#include "fuzz/support/FuzzFiles.h"
#include "profile/ProfileDocument.h"
#include "profile/ProfileFile.h"

#include <QStringList>
#include <cstdint>
#include <vector>

using fuzz::check;
using namespace ComparisonGrid;

namespace {

std::string keyOf(int index)
{
    const CellPlace place = PlaceInKeyOrder(index);
    return fuzz::utf8(SettingsFormat::comparisonKey(place.row, place.column));
}

bool quoted(const QString& text)
{
    return text.size() >= 2 && (text.front() == u'"' || text.front() == u'\'') && text.back() == text.front();
}

// A text of a grid cell: what Main shows, and what a hostile file or a
// database in another encoding could put there.
QString cellText(FuzzedDataProvider& in)
{
    static const char* const Texts[] = {"",   "甲",  "SF",     "训练Ⅳ", "无VIP", "661",     "06",
                                        " 5", "甲😀", "a\r\nb", "\"q\"", "x\ty",  "S\u0327F"};
    if (in.ConsumeBool())
        return QString::fromUtf8(Texts[in.ConsumeIntegralInRange<std::size_t>(0, std::size(Texts) - 1)]);
    return fuzz::text(fuzz::value(in));
}

// What other sections read, to see that a write leaves them alone.
struct Probe {
    std::string section;
    std::string key;
    Profile::Value value;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    QStringList grid;
    for (int i = 0; i < CellCount && in.remaining_bytes() > 0; ++i)
        grid << (in.ConsumeIntegralInRange(0, 3) == 0 ? cellText(in) : QString());
    while (grid.size() < CellCount)
        grid << QString();
    std::vector<Probe> probes;
    for (int i = 0; i < 3; ++i)
        probes.push_back({fuzz::name(in), fuzz::name(in), {}});
    const std::string file = in.ConsumeRemainingBytesAsString();
    const QString path = fuzz::scratchFile(QStringLiteral("KVTconfig.ini"));
    fuzz::putFile(path, file);

    const std::string section = fuzz::utf8(SettingsFormat::ComparisonSection);
    QStringList first;
    for (int pass = 0; pass < 2; ++pass) {
        const std::string held = fuzz::fileBytes(path).value_or(std::string());
        first = ComparisonStorage::read(path);
        check(first.size() == CellCount, "a read gives every cell");
        // The references on indexed copies (a ProfileDocument gives what the
        // Profile functions give), or 95 keys would pass the file 95 times.
        const ProfileDocument heldCopy(held);
        ProfileDocument cleaned(held);
        for (int i = 0; i < CellCount; ++i) {
            const QString& text = first.at(i);
            const Profile::Value stored = heldCopy.getString(section, keyOf(i), 144);
            check(text == fuzz::readAs(stored), "a cell reads what the file holds under its key");
            check(Codepage::gbkLength(fuzz::utf8(text)) <= 143, "a cell reads at most 143 GBK bytes");
            if (stored.found && stored.length == 0)
                cleaned.writeString(section, keyOf(i), std::nullopt);
        }
        check(fuzz::fileBytes(path).value_or(std::string()) == cleaned.bytes(),
              "a read removes the keys it found empty, and nothing else");
    }

    // The grid read goes back as it came. A cell the file cannot hold (bytes
    // a GBK file holds undecoded read as U+FFFD) keeps what the file held.
    std::vector<bool> takes;
    {
        ProfileDocument trial(fuzz::fileBytes(path).value_or(std::string()));
        for (int i = 0; i < CellCount; ++i)
            takes.push_back(trial.writeString(section, keyOf(i), fuzz::utf8(first.at(i))) !=
                            Profile::Edit::Refused);
    }
    check(ComparisonStorage::write(path, first), "the file takes a grid");
    const QStringList again = ComparisonStorage::read(path);
    for (int i = 0; i < CellCount; ++i) {
        if (takes.at(static_cast<std::size_t>(i)))
            check(again.at(i) == fuzz::keptOnWrite(first.at(i)) || quoted(first.at(i)),
                  "a grid read and written back reads the same, less the blanks the file cannot hold");
        else
            check(again.at(i) == first.at(i), "a cell the file cannot hold keeps what the file held");
    }

    // A grid of its own.
    const std::string before = fuzz::fileBytes(path).value_or(std::string());
    for (Probe& p : probes)
        p.value = Profile::getString(before, p.section, p.key, 144);
    const unsigned long replacedBefore = ProfileFile::replaceCount();
    check(ComparisonStorage::write(path, grid), "the file takes a grid");
    check(ProfileFile::replaceCount() - replacedBefore <= 1, "a grid is stored with one replacement");
    const std::string written = fuzz::fileBytes(path).value_or(std::string());
    for (const Probe& p : probes) {
        if (Profile::sameName(p.section, section))
            continue;
        const Profile::Value nowValue = Profile::getString(written, p.section, p.key, 144);
        check(nowValue.found == p.value.found && nowValue.text == p.value.text,
              "other sections stay as they were");
    }
    const ProfileDocument beforeCopy(before);
    const ProfileDocument writtenCopy(written);
    ProfileDocument trial(before);
    for (int i = 0; i < CellCount; ++i) {
        const std::string key = keyOf(i);
        const bool takes = trial.writeString(section, key, fuzz::utf8(grid.at(i))) != Profile::Edit::Refused;
        const Profile::Value nowValue = writtenCopy.getString(section, key, 144);
        const Profile::Value old = beforeCopy.getString(section, key, 144);
        if (!takes)
            check(nowValue.found == old.found && nowValue.text == old.text,
                  "a cell the file cannot hold keeps what the file held");
        else if (fuzz::readsBackAsWritten(grid.at(i)))
            check(fuzz::readAs(nowValue) == grid.at(i), "a cell the file holds reads back");
        else
            check(nowValue.found, "every cell the file holds has its key");
    }
    const unsigned long replacedThen = ProfileFile::replaceCount();
    check(ComparisonStorage::write(path, grid), "the file takes the grid again");
    check(ProfileFile::replaceCount() == replacedThen, "the same grid again changes nothing");
    return 0;
}
