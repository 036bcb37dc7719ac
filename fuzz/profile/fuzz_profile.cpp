// Feeds arbitrary bytes to the profile reader and writer as a file, with
// names and values taken from the input too, and checks what must hold for
// every file:
// - a read gives valid UTF-8 within the buffer, and a shorter buffer gives a
//   prefix of what a longer one gives;
// - a write refuses only what it must, reads back as written, changes nothing
//   a second time and leaves every other section and key reading as before;
// - deletes leave everything else alone and end in the key or section being gone;
// - the GBK decoder always gives valid UTF-8 and round-trips what it decodes
//   without U+FFFD; so does the UTF-16LE decoder. Its exact text round-trips
//   any bytes, and a read's exact text shows as its text.

#include "fuzz/support/FuzzCheck.h"
#include "profile/Codepage.h"
#include "profile/Profile.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using fuzz::check;

const char* const Names[] = {"s",   "S",   "k",  "K",  "乚",   "丄",    "乤",  " s ", "\xEF\xBF\xBD",
                             "a]b", "[c]", ";k", "#k", "球队", "x\xFF", "　k", "",    "角色1",
                             "ａ"};

std::string name(FuzzedDataProvider& in)
{
    if (in.ConsumeBool())
        return Names[in.ConsumeIntegralInRange<std::size_t>(0, std::size(Names) - 1)];
    return in.ConsumeRandomLengthString(12);
}

