/*
 * Each operation works on a copy: amounts pass through the strict reading and back to number text,
 * padding touches only single digits 6 to 9, and the sum adds lenient readings in a DecimalNumber
 * before making text.
 */
#include "app/core/CaptionArithmetic.h"

#include "app/core/Numbers.h"

namespace BaseSettings {

AbilityCaptions ApplyAdjustmentRow(AbilityCaptions captions, const AdjustmentRow& row)
{
    for (std::size_t i = 0; i < AbilityCount; ++i) {
        // A Keep cell leaves the caption untouched; a 0 still rewrites it as number text.
        if (!row[i])
            continue;
        if (const auto value = StrictNumber(captions[i]))
            captions[i] = NumberText(*value + *row[i]);
    }
    return captions;
}

AbilityCaptions PadCaptions(AbilityCaptions captions)
{
    for (QString& caption : captions) {
        if (caption.size() == 1 && caption[0] >= u'6' && caption[0] <= u'9')
            caption.prepend(u'0');
    }
    return captions;
}

QString CaptionSum(const AbilityCaptions& captions)
{
    DecimalNumber sum;
    for (const QString& caption : captions)
        sum += LenientNumber(caption);
    return NumberText(sum);
}

} // namespace BaseSettings
