#pragma once

#include "app/core/AbilityCaptions.h"

#include <array>
#include <optional>

namespace BaseSettings {

// One signed amount per ability, in ability order. An empty cell (`Keep`)
// leaves that caption's text exactly as it is, leading zero included; a cell
// holding 0 still reads the caption and writes it back as number text, so
// "05" becomes "5". The two are different and the tables rely on it.
using AdjustmentRow = std::array<std::optional<int>, AbilityCount>;

// The empty cell of an adjustment table.
inline constexpr std::nullopt_t Keep = std::nullopt;

} // namespace BaseSettings
