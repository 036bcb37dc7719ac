// Feeds arbitrary bytes to a ProfileDocument as a file, followed by a run of
// reads, writes and deletes with names and values from the input too, and
// checks that each call gives what the Profile function of its name gives
// on the same bytes, and leaves the same bytes.

#include "profile/Profile.h"
#include "profile/ProfileDocument.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Aborts with a message on stderr when a condition fails, so the fuzzer records the input as a
// crash.
void check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "document and functions part: %s\n", what);
        std::abort();
    }
}

const char* const Names[] = {"s",   "S",   "k",  "K",  "乚",   "丄",    "乤",  " s ", "\xEF\xBF\xBD",
                             "a]b", "[c]", ";k", "#k", "球队", "x\xFF", "　k", "",    "角色1",
                             "ａ",  "u]",  "t"};

// Half the time the name comes from the fixed list, so sections and keys repeat across calls and
// later calls hit entries earlier ones made; otherwise it is a random string of at most 12 bytes.
std::string name(FuzzedDataProvider& in)
{
    if (in.ConsumeBool())
        return Names[in.ConsumeIntegralInRange<std::size_t>(0, std::size(Names) - 1)];
    return in.ConsumeRandomLengthString(12);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    // The reference bytes: the Profile functions work on this string, and the document must match
    // it after every call.
    std::string plain = in.ConsumeRandomLengthString(2048);
    ProfileDocument document(plain);
    // Between 1 and 24 calls; the loop stops early once the input runs out.
    const int calls = in.ConsumeIntegralInRange(1, 24);
    for (int i = 0; i < calls && in.remaining_bytes() > 0; ++i) {
        const std::string section = name(in);
        const std::string key = name(in);
        std::string result;
        switch (in.ConsumeIntegralInRange(0, 3)) {
        case 0: {
            // Both sides read with the same buffer size, from 0 to 160, so found, text and length
            // must all agree.
            const std::size_t buffer = in.ConsumeIntegralInRange<std::size_t>(0, 160);
            const Profile::Value want = Profile::getString(plain, section, key, buffer);
            const Profile::Value got = document.getString(section, key, buffer);
            check(got.found == want.found && got.text == want.text && got.length == want.length, "read");
            break;
        }
        case 1: {
            const std::string value = in.ConsumeRandomLengthString(16);
            const Profile::Edit want = Profile::writeString(plain, section, key, value, result);
            check(document.writeString(section, key, value) == want, "write");
            // Only a Changed edit gives new bytes; after Unchanged or Refused the reference stays,
            // and so must the document.
            if (want == Profile::Edit::Changed)
                plain = result;
            break;
        }
        case 2: {
            // A nullopt value deletes the key instead of writing one.
            const Profile::Edit want = Profile::writeString(plain, section, key, std::nullopt, result);
            check(document.writeString(section, key, std::nullopt) == want, "key delete");
            if (want == Profile::Edit::Changed)
                plain = result;
            break;
        }
        default: {
            const Profile::Edit want = Profile::deleteSection(plain, section, result);
            check(document.deleteSection(section) == want, "section delete");
            if (want == Profile::Edit::Changed)
                plain = result;
            break;
        }
        }
        // Checked after reads too, so a read that alters the document's bytes fails here.
        check(document.bytes() == plain, "bytes");
    }
    return 0;
}
