#include "app/compare/ComparisonStorage.h"

#include "app/core/ComparisonGrid.h"
#include "common/Ini.h"
#include "common/IniBatch.h"
#include "common/SettingsFormat.h"

using namespace ComparisonGrid;
using SettingsFormat::comparisonKey;
using SettingsFormat::ComparisonSection;

static_assert(SettingsFormat::ComparisonRowStems.size() == Rows, "a key for every row of the grid");

QStringList ComparisonStorage::read(const QString& file)
{
    const IniPathScope settings(file);
    QStringList texts;
    // The removal of every empty key found is stored as one change at the
    // end; whether it could be made changes nothing of what was read.
    [[maybe_unused]] const bool cleanedUp = IniBatch::run([&texts] {
        for (int i = 0; i < CellCount; ++i) {
            const CellPlace place = PlaceInKeyOrder(i);
            texts.append(ReadIni(ComparisonSection, comparisonKey(place.row, place.column)));
        }
    });
    return texts;
}

bool ComparisonStorage::write(const QString& file, const QStringList& texts)
{
    const IniPathScope settings(file);
    // Each cell the file refuses is dropped inside the one change, not
    // retried on its own afterwards: written one by one, the 95 keys take
    // 95 replacements of the file, and a program ended among them leaves a
    // grid half old, half new.
    return IniBatch::run([&texts] {
        for (int i = 0; i < CellCount; ++i) {
            const CellPlace place = PlaceInKeyOrder(i);
            [[maybe_unused]] const bool taken = Batched::WriteIniUnlessRefused(
                ComparisonSection, comparisonKey(place.row, place.column), texts.value(i));
        }
    });
}
