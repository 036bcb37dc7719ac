#pragma once

#include "app/core/OutfitControls.h"
#include "app/core/OutfitPanelSurface.h"

// One step of the outfit wizard: what a pick in one of the twenty lists of
// panels ㈡ to ㈣ does (Main::OutfitList_Click runs it over the window's
// OutfitPanelSurface). For the nested step the surface's assignListText must
// go through the drop-down list, so that Youxie2's assignment of "不选择" to
// Wuxie runs Wuxie's step at once.
//
// In this order (the walk row is OutfitWalkRowFor(list, text)):
//  1. An empty text does nothing, in all twenty steps.
//  2. The one-horn rule (OutfitHornRefused) for Faxing, Toubeibu and the four
//     teammate lists: a refused pick shows the refusal box (HornRefusalText,
//     HornRefusalStyle, HornRefusalTitle through the surface) and ends the step:
//     no bonus, no blink, its list still enabled with the refused text.
//  3. The bonuses of the row's tested lists (ApplyOptionBonus), then the blink
//     start when the row says so.
//  4. Own list hidden and/or disabled; result label captioned and shown.
//  5. The nested assignment of "不选择"; the rows a set covers.
//  6. A second list filled, enabled, shown and focused; or the panel switch,
//     then the next list enabled and focused; then Tip and RestartTicker when
//     the row writes a prompt (only leaving panel ㈡ and the last step do).
// Zonghe, ZH and the class marks are never touched.

enum class OutfitStepResult {
    Ignored, // empty text: nothing changed
    Refused, // a second horn: the refusal was shown, nothing else changed
    Done,
};

OutfitStepResult RunOutfitStep(OutfitList list, OutfitPanelSurface& panels);
