// The team assistant's settings (section wzt of KVTconfig.ini: the six
// player names "dy1" to "dy6" and the two result lines "dw1" and "dw2", the
// keys ZDzs loads and unloads) in a file of arbitrary bytes. What must hold:
// the load reads what the file holds within the reader's limits; a result
// line shown with a blank at each end (TeamDeal::StoredLine) and stored again
// reads back as it was, however often the window opens and closes; the unload
// touches no other section.

#include "app/core/TeamDeal.h"
#include "common/SettingsFormat.h"
#include "fuzz/support/SectionRoundTrip.h"

#include <cstdint>

using fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    fuzz::Probes probes(in, 3);
    const QString path = fuzz::scratchFile(SettingsFormat::FileName);
    fuzz::putFile(path, in.ConsumeRemainingBytesAsString());
    const IniPathScope scope(path);

    const QString& section = SettingsFormat::TeamSection;
    QStringList keys;
    for (int place = 1; place <= TeamDeal::PlaceCount; ++place)
        keys << SettingsFormat::teamNameKey(place);
    keys << SettingsFormat::teamLineKey(1) << SettingsFormat::teamLineKey(2);
    const QStringList loaded = fuzz::checkedLoad(path, section, keys);

    fuzz::checkUnloadAndLoad(path, section, keys, loaded, probes, [](int i, const QString& text) {
        if (i < TeamDeal::PlaceCount)
            return text;
        const QString line = TeamDeal::StoredLine(text);
        check(line.startsWith(u' ') && line.endsWith(u' '), "a result line has a blank at each end");
        return line;
    });
    return 0;
}
