#include "app/compare/ComparisonStorage.h"

#include "app/core/ComparisonGrid.h"
#include "common/Ini.h"
#include "common/IniBatch.h"
#include "common/SettingsFormat.h"

using namespace ComparisonGrid;
using SettingsFormat::comparisonKey;
using SettingsFormat::ComparisonSection;

namespace {

// The keys of the ability rows and the sum are named after them: an
// ability's stem is its pinyin in lower case, the sum's keeps its capital.
constexpr bool stemsNameTheRows()
{
    using SettingsFormat::ComparisonRowStems;
    for (std::size_t i = 0; i < DatabaseFormat::AbilityCount; ++i)
        if (!DatabaseFormat::isLowerCasePinyin(ComparisonRowStems[static_cast<std::size_t>(PaodongRow) + i],
                                               DatabaseFormat::Abilities[i]))
            return false;
    return std::string_view(ComparisonRowStems[Rows - 1]) == AbilitySum.pinyin;
}

} // namespace

static_assert(SettingsFormat::ComparisonRowStems.size() == Rows, "a key for every row of the grid");
static_assert(stemsNameTheRows(), "the ability rows' keys are named after the abilities and their sum");

QStringList ComparisonStorage::read(const QString& file)
{
    QStringList texts;
    // The removal of every empty key found is stored as one change at the
    // end; whether it could be made changes nothing of what was read.
    [[maybe_unused]] const IniResult cleanedUp = IniFile(file).batch([&texts](const IniFile& settings) {
        for (int i = 0; i < CellCount; ++i) {
            const CellPlace place = PlaceInKeyOrder(i);
            texts.append(ReadIni(settings, ComparisonSection, comparisonKey(place.row, place.column)));
        }
    });
    return texts;
}

bool ComparisonStorage::write(const QString& file, const QStringList& texts)
{
    // Each cell the file refuses is dropped inside the one change, not
    // retried on its own afterwards: written one by one, the 95 keys take
    // 95 replacements of the file, and a program ended among them leaves a
    // grid half old, half new.
    const IniResult stored = IniFile(file).batch([&texts](const IniFile& settings) {
        for (int i = 0; i < CellCount; ++i) {
            const CellPlace place = PlaceInKeyOrder(i);
            [[maybe_unused]] const bool taken = Batched::WriteIniUnlessRefused(
                settings, ComparisonSection, comparisonKey(place.row, place.column), texts.value(i));
        }
    });
    return static_cast<bool>(stored);
}
