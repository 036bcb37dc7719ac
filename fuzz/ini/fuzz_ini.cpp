// The settings-file routines (common/Ini.h) on a file made of arbitrary
// bytes, call after call, each checked against what the byte layer
// (profile/Profile.h) gives on the same bytes:
// - ReadIni gives the byte layer's value without the spaces at its ends, at
//   most 143 bytes counted in GBK; an empty value found removes that key
//   (without a default) or stores the default, a missing one changes nothing
//   and creates no file;
// - ReadIniExact shows as ReadIni's text and writes nothing;
// - WriteIni, DeleteIniKey and DeleteIniSection make exactly the byte
//   layer's change, report it truly and leave the file as it was when they
//   fail; a value that the reader takes as it is reads back the same.

#include "common/Gbk.h"
#include "common/Ini.h"
#include "fuzz/support/FuzzFiles.h"

#include <cstdint>

using fuzz::check;

namespace {

constexpr std::size_t ReadBuffer = 144;

// What the file holds now: its bytes, or nullopt when there is none.
std::optional<std::string> now(const QString& path)
{
    return fuzz::fileBytes(path);
}

// The byte layer's change of the file, as the routines must make it.
std::optional<std::string> expected(const std::optional<std::string>& before, Profile::Edit edit,
                                    const std::string& result)
{
    return edit == Profile::Edit::Changed ? std::optional<std::string>(result) : before;
}

void checkRead(const QString& path, const std::string& section, const std::string& key,
               const std::optional<QString>& defaultValue)
{
    const std::optional<std::string> before = now(path);
    const std::string bytes = before.value_or(std::string());
    const Profile::Value stored = Profile::getString(bytes, section, key, ReadBuffer);

    const QString value = ReadIni(IniFile(path), fuzz::text(section), fuzz::text(key), defaultValue);

    check(!value.startsWith(u' ') && !value.endsWith(u' '), "a read has no spaces at its ends");
    if (stored.length > 0) {
        check(value == fuzz::readAs(stored), "a read gives the value the file holds");
        check(Codepage::gbkLength(fuzz::utf8(value)) <= 143, "a read gives at most 143 GBK bytes");
        check(now(path) == before, "a read of a value changes nothing");
        check(ShownText(ReadIniExact(IniFile(path), fuzz::text(section), fuzz::text(key))) == value,
              "the exact reading shows as the reading");
        check(now(path) == before, "the exact reading writes nothing");
        return;
    }
    if (!defaultValue && !stored.found) {
        check(value.isEmpty(), "a missing key reads as empty");
        check(now(path) == before, "a read of a missing key changes nothing, creates no file");
        return;
    }
    // Nothing read: the default goes into the file, no default removes the key.
    std::string result;
    const Profile::Edit edit =
        defaultValue ? Profile::writeString(bytes, section, key, fuzz::utf8(*defaultValue), result)
                     : Profile::writeString(bytes, section, key, std::nullopt, result);
    check(now(path) == expected(before, edit, result),
          "a read stores its default or removes the empty key, nothing else");
    const QString fallback = defaultValue.value_or(QString());
    check(value == fuzz::readAs(Profile::Value{true, fuzz::utf8(fallback), fuzz::utf8(fallback), 0}),
          "an empty read gives the default, trimmed of spaces");
}

void checkWrite(const QString& path, const std::string& section, const std::string& key,
                const std::optional<QString>& value)
{
    const std::optional<std::string> before = now(path);
    const std::string bytes = before.value_or(std::string());
    std::string result;
    const Profile::Edit edit = value ? Profile::writeString(bytes, section, key, fuzz::utf8(*value), result)
                                     : Profile::writeString(bytes, section, key, std::nullopt, result);

    const IniResult outcome = value ? WriteIni(IniFile(path), fuzz::text(section), fuzz::text(key), *value)
                                    : DeleteIniKey(IniFile(path), fuzz::text(section), fuzz::text(key));
    const bool done = static_cast<bool>(outcome);

    check(done == (edit != Profile::Edit::Refused), "a change reports what the byte layer makes of it");
    check(done || outcome.failure() == IniFailure::Refused, "a refused change says so");
    if (edit == Profile::Edit::Changed)
        check(now(path) == result, "a change makes the byte layer's change");
    else
        check(now(path) == before, "a change that is refused or not needed leaves the file alone");
    if (done && value && fuzz::readsBackAsWritten(*value))
        check(ReadIni(IniFile(path), fuzz::text(section), fuzz::text(key)) == *value,
              "a value written reads back");
}

void checkSectionDelete(const QString& path, const std::string& section)
{
    const std::optional<std::string> before = now(path);
    std::string result;
    const Profile::Edit edit = Profile::deleteSection(before.value_or(std::string()), section, result);
    const bool done = static_cast<bool>(DeleteIniSection(IniFile(path), fuzz::text(section)));
    check(done == (edit != Profile::Edit::Refused),
          "a section delete reports what the byte layer makes of it");
    check(now(path) == expected(before, edit, result), "a section delete makes the byte layer's change");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    const QString path = fuzz::scratchFile(QStringLiteral("KVTconfig.ini"));
    const bool missing = in.ConsumeIntegralInRange(0, 15) == 0;
    const std::string file = in.ConsumeRandomLengthString(2048);
    fuzz::putFile(path, missing ? std::nullopt : std::optional<std::string>(file));

    const int calls = in.ConsumeIntegralInRange(1, 8);
    for (int i = 0; i < calls && in.remaining_bytes() > 0; ++i) {
        // Names as the routines pass them on: the UTF-8 of their QString.
        const std::string section = fuzz::utf8(fuzz::text(fuzz::name(in)));
        const std::string key = fuzz::utf8(fuzz::text(fuzz::name(in)));
        switch (in.ConsumeIntegralInRange(0, 4)) {
        case 0:
            checkRead(path, section, key, std::nullopt);
            break;
        case 1:
            checkRead(path, section, key, fuzz::text(fuzz::value(in)));
            break;
        case 2:
            checkWrite(path, section, key, fuzz::text(fuzz::value(in)));
            break;
        case 3:
            checkWrite(path, section, key, std::nullopt);
            break;
        default:
            checkSectionDelete(path, section);
            break;
        }
    }
    return 0;
}
