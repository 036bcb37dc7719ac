#pragma once

#include "app/core/OutfitControls.h"

#include <QString>
#include <optional>
#include <vector>

// The walk through the twenty lists of panels ㈡ to ㈣ as one table: for each
// step and kind of pick, what happens to the step's own list, which result
// label it writes, what it hides, which list it opens or enables next, the
// panel switch and prompt, and whether the blink starts. RunOutfitStep
// (OutfitStep.h) carries a row out; a handler that does it by hand must keep
// the order given there. A horn refused by the one-horn rule (OutfitHornRule.h)
// ends its step before any of this: its list stays enabled, nothing follows.

inline constexpr QStringView OutfitDecorationPrompt =
    u"设定角色的装饰和附属能力。[ 双击“角色能力设定”可切换查看㈠㈡㈢ ]";
inline constexpr QStringView OutfitFinalPrompt = u"请查看设定后的最终能力值。[ 点击能力值可查看说明 ]";

// Which picks a row is for. A list has either one row for Any pick, or a row
// for "不选择" and one for any Other text; the garments' first lists also have
// a row for their +5 texts, which finish the row at once (any other text opens
// the second list).
enum class OutfitPick { Any, NoChoice, PlusFive, Other };

// What the step does to its own list once the pick is accepted. A hidden list
// keeps its Enabled state.
enum class OutfitOwnList { Hidden, Disabled, HiddenAndDisabled };

// The caption a row writes into its result label before showing it.
enum class OutfitResultText {
    NoChoice, // "不选择"
    Pick,     // the step's own text
    Joined,   // the row's first and second texts (OutfitJoinedResult)
};

struct OutfitWalkRow {
    int step = 0;
    OutfitList list = OutfitList::Youxie1;
    OutfitPick pick = OutfitPick::Any;
    // Lists whose texts are tested for bonuses, in this order.
    std::vector<OutfitList> bonusesFrom;
    // Timer4 then Timer5 enabled, after the option tests, matched or not.
    bool blink = false;
    OutfitOwnList own = OutfitOwnList::Hidden;
    // The row's result label gets its caption and is shown.
    std::optional<OutfitResultLabel> result;
    OutfitResultText resultText = OutfitResultText::NoChoice;
    // "不选择" assigned to this list, whose Click runs at once, nested.
    std::optional<OutfitList> assignsNoChoice;
    // Rows a set covers: these result labels read "不选择" and are shown, and
    // these lists are hidden.
    std::vector<OutfitResultLabel> excluded;
    std::vector<OutfitList> hidden;
    // A second list: filled with SecondOptionLists of the pick when
    // fillsOpened, then enabled, shown and focused.
    std::optional<OutfitList> opens;
    bool fillsOpened = false;
    // Panel switch: these hidden, then that one shown.
    std::vector<OutfitPanel> panelsHidden;
    std::optional<OutfitPanel> panelShown;
    // Enabled and focused.
    std::optional<OutfitList> next;
    // Written into Tip, followed by RestartTicker; empty leaves Tip alone.
    QString tip;
};

// Every row, in step order.
const std::vector<OutfitWalkRow>& OutfitWalkTable();

// The row for a non-empty pick of a list.
const OutfitWalkRow& OutfitWalkRowFor(OutfitList list, const QString& pick);
