#pragma once

#include "app/core/AbilityRows.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

// Texts of Main's message line (the label Tip in the strip Frame6): the
// explanations of the thirteen ability names, the class list shown by a left
// press and the copy made by a right press, the tool tip, and the texts of
// the boxes those presses show.

// Title of every message box of Main.
QString MainBoxTitle();

// One row of Frame4: the ability-name label, the value label beside it (the
// two turn bold together under the pointer) and the explanation that a click
// on the name writes into Tip.
struct AbilityExplanation {
    const char* nameLabel;  // Label_PD .. Label_JT, label_ZH
    const char* valueLabel; // Paodong .. Jintou, Zonghe
    QString text;
};

// The thirteen rows in Frame4's order: the twelve abilities, then the sum
// (AbilityRows).
const std::array<AbilityExplanation, AbilityRowCount>& AbilityExplanations();

// The row whose name label or value label has this object name; -1 for none.
// Names are compared exactly (label_ZH is spelled with a lower-case l).
int AbilityRowOf(const QString& labelName);

// Tip's tool tip while the pointer moves over it: always the whole message,
// also the part that has scrolled out of view.
QString TipToolTip(const QString& tipCaption);

// What a right press puts on the clipboard: the message followed directly by
// the program's version tag, "[KVT2012 - 2.5]" for version 2.5. Tip keeps its
// caption; the tag is never stored in it.
QString TipCopyText(const QString& tipCaption, const QString& versionText);
QString TipCopiedMessage();

// ---- Class list of a left press -------------------------------------------

// Why a left press shows no list: "未选择任何角色！" while no character is
// loaded (Zhiye empty), "无任何职业信息！" when Xingbie reads "可选择";
// nothing when the list can be shown. Both boxes: information icon, OK.
std::optional<QString> ClassListRefusal(const QString& zhiyeCaption, const QString& xingbieCaption);

// The position whose list is shown: "C" for a record of class C, otherwise the
// record's recommended position (which may be empty).
QString ClassListPosition(const QString& zhiyeCaption, const QString& recommendedPosition);

// One member read from the class section (NumberedList::classMembers): the
// number of its key and its value.
struct ClassListEntry {
    int index;
    QString value;
};

// The text of the list box: the heading “position”角色列表： and, in the given
// order, one line per entry with a value, numbered by its key's index (so
// gaps between keys stay gaps), CR LF before each and none after the last.
// A class without members gives the heading alone.
QString ClassListText(const QString& position, const std::vector<ClassListEntry>& entries);
