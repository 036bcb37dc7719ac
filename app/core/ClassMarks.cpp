#include "app/core/ClassMarks.h"

#include "app/core/Numbers.h"
#include "forms/Colors.h"

namespace {

ClassMark markOf(const DecimalNumber& value, const DecimalNumber& reference)
{
    if (value > reference)
        return {ClassMarkKind::Above, QStringLiteral("↑") + NumberText(value - reference)};
    if (value < reference)
        return {ClassMarkKind::Below, QStringLiteral("↓") + NumberText(reference - value)};
    return {};
}

} // namespace

QColor ClassMarkColour(ClassMarkKind kind)
{
    switch (kind) {
    case ClassMarkKind::Above:
        return Colors::fromBgr(255);
    case ClassMarkKind::Below:
        return Colors::fromBgr(8421376);
    case ClassMarkKind::Level:
        break;
    }
    return Colors::fromBgr(0);
}

ClassMark AbilityClassMark(const QString& valueCaption, int reference)
{
    const std::optional<DecimalNumber> value = StrictNumber(valueCaption);
    if (!value)
        return {};
    return markOf(*value, reference);
}

ClassMark SumClassMark(const QString& recordTotal, int rowTotal)
{
    return markOf(LenientNumber(recordTotal), rowTotal);
}

QString AbilitySumText(const std::array<QString, 12>& valueCaptions)
{
    DecimalNumber sum;
    for (const QString& caption : valueCaptions)
        sum += LenientNumber(caption);
    return NumberText(sum);
}
