#pragma once

#include "forms/LayoutTable.h"

#include <QString>
#include <cstddef>
#include <vector>

// Where every control of the database editor window sits: Left, Top, Width
// and Height in twips inside its container, as designed. One row per control,
// in the order of the design's frames, so the table reads line by line
// against the design.
//
// A label given with width and height 0 is sized to its text (auto size); it
// keeps its Left and Top. The skill frame JNshuju is placed beside the
// character frame here; the window moves it onto JSshuju when it loads.
namespace KVT_dataLayout {

// The container "KVT_data" is the window's client area.
using Place = LayoutPlace;

// Client area of the window as designed, and the width it takes at load: the
// window's outer width becomes 4500 twips (half the designed 9000), of which
// the fixed single border takes the same 90 twips as at the designed size.
constexpr int DesignedClientWidth = 8910;
constexpr int DesignedClientHeight = 8550;
constexpr int DesignedOuterWidth = 9000;
constexpr int LoadedOuterWidth = DesignedOuterWidth / 2;
constexpr int LoadedClientWidth = LoadedOuterWidth - (DesignedOuterWidth - DesignedClientWidth);

const LayoutTable& table();
const std::vector<Place>& places();
// The row of a control; nullptr when the table has none of that name.
const Place* find(const QString& name);
// The names of an ability's label ("Label1" ... "Label13") and box
// ("paodong" ... "jintou"), the abilities counted from 0 in their shared
// order.
const char* abilityLabel(std::size_t ability);
const char* abilityBox(std::size_t ability);

} // namespace KVT_dataLayout
