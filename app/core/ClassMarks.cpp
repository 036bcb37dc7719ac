/*
 * Compares an ability caption or a record total with a reference and returns a mark: an up arrow
 * followed by the excess, a down arrow followed by the shortfall, or a default ClassMark when the
 * two are equal. The fore colour is chosen by the kind of mark.
 */
#include "app/core/ClassMarks.h"

#include "app/core/Numbers.h"

namespace {

ClassMark markOf(const DecimalNumber& value, const DecimalNumber& reference)
{
    if (value > reference)
        return {ClassMarkKind::Above, QStringLiteral("↑") + NumberText(value - reference)};
    // Value 70 against reference 75 gives "↓5".
    if (value < reference)
        return {ClassMarkKind::Below, QStringLiteral("↓") + NumberText(reference - value)};
    return {};
}

} // namespace

quint32 ClassMarkForeColor(ClassMarkKind kind)
{
    switch (kind) {
    case ClassMarkKind::Above:
        return 255;
    case ClassMarkKind::Below:
        return 8421376;
    case ClassMarkKind::Level:
        // Level, and any kind besides Above and Below, gives 0.
        break;
    }
    return 0;
}

ClassMark AbilityClassMark(const QString& valueCaption, int reference)
{
    const std::optional<DecimalNumber> value = StrictNumber(valueCaption);
    // A caption that the strict reading rejects gets the default mark rather than being compared
    // as 0.
    if (!value)
        return {};
    return markOf(*value, reference);
}

ClassMark SumClassMark(const QString& recordTotal, int rowTotal)
{
    // The total is read leniently, so an empty total is compared as 0.
    return markOf(LenientNumber(recordTotal), rowTotal);
}
