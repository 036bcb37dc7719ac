/*
 * Applies the one-horn rule to the six horn slots. A fixed table gives each slot its list, the
 * source holding its horn, an optional memo it records, and the earlier sources it must differ
 * from. OutfitHornRefused finds the picked list's slot. It records a dragon-head pick's horn in
 * that slot's memo, then compares the slot's horn with each earlier source through
 * OutfitHornValue. The memos belong to the caller and persist between steps, so a later slot sees
 * what earlier picks recorded.
 */
#include "app/core/OutfitHornRule.h"

#include "app/core/OutfitAbility.h"
#include "app/core/OutfitOptions.h"

using S = OutfitHornSource;
using L = OutfitList;

// Built once, on the first call. For example, slot 4 (DuiyouA2) records TeammateAHorn and must
// differ from HairstyleHorn, Toubeibu's text and DuiyouA1's text.
const std::vector<OutfitHornSlot>& OutfitHornRuleTable()
{
    // clang-format off
    static const std::vector<OutfitHornSlot> table{
        {1, L::Faxing,   S::HairstyleHorn, S::HairstyleHorn, {}},
        {2, L::Toubeibu, S::ToubeibuText,  std::nullopt,     {S::HairstyleHorn}},
        {3, L::DuiyouA1, S::DuiyouA1Text,  std::nullopt,     {S::HairstyleHorn, S::ToubeibuText}},
        {4, L::DuiyouA2, S::TeammateAHorn, S::TeammateAHorn, {S::HairstyleHorn, S::ToubeibuText, S::DuiyouA1Text}},
        {5, L::DuiyouB1, S::DuiyouB1Text,  std::nullopt,     {S::HairstyleHorn, S::ToubeibuText, S::DuiyouA1Text,
                                                              S::TeammateAHorn}},
        {6, L::DuiyouB2, S::TeammateBHorn, S::TeammateBHorn, {S::HairstyleHorn, S::ToubeibuText, S::DuiyouA1Text,
                                                              S::TeammateAHorn, S::DuiyouB1Text}},
    };
    // clang-format on
    return table;
}

// Searches the ability table linearly for an exact dragon-head match, so a horn text or a plus
// text gives nothing.
std::optional<QString> OutfitHornOfDragonHead(const QString& text)
{
    for (const auto& row : OutfitAbilityTable())
        if (row.dragonHead == text)
            return row.horn.toString();
    return std::nullopt;
}

// Memo sources return the stored memo and text sources return the list's text from the snapshot.
// The empty return after the switch is reached only for a value outside the enum.
QString OutfitHornValue(OutfitHornSource source, const OutfitListTexts& texts, const OutfitHornMemos& memos)
{
    switch (source) {
    case S::HairstyleHorn:
        return memos.HairstyleHorn;
    case S::ToubeibuText:
        return texts[L::Toubeibu];
    case S::DuiyouA1Text:
        return texts[L::DuiyouA1];
    case S::TeammateAHorn:
        return memos.TeammateAHorn;
    case S::DuiyouB1Text:
        return texts[L::DuiyouB1];
    case S::TeammateBHorn:
        return memos.TeammateBHorn;
    }
    return {};
}

namespace {

QString* memoOf(OutfitHornSource source, OutfitHornMemos& memos)
{
    switch (source) {
    case S::HairstyleHorn:
        return &memos.HairstyleHorn;
    case S::TeammateAHorn:
        return &memos.TeammateAHorn;
    case S::TeammateBHorn:
        return &memos.TeammateBHorn;
    default:
        return nullptr;
    }
}

} // namespace

// The loop stops at the list's first slot, so each list is judged by one row only. When the pick
// is not a dragon head, the memo keeps whatever it held before, and the check uses that older
// value.
bool OutfitHornRefused(OutfitList list, const OutfitListTexts& texts, OutfitHornMemos& memos)
{
    const QString& pick = texts[list];
    if (pick == OutfitNoChoice)
        return false;
    for (const auto& slot : OutfitHornRuleTable()) {
        if (slot.list != list)
            continue;
        if (slot.memoWritten)
            if (const auto horn = OutfitHornOfDragonHead(pick))
                if (QString* memo = memoOf(*slot.memoWritten, memos))
                    *memo = *horn;
        // This is read after the memo write, so a dragon-head slot compares the horn it has just
        // recorded.
        const QString own = OutfitHornValue(slot.horn, texts, memos);
        for (const auto source : slot.comparedWith)
            if (OutfitHornValue(source, texts, memos) == own)
                return true;
        return false;
    }
    return false;
}
