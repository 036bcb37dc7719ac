#pragma once

#include "app/core/OutfitControls.h"
#include "app/core/OutfitListTexts.h"
#include "common/MsgStyle.h"

#include <QString>
#include <optional>
#include <vector>

// The one-horn rule: each ability takes at most one horn across the six slots
// that offer horns or dragon heads, and a dragon head counts as the horn of
// its ability. Horns are compared as whole texts.

// Reset values of the three memos. The panel reset and the rule share these:
// they differ from each other and from every option text, so a memo that
// still holds its reset value blocks nothing.
inline constexpr QStringView HairstyleHornReset = u"1";
inline constexpr QStringView TeammateAHornReset = u"2";
inline constexpr QStringView TeammateBHornReset = u"3";

// The horn memos of the main window. A default-constructed value is the reset
// state; the panel reset assigns OutfitHornMemos{}.
struct OutfitHornMemos {
    QString HairstyleHorn = HairstyleHornReset.toString();
    QString TeammateAHorn = TeammateAHornReset.toString();
    QString TeammateBHorn = TeammateBHornReset.toString();
};

// The refusal of a second horn: one OK button, exclamation icon. It is the only
// message box of the outfit panels.
inline constexpr QStringView HornRefusalText = u"无法再叠加相同能力！请重新选择！";
inline constexpr QStringView HornRefusalTitle = u"砚澄提示：";
inline constexpr MsgStyle HornRefusalStyle{MsgButtons::Ok, MsgIcon::Exclamation, 1};

// What a slot's horn is, or what it is compared with: a memo or the current
// text of a horn list.
enum class OutfitHornSource {
    HairstyleHorn,
    ToubeibuText,
    DuiyouA1Text,
    TeammateAHorn,
    DuiyouB1Text,
    TeammateBHorn,
};

// One slot of the rule, in the order of the walk. A slot with a memo writes it
// on a dragon-head pick before its check, and keeps it when refused. A slot is
// compared with every slot before it and only with those.
struct OutfitHornSlot {
    int order;
    OutfitList list;
    OutfitHornSource horn;
    std::optional<OutfitHornSource> memoWritten;
    std::vector<OutfitHornSource> comparedWith;
};
const std::vector<OutfitHornSlot>& OutfitHornRuleTable();

// The horn that a dragon-head text counts as ("近投龙头" gives "近投角").
std::optional<QString> OutfitHornOfDragonHead(const QString& text);

// The value a source holds now.
QString OutfitHornValue(OutfitHornSource source, const OutfitListTexts& texts, const OutfitHornMemos& memos);

// Puts the pick of one slot (its list's text in texts) to the rule: writes the
// slot's memo when the pick is a dragon head, then compares the slot's horn
// with the values of its row. Returns true when the pick is refused: the step
// then shows the refusal and ends with no bonus, no blink and its list still
// open. "不选择" escapes (no memo, no check); lists outside the rule pass.
bool OutfitHornRefused(OutfitList list, const OutfitListTexts& texts, OutfitHornMemos& memos);
