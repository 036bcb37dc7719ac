/*
 * Carries out the steps of the base settings panel as functions without state: each step looks up
 * rows in a table from BaseTables, adds them to the captions with ApplyAdjustmentRow, pads where
 * the position and height steps call for it, and returns the captions with their CaptionSum. The
 * list steps match a text against each row's keys and turn the row's non-empty texts into items.
 * LevelStep chains the height settlement, the nested height step and the level amounts, passing
 * the captions left by the height step on to LevelAmounts.
 */
#include "app/core/BaseSteps.h"

#include "app/core/BaseTables.h"
#include "app/core/CaptionArithmetic.h"
#include "app/core/Numbers.h"

#include <utility>

namespace BaseSettings {
namespace {

// Empty places are skipped, so an empty text never matches the unused tail of a Texts array.
template <std::size_t N> bool contains(const Texts<N>& texts, QStringView text)
{
    for (QStringView t : texts) {
        if (!t.isEmpty() && t == text)
            return true;
    }
    return false;
}

// Unused empty places are dropped: a row of six places holding two texts gives a list of two
// items.
template <std::size_t N> QStringList toList(const Texts<N>& texts)
{
    QStringList list;
    for (QStringView t : texts) {
        if (!t.isEmpty())
            list.append(t.toString());
    }
    return list;
}

// Each row is tested on its own, in table order, like the steps' chains of
// separate tests; the keys are distinct, so at most one row is found.
std::optional<QStringList> listFor(const TableRows<ListRow>& rows, QStringView key)
{
    std::optional<QStringList> items;
    for (const ListRow& row : rows) {
        if (contains(row.keys, key))
            items = toList(row.items);
    }
    return items;
}

// Every row whose key equals the text is applied, in table order. A text with no row returns the
// captions unchanged, as "无VIP" does.
AbilityCaptions applyKeyed(AbilityCaptions captions, const TableRows<KeyedAdjustment>& rows, QStringView key)
{
    for (const KeyedAdjustment& row : rows) {
        if (row.key == key)
            captions = ApplyAdjustmentRow(std::move(captions), row.deltas);
    }
    return captions;
}

StepValues withSum(AbilityCaptions captions)
{
    QString sum = CaptionSum(captions);
    return {std::move(captions), std::move(sum)};
}

// Half-open index ranges into the twelve abilities: Bottom {3, 8} covers the five from 传球 to 抢断.
// None and Single give the empty range {0, 0}, so a None run appends nothing.
std::pair<std::size_t, std::size_t> abilityRange(AbilityGroup group)
{
    switch (group) {
    case AbilityGroup::All:
        return {0, 12};
    case AbilityGroup::Shoe:
        return {0, 3};
    case AbilityGroup::Bottom:
        return {3, 8};
    case AbilityGroup::Top:
        return {8, 12};
    case AbilityGroup::Set:
        return {3, 12};
    case AbilityGroup::None:
    case AbilityGroup::Single:
        break;
    }
    return {0, 0};
}

// Shoe with "+7" appends "跑动+7", "弹跳+7", "对抗+7"; Single appends its text alone.
void appendRun(QStringList& items, const OptionRun& run)
{
    if (run.group == AbilityGroup::Single) {
        items.append(run.text.toString());
        return;
    }
    const auto [first, last] = abilityRange(run.group);
    for (std::size_t i = first; i < last; ++i) {
        QString text = AbilityNames[i].toString();
        text.append(run.text);
        items.append(text);
    }
}

} // namespace

std::optional<QStringList> LevelItems(QStringView position)
{
    return listFor(LevelLists(), position);
}

StepValues PositionStep(AbilityCaptions loaded, QStringView position, QStringView recordClass)
{
    // Every matching row is applied, so a row for AnyClass and a row for the record's class both
    // add. Padding comes only after all the rows have been added.
    for (const PositionAdjustment& row : PositionAdjustments()) {
        if (row.position == position && (!row.recordClass || *row.recordClass == recordClass))
            loaded = ApplyAdjustmentRow(std::move(loaded), row.deltas);
    }
    return withSum(PadCaptions(std::move(loaded)));
}

bool IsSpecialRecord(const QString& recordSpecial)
{
    // A text that the strict reading rejects gives no value, so it counts as not special.
    const auto value = StrictNumber(recordSpecial);
    return value && *value == 1;
}

HeightSettlement SettleHeight(const QString& recordSpecial, const QString& recordHeight)
{
    if (IsSpecialRecord(recordSpecial)) {
        return {HeightCase::Special,
                {QStringLiteral("中等")},
                QStringLiteral("中等"),
                QStringLiteral("抱歉！此角色增减身高产生的能力特殊，暂时不开放选择偏高和偏矮。请选择训练。")};
    }
    // Only the exact text matches; any other text, an empty one included, falls through to Fixed.
    if (recordHeight == u"可设置") {
        return {HeightCase::Choose,
                {QStringLiteral("偏矮"), QStringLiteral("中等"), QStringLiteral("偏高")},
                QString(),
                QStringLiteral("请选择身高。（比如170-173表示偏矮，174-176表示中等，177-180表示偏高。）")};
    }
    // The record's height is both the only item and the selection. When it is empty, LevelStep
    // skips the nested height step.
    return {HeightCase::Fixed, {recordHeight}, recordHeight, QStringLiteral("请选择训练。")};
}

std::optional<QStringList> TrainingItems(QStringView level)
{
    return listFor(TrainingLists(), level);
}

StepValues LevelAmounts(AbilityCaptions captions, QStringView level, QStringView position)
{
    // Unlike the keyed steps, only the first row matching both level and position is added.
    for (const LevelAdjustment& row : LevelAdjustments()) {
        if (row.level == level && row.position == position) {
            captions = ApplyAdjustmentRow(std::move(captions), row.amounts);
            break;
        }
    }
    return withSum(std::move(captions));
}

StepValues HeightStep(AbilityCaptions captions, QStringView height)
{
    // Padding follows the addition: "5" with +2 becomes "7" and then "07".
    return withSum(PadCaptions(applyKeyed(std::move(captions), HeightAdjustments(), height)));
}

StepValues TrainingStep(AbilityCaptions captions, QStringView training)
{
    return withSum(applyKeyed(std::move(captions), TrainingAdjustments(), training));
}

QStringList VipItems()
{
    return {QStringLiteral("无VIP"), QStringLiteral("VIP")};
}

StepValues VipStep(AbilityCaptions captions, QStringView vip)
{
    return withSum(applyKeyed(std::move(captions), VipAdjustment(), vip));
}

std::vector<OutfitListItems> OutfitLists(QStringView level)
{
    // Tiers are matched by whole text. A level listed in both tiers gets both runs, tier1 first.
    const bool tier1 = contains(OptionTier1().levels, level);
    const bool tier2 = contains(OptionTier2().levels, level);
    std::vector<OutfitListItems> lists;
    lists.reserve(FirstOptionLists().size());
    for (const FirstOptionList& row : FirstOptionLists()) {
        QStringList items;
        // Unused places among the five keep group None and add nothing.
        for (const OptionRun& run : row.everyLevel)
            appendRun(items, run);
        if (tier1)
            appendRun(items, row.tier1);
        if (tier2)
            appendRun(items, row.tier2);
        lists.push_back({row.list, std::move(items)});
    }
    return lists;
}

QString TipAfterPosition()
{
    return QStringLiteral("请选择等级。");
}

QString TipAfterHeight()
{
    return QStringLiteral("请选择训练。");
}

QString TipAfterTraining()
{
    return QStringLiteral("请选择VIP。");
}

QString TipAfterVip()
{
    return QStringLiteral("设定角色的衣物能力。[ 双击“角色能力设定”可切换查看㈠㈡㈢㈣ ]");
}

LevelStepValues LevelStep(const AbilityCaptions& captions, QStringView level, QStringView position,
                          const QString& recordSpecial, const QString& recordHeight)
{
    LevelStepValues step{SettleHeight(recordSpecial, recordHeight), std::nullopt, std::nullopt, {}};
    AbilityCaptions current = captions;
    // Assigning the height runs the height step at once, before the level
    // amounts; an empty height text ends that step before it changes anything.
    if (step.height.heightCase != HeightCase::Choose && !step.height.selectedHeight.isEmpty()) {
        step.nestedHeight = HeightStep(current, step.height.selectedHeight);
        current = step.nestedHeight->captions;
    }
    // The training items depend on the level alone, whatever the height case.
    step.trainingItems = TrainingItems(level);
    step.values = LevelAmounts(std::move(current), level, position);
    return step;
}

} // namespace BaseSettings
