#pragma once

#include "app/core/AdjustmentRow.h"

#include <QStringView>
#include <array>
#include <cstddef>
#include <optional>

// The tables of the base settings panel. Each lives in its own file under
// tables/, one initializer row per table row, cells in ability order.

namespace BaseSettings {

// The rows of one table, in table order.
template <class Row> class TableRows {
public:
    template <std::size_t N> constexpr TableRows(const Row (&rows)[N]) : m_rows(rows), m_count(N) {}
    constexpr const Row* begin() const { return m_rows; }
    constexpr const Row* end() const { return m_rows + m_count; }
    constexpr std::size_t size() const { return m_count; }
    constexpr const Row& operator[](std::size_t i) const { return m_rows[i]; }

private:
    const Row* m_rows;
    std::size_t m_count;
};

// A short run of texts; unused places at the end stay empty.
template <std::size_t N> using Texts = std::array<QStringView, N>;

// LevelLists and TrainingLists: a list's items, chosen by the whole text of
// another list; any one of the keys selects the row.
struct ListRow {
    Texts<4> keys;
    Texts<6> items;
};

// PositionAdjustments: keyed by the position (text of ZYe) and the record's
// class (caption of Zhiye); AnyClass matches every class.
struct PositionAdjustment {
    QStringView position;
    std::optional<QStringView> recordClass;
    AdjustmentRow deltas;
};
inline constexpr std::nullopt_t AnyClass = std::nullopt;

// LevelAdjustments: keyed by the level (text of Dji) and the position.
struct LevelAdjustment {
    QStringView level;
    QStringView position;
    AdjustmentRow amounts;
};

// HeightAdjustments, TrainingAdjustments and VipAdjustment: keyed by the whole
// text of one list.
struct KeyedAdjustment {
    QStringView key;
    AdjustmentRow deltas;
};

// FirstOptionLists. A run stands for the texts of one cell of the table:
// Single is the one text itself ("不选择"); a group is one text per ability
// of the group, in ability order, the ability's name followed by the text
// ("+7", "角", "龙头").
enum class AbilityGroup {
    None,   // no run
    Single, // the text alone
    All,    // all twelve
    Shoe,   // 跑动 弹跳 对抗
    Bottom, // 传球 运球 篮板 盖帽 抢断
    Top,    // 中投 三分 灌篮 近投
    Set,    // the bottom group followed by the top group
};

struct OptionRun {
    AbilityGroup group = AbilityGroup::None;
    QStringView text;
};

struct FirstOptionList {
    QStringView list;        // the list's control name in Main
    OptionRun everyLevel[5]; // at every level, in order
    OptionRun tier1;         // added at the tier-1 levels
    OptionRun tier2;         // added at the tier-2 levels
};

// The levels of each option tier (compared whole with the text of Dji).
struct OptionTier {
    Texts<3> levels;
};

TableRows<ListRow> LevelLists();
TableRows<PositionAdjustment> PositionAdjustments();
TableRows<ListRow> TrainingLists();
TableRows<LevelAdjustment> LevelAdjustments();
TableRows<KeyedAdjustment> HeightAdjustments();
TableRows<KeyedAdjustment> TrainingAdjustments();
TableRows<KeyedAdjustment> VipAdjustment();
TableRows<FirstOptionList> FirstOptionLists();
OptionTier OptionTier1();
OptionTier OptionTier2();

} // namespace BaseSettings
