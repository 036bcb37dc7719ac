#pragma once

#include "database/Abilities.h"

#include <QString>
#include <array>
#include <cstddef>
#include <string_view>

// The thirteen rows of Main's ability board and of the comparison window's
// values: the twelve abilities (DatabaseFormat::Abilities), then their sum
// 综合, which the windows name as they name the abilities (Zonghe, ZH).
inline constexpr DatabaseFormat::Ability AbilitySum = {u"综合", "Zonghe", "ZH"};
inline constexpr std::size_t AbilityRowCount = DatabaseFormat::AbilityCount + 1;
inline constexpr std::array<DatabaseFormat::Ability, AbilityRowCount> AbilityRows = [] {
    std::array<DatabaseFormat::Ability, AbilityRowCount> rows{};
    for (std::size_t i = 0; i < DatabaseFormat::AbilityCount; ++i)
        rows[i] = DatabaseFormat::Abilities[i];
    rows[DatabaseFormat::AbilityCount] = AbilitySum;
    return rows;
}();

// A control name put together in a constant expression and held as a text
// of its own, so that it serves where a name must be a const char*. There, a
// name longer than the text can hold fails to compile.
class ComposedName {
public:
    constexpr ComposedName() = default;
    constexpr ComposedName(std::string_view head, std::string_view tail)
    {
        for (const char c : head)
            m_text[m_size++] = c;
        for (const char c : tail)
            m_text[m_size++] = c;
        m_text[m_size] = '\0';
    }
    constexpr const char* c_str() const { return m_text; }
    constexpr std::string_view view() const { return {m_text, m_size}; }

private:
    char m_text[16] = {};
    std::size_t m_size = 0;
};

// The name label of each row on Main: "Label_" and the initials ("Label_PD"),
// but the sum's, which is spelled "label_ZH".
inline constexpr std::array<ComposedName, AbilityRowCount> AbilityNameLabels = [] {
    std::array<ComposedName, AbilityRowCount> labels{};
    for (std::size_t i = 0; i < AbilityRowCount; ++i)
        labels[i] =
            ComposedName(i < DatabaseFormat::AbilityCount ? "Label_" : "label_", AbilityRows[i].initials);
    return labels;
}();

// The caption of a row's name on Main and on the comparison window: its
// characters with a blank between each two ("跑 动").
inline QString SpacedCaption(const DatabaseFormat::Ability& row)
{
    QString caption;
    for (const QChar c : row.name) {
        if (!caption.isEmpty())
            caption += QLatin1Char(' ');
        caption += c;
    }
    return caption;
}