char fold(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether two of the caller's names name the same thing: for valid UTF-8
// names, equal after trimming and folding ASCII letters. A name that is not
// valid UTF-8 matches nothing in any file.
bool sameName(std::string_view a, std::string_view b)
{
    if (!Codepage::isValidUtf8(a) || !Codepage::isValidUtf8(b))
        return false;
    a = Profile::trimBlanks(a);
    b = Profile::trimBlanks(b);
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (fold(a[i]) != fold(b[i]))
            return false;
    return true;
}

bool encodable(std::string_view text, Profile::Encoding encoding)
{
    const std::string_view t = Profile::trimBlanks(text);
    return encoding == Profile::Encoding::Gbk ? Codepage::gbkCanHold(t) : Codepage::isValidUtf8(t);
}

// What the reader makes of a value as it is written.
std::string readAs(std::string_view value)
{
    std::string_view t = Profile::trimBlanks(value);
    if (t.size() >= 2 && (t.front() == '"' || t.front() == '\'') && t.back() == t.front())
        t = t.substr(1, t.size() - 2);
    return std::string(t);
}

constexpr std::size_t Whole = 1u << 20;

struct Probe {
    std::string section;
    std::string key;
    Profile::Value before;
};

void checkRead(std::string_view file, std::string_view section, std::string_view key, std::size_t bufferSize)
{
    const Profile::Value whole = Profile::getString(file, section, key, Whole);
    const Profile::Value cut = Profile::getString(file, section, key, bufferSize);
    check(Codepage::isValidUtf8(whole.text) && Codepage::isValidUtf8(cut.text), "read gives valid UTF-8");
    check(whole.found == cut.found, "found does not depend on the buffer");
    check(whole.found || whole.text.empty(), "nothing read for a missing key");
    check(cut.length < std::max<std::size_t>(bufferSize, 1), "read fits the buffer");
    check(cut.text.empty() == (cut.length == 0), "length counts the text");
    check(Codepage::isValidUtf8(whole.exact), "exact text is valid UTF-8");
    check(Profile::encodingOf(file) == Profile::Encoding::Gbk ? Codepage::shownText(whole.exact) == whole.text
                                                              : whole.exact == whole.text,
          "exact text shows as the text");
    check(whole.text.compare(0, cut.text.size(), cut.text) == 0, "a cut value is a prefix of the whole");
}

void checkOthersUnchanged(std::string_view after, const std::vector<Probe>& probes, std::string_view section,
                          const std::string* key)
{
    for (const Probe& p : probes) {
        if (sameName(p.section, section) && (!key || sameName(p.key, *key)))
            continue;
        const Profile::Value now = Profile::getString(after, p.section, p.key, Whole);
        check(now.found == p.before.found && now.text == p.before.text, "other entries read as before");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    const int operation = in.ConsumeIntegralInRange(0, 2);
    const std::string section = name(in);
    const std::string key = name(in);
    const std::string value = in.ConsumeRandomLengthString(48);
    const std::size_t bufferSize = in.ConsumeIntegralInRange<std::size_t>(0, 160);
    std::vector<Probe> probes;
    for (int i = 0; i < 4; ++i) {
        std::string s = name(in);
        std::string k = name(in);
        probes.push_back({std::move(s), std::move(k), {}});
    }
    const std::string file = in.ConsumeRemainingBytesAsString();
    const Profile::Encoding encoding = Profile::encodingOf(file);
    // A UTF-16 file that would not convert back byte for byte is never changed.
    const bool changeable = encoding != Profile::Encoding::Utf16 ||
                            Codepage::utf16leToUtf8(std::string_view(file).substr(2), false).has_value();

    // The codec on the raw bytes.
    const std::string decoded = Codepage::gbkToUtf8(file);
    check(Codepage::isValidUtf8(decoded), "GBK decodes to valid UTF-8");
    if (const auto back = Codepage::utf8ToGbk(decoded))
        check(*back == file, "decoded GBK without U+FFFD encodes back to the same bytes");
    const auto exactBack = Codepage::exactToGbk(Codepage::gbkToUtf8Exact(file));
    check(exactBack && *exactBack == file, "exact GBK text gives back any bytes");
    check(Codepage::isValidUtf8(Codepage::repairUtf8(file)), "repaired UTF-8 is valid");
    check(Codepage::isValidUtf8(*Codepage::utf16leToUtf8(file, true)), "UTF-16 decodes to valid UTF-8");
    if (const auto strict = Codepage::utf16leToUtf8(file, false))
        check(Codepage::utf8ToUtf16le(*strict) == file, "valid UTF-16 converts back byte for byte");

    checkRead(file, section, key, bufferSize);
    for (Probe& p : probes) {
        checkRead(file, p.section, p.key, bufferSize);
        p.before = Profile::getString(file, p.section, p.key, Whole);
    }

    std::string after;
    if (operation == 0) {
        const Profile::Edit edit = Profile::writeString(file, section, key, value, after);
        const bool mayWrite = Profile::acceptable(section, key, value);
        if (!mayWrite)
            check(edit == Profile::Edit::Refused, "refuses what it must");
        if (mayWrite && changeable && encodable(section, encoding) && encodable(key, encoding) &&
            encodable(value, encoding))
            check(edit != Profile::Edit::Refused, "refuses only what it must");
        if (edit == Profile::Edit::Refused)
            return 0;
        const std::string_view now = edit == Profile::Edit::Changed ? std::string_view(after) : file;
        const Profile::Value back = Profile::getString(now, section, key, Whole);
        check(back.found && back.text == readAs(value), "a write reads back");
        if (edit == Profile::Edit::Changed) {
            std::string again;
            check(Profile::writeString(after, section, key, value, again) == Profile::Edit::Unchanged,
                  "the same write again changes nothing");
            checkOthersUnchanged(after, probes, section, &key);
        }
    } else if (operation == 1) {
        const Profile::Edit edit = Profile::writeString(file, section, key, std::nullopt, after);
        if (!Profile::acceptable(section, key, std::nullopt)) {
            check(edit == Profile::Edit::Refused, "refuses a delete it must");
            return 0;
        }
        check(edit != Profile::Edit::Refused || !changeable, "a delete is never refused for the file's sake");
        if (edit == Profile::Edit::Refused)
            return 0;
        std::string now = edit == Profile::Edit::Changed ? after : file;
        if (edit == Profile::Edit::Changed)
            checkOthersUnchanged(now, probes, section, &key);
        // Each delete removes at least one line, so the file's size bounds their number.
        const std::size_t most = now.size() + 1;
        for (std::size_t guard = 0; guard < most; ++guard) {
            std::string next;
            if (Profile::writeString(now, section, key, std::nullopt, next) != Profile::Edit::Changed)
                break;
            check(next.size() < now.size(), "a delete shrinks the file");
            now = std::move(next);
        }
        check(!Profile::getString(now, section, key, Whole).found, "deleted keys are gone");
    } else {
        const Profile::Edit edit = Profile::deleteSection(file, section, after);
        if (!Profile::acceptable(section, std::nullopt, std::nullopt)) {
            check(edit == Profile::Edit::Refused, "refuses a section delete it must");
            return 0;
        }
        check(edit != Profile::Edit::Refused || !changeable,
              "a section delete is never refused for the file's sake");
        if (edit == Profile::Edit::Refused)
            return 0;
        std::string now = edit == Profile::Edit::Changed ? after : file;
        if (edit == Profile::Edit::Changed)
            checkOthersUnchanged(now, probes, section, nullptr);
        // Each delete removes at least one line, so the file's size bounds their number.
        const std::size_t most = now.size() + 1;
        for (std::size_t guard = 0; guard < most; ++guard) {
            std::string next;
            if (Profile::deleteSection(now, section, next) != Profile::Edit::Changed)
                break;
            check(next.size() < now.size(), "a section delete shrinks the file");
            now = std::move(next);
        }
        check(!Profile::getString(now, section, key, Whole).found, "a deleted section has no keys");
    }
    return 0;
}
