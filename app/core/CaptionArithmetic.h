#pragma once

#include "app/core/AbilityCaptions.h"
#include "app/core/AdjustmentRow.h"

#include <QString>

namespace BaseSettings {

// The three operations every step of the base settings is made of.

// Adds a row to the captions: each caption with an amount is read by the
// strict reading, the amount added and the result written as number text
// (no limits: 99 + 41 gives "140", 2 - 5 gives "-3"). A caption that is not a
// number (only a character without ability values leaves one) is kept as it
// is; the sum then reads it by the lenient reading, so an empty caption counts 0.
AbilityCaptions ApplyAdjustmentRow(AbilityCaptions captions, const AdjustmentRow& row);

// A caption that is exactly "6", "7", "8" or "9" becomes "06" to "09"; every
// other caption ("5", "10", "-7", "") stays as it is. Only the position and
// height steps pad.
AbilityCaptions PadCaptions(AbilityCaptions captions);

// The text for Zonghe: the twelve captions by the lenient reading, added in
// ability order, as number text.
QString CaptionSum(const AbilityCaptions& captions);

} // namespace BaseSettings
