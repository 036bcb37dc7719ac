// The levelling calculator's settings (section wzu of KVTconfig.ini: the
// experience "exp" and the daily rate "speed", the keys SJzs loads and
// unloads) in a file of arbitrary bytes. What must hold: the load reads what
// the file holds within the reader's limits; the figures the window computes
// from those texts stay in range (the bar within its length, a result line,
// a rate that never divides by 0); the window's unload of what it loaded reads
// back the same at the next load, and touches no other section.

#include "app/core/Levelling.h"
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

    const QString& section = SettingsFormat::LevellingSection;
    const QStringList keys{SettingsFormat::ExperienceKey, SettingsFormat::RateKey};
    const QStringList loaded = fuzz::checkedLoad(path, section, keys);

    const QString& experience = loaded.at(0);
    const QString& rate = loaded.at(1);
    if (const auto bar = Levelling::BarLengthForBox(experience))
        check(*bar >= 0 && *bar <= Levelling::FullBarLength, "the bar stays within its length");
    // The rate box puts "1" back for a rate that reads 0.
    const QString shownRate = Levelling::BoxReading(rate).isZero() ? QStringLiteral("1") : rate;
    const QString line = Levelling::LevelInfoText(experience, shownRate);
    check(!line.isEmpty() && !line.contains(QStringLiteral("inf"), Qt::CaseInsensitive) &&
              !line.contains(QStringLiteral("nan"), Qt::CaseInsensitive),
          "the result line is a figure");

    fuzz::checkUnloadAndLoad(path, section, keys, loaded, probes,
                             [](int, const QString& text) { return text; });
    return 0;
}
