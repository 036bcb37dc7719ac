// One run of settings-file calls made three ways on three copies of a file of
// arbitrary bytes: call by call, as one IniBatch, and inside an IniReadBatch.
// What must hold:
// - every call gives the same result all three ways;
// - the read batch leaves the file the calls leave;
// - the IniBatch stores exactly that file, with one replacement at most,
//   when no write or delete was refused, and leaves the file as it was
//   (no replacement) when one was;
// - the read batch never reads the file more often than the calls one by one.

#include "common/Ini.h"
#include "common/IniBatch.h"
#include "common/IniReadBatch.h"
#include "fuzz/support/FuzzFiles.h"
#include "profile/ProfileFile.h"

#include <QStringList>
#include <cstdint>
#include <vector>

using fuzz::check;

namespace {

enum class Kind { Read, ReadWithDefault, Write, DeleteKey, DeleteSection, Exact };

struct Call {
    Kind kind;
    QString section;
    QString key;
    QString value;
};

struct Outcome {
    QStringList results;
    bool refused = false; // a write or delete returned false
};

Outcome run(const IniFile& file, const std::vector<Call>& calls)
{
    Outcome out;
    for (const Call& c : calls) {
        bool done = true;
        switch (c.kind) {
        case Kind::Read:
            out.results << ReadIni(file, c.section, c.key);
            break;
        case Kind::ReadWithDefault:
            out.results << ReadIni(file, c.section, c.key, c.value);
            break;
        case Kind::Exact:
            out.results << ReadIniExact(file, c.section, c.key);
            break;
        case Kind::Write:
            done = static_cast<bool>(WriteIni(file, c.section, c.key, c.value));
            break;
        case Kind::DeleteKey:
            done = static_cast<bool>(DeleteIniKey(file, c.section, c.key));
            break;
        case Kind::DeleteSection:
            done = static_cast<bool>(DeleteIniSection(file, c.section));
            break;
        }
        if (c.kind == Kind::Write || c.kind == Kind::DeleteKey || c.kind == Kind::DeleteSection) {
            out.results << QString::number(done);
            out.refused = out.refused || !done;
        }
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    const bool missing = in.ConsumeIntegralInRange(0, 15) == 0;
    const std::optional<std::string> file =
        missing ? std::nullopt : std::optional<std::string>(in.ConsumeRandomLengthString(2048));
    std::vector<Call> calls;
    const int count = in.ConsumeIntegralInRange(1, 12);
    for (int i = 0; i < count && in.remaining_bytes() > 0; ++i) {
        Call c;
        c.kind = static_cast<Kind>(in.ConsumeIntegralInRange(0, 5));
        c.section = fuzz::text(fuzz::name(in));
        c.key = fuzz::text(fuzz::name(in));
        if (c.kind == Kind::Write || c.kind == Kind::ReadWithDefault)
            c.value = fuzz::text(fuzz::value(in));
        calls.push_back(c);
    }

    const QString single = fuzz::scratchFile(QStringLiteral("single.ini"));
    const QString batched = fuzz::scratchFile(QStringLiteral("batched.ini"));
    const QString readBatched = fuzz::scratchFile(QStringLiteral("read-batched.ini"));
    for (const QString& path : {single, batched, readBatched})
        fuzz::putFile(path, file);

    Outcome plain;
    const unsigned long plainReadsBefore = ProfileFile::readCount();
    plain = run(IniFile(single), calls);
    const unsigned long plainReads = ProfileFile::readCount() - plainReadsBefore;

    Outcome inBatch;
    const unsigned long replacedBefore = ProfileFile::replaceCount();
    bool stored = false;
    stored =
        static_cast<bool>(IniFile(batched).batch([&](const IniFile& file) { inBatch = run(file, calls); }));
    const unsigned long replaced = ProfileFile::replaceCount() - replacedBefore;

    Outcome inReadBatch;
    const unsigned long readsBefore = ProfileFile::readCount();
    {
        const IniReadBatch reads{IniFile(readBatched)};
        inReadBatch = run(reads, calls);
    }
    const unsigned long reads = ProfileFile::readCount() - readsBefore;

    check(inBatch.results == plain.results, "a batch gives the results of the calls one by one");
    check(inReadBatch.results == plain.results, "a read batch gives the results of the calls one by one");
    check(fuzz::fileBytes(readBatched) == fuzz::fileBytes(single), "a read batch leaves the calls' file");
    check(stored == !plain.refused, "a batch is stored unless a call in it was refused");
    check(fuzz::fileBytes(batched) == (stored ? fuzz::fileBytes(single) : file),
          "a batch stores the calls' file, or leaves the file as it was");
    check(replaced <= (stored ? 1UL : 0UL), "a batch replaces the file once at most");
    check(reads <= plainReads, "a read batch reads the file no more often than the calls one by one");
    return 0;
}
