#pragma once

#include "app/core/AbilityCaptions.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>
#include <vector>

// The computing core of panel ㈠ of Main: position, level, height, training
// and VIP, and the option lists of panels ㈡ to ㈣. Every function takes what
// a step reads (caption texts, list texts, record values) and returns what it
// writes; the handlers of Main show, hide, enable and focus.
//
// The steps return values instead of writing controls so that the rules can
// be tested without a window and the handlers (app/main/MainBaseSteps.cpp)
// stay a thin sequence of reads, one call and writes. What the handlers must
// keep to, because the steps cannot see it:
// - A step reads the twelve captions as they are when it runs: Dji_Click
//   assigns the height first, which runs Sgao_Click nested and pads the
//   captions, and only then reads them for LevelAmounts.
// - FillOutfitLists appends each entry of OutfitLists(level) once, in the
//   order given, to the list of that name, and clears, enables and selects
//   nothing: the order leaves the same items as filling tier by tier.

namespace BaseSettings {

// What a step writes into the value labels and Zonghe.
struct StepValues {
    AbilityCaptions captions;
    QString sum;
};

// Position step. The items of Dji for a position; no value when the position
// has no entry (Dji then stays as the reset left it: empty).
std::optional<QStringList> LevelItems(QStringView position);

// The freshly loaded captions with the row of PositionAdjustments for the
// position and the record's class added, padded, and their sum.
StepValues PositionStep(AbilityCaptions loaded, QStringView position, QStringView recordClass);

// Level step.
enum class HeightCase {
    Special, // a special record: "中等" only, chosen at once
    Choose,  // height "可设置": the user picks one of three
    Fixed,   // the record's own height text, chosen at once
};

struct HeightSettlement {
    HeightCase heightCase;
    QStringList heightItems; // the items of Sgao
    QString selectedHeight;  // assigned to Sgao; empty for Choose
    QString tip;             // the level step's own text for Tip
};

// A record is special when its 特殊 value reads as the number 1 by the strict
// reading ("1", "01", "1.0"); empty, other numbers and non-numbers are not.
bool IsSpecialRecord(const QString& recordSpecial);

// Which height case applies: special first, whatever the height; then a
// height of exactly "可设置"; every other height text is fixed.
HeightSettlement SettleHeight(const QString& recordSpecial, const QString& recordHeight);

// The items of Xlian for a level; no value when the level has no row.
std::optional<QStringList> TrainingItems(QStringView level);

// The captions with the level's row of LevelAdjustments for the position
// added (no padding), and their sum.
StepValues LevelAmounts(AbilityCaptions captions, QStringView level, QStringView position);

// Height step: the row of HeightAdjustments added, padded, and the sum.
StepValues HeightStep(AbilityCaptions captions, QStringView height);

// Training step: the row of TrainingAdjustments added (no padding), and the sum.
StepValues TrainingStep(AbilityCaptions captions, QStringView training);

// The items of Vip, appended by the training step.
QStringList VipItems();

// VIP step: VipAdjustment added for "VIP", nothing for "无VIP", and the sum.
StepValues VipStep(AbilityCaptions captions, QStringView vip);

// FillOutfitLists: the items of the sixteen lists of panels ㈡ to ㈣ for a
// level, in filling order.
struct OutfitListItems {
    QStringView list; // the list's control name in Main ("Youxie1" ... "DuiyouB2")
    QStringList items;
};
std::vector<OutfitListItems> OutfitLists(QStringView level);

// The texts the steps write into Tip.
QString TipAfterPosition(); // "请选择等级。"
QString TipAfterHeight();   // "请选择训练。"
QString TipAfterTraining(); // "请选择VIP。"
QString TipAfterVip();      // the outfit prompt

// The whole level step as Dji_Click computes it, the nested height step
// included, for checking a build without a window.
struct LevelStepValues {
    HeightSettlement height;
    std::optional<StepValues> nestedHeight; // what the nested Sgao_Click wrote, when it ran
    std::optional<QStringList> trainingItems;
    StepValues values; // what Dji_Click leaves
};
LevelStepValues LevelStep(const AbilityCaptions& captions, QStringView level, QStringView position,
                          const QString& recordSpecial, const QString& recordHeight);

} // namespace BaseSettings
