#pragma once

#include <QString>
#include <QStringList>

#include <array>

// The level amounts written out by hand from the build rules' own table, not
// from the program's: a level, a position, and the twelve amounts in ability
// order (跑动 弹跳 对抗 传球 运球 篮板 盖帽 抢断 中投 三分 灌篮 近投).
struct LevelTableRow {
    const char* level;
    const char* position;
    const char* amounts;
};

// clang-format off
inline constexpr LevelTableRow LevelTable[] = {
    //  level    position  跑动 弹跳 对抗 传球 运球 篮板 盖帽 抢断 中投 三分 灌篮 近投
    {"11级", "G",  "+10 +2 +2 +10 +10 +2 +2 +10 +4 +10 +2 +2"},
    {"11级", "F",  "+4 +10 +4 +4 +4 +4 +4 +4 +10 +4 +4 +4"},
    {"11级", "C",  "+2 +4 +10 +4 +2 +10 +10 +2 +2 +2 +10 +10"},
    {"16级", "C",  "+3 +7 +15 +7 +3 +15 +15 +3 +3 +3 +15 +15"},
    {"31级", "C",  "+7 +14 +29 +14 +5 +29 +29 +7 +7 +7 +29 +29"},
    {"45级", "C",  "+10 +20 +40 +20 +10 +40 +40 +10 +10 +10 +40 +40"},
    {"50级", "C",  "+11 +21 +40 +20 +11 +40 +40 +11 +11 +10 +41 +40"},
    {"31级", "PF", "+5 +15 +11 +7 +5 +11 +7 +5 +11 +5 +11 +11"},
    {"45级", "PF", "+10 +26 +20 +13 +10 +20 +13 +10 +20 +10 +20 +20"},
    {"50级", "PF", "+11 +26 +21 +13 +11 +20 +13 +11 +21 +10 +21 +20"},
    {"31级", "SF", "+10 +10 +7 +7 +7 +7 +5 +8 +15 +11 +8 +8"},
    {"45级", "SF", "+20 +20 +13 +13 +13 +13 +10 +13 +26 +20 +13 +13"},
    {"50级", "SF", "+21 +21 +13 +13 +14 +13 +10 +14 +27 +20 +14 +13"},
    {"31级", "SG", "+15 +4 +4 +11 +11 +4 +4 +15 +11 +15 +4 +4"},
    {"45级", "SG", "+26 +7 +7 +20 +20 +7 +7 +26 +20 +26 +7 +7"},
    {"50级", "SG", "+26 +8 +8 +20 +20 +7 +8 +27 +21 +27 +7 +7"},
    {"31级", "PG", "+15 +5 +5 +15 +15 +4 +3 +15 +7 +11 +5 +4"},
    {"45级", "PG", "+26 +10 +10 +26 +26 +7 +8 +26 +13 +20 +10 +7"},
    {"50级", "PG", "+26 +11 +11 +26 +26 +7 +9 +27 +14 +21 +10 +7"},
};
// clang-format on

// The row's name in test data: "31级 SF".
inline QString levelRowName(const LevelTableRow& row)
{
    return QString::fromUtf8(row.level) + u' ' + QString::fromUtf8(row.position);
}

inline std::array<int, 12> levelAmounts(const LevelTableRow& row)
{
    const QStringList cells = QString::fromLatin1(row.amounts).split(u' ');
    std::array<int, 12> amounts{};
    for (std::size_t i = 0; i < amounts.size() && static_cast<qsizetype>(i) < cells.size(); ++i)
        amounts[i] = cells[static_cast<qsizetype>(i)].toInt();
    return amounts;
}

// The amounts of a level and position; none (all 0) for a pair without a row.
inline std::array<int, 12> levelAmounts(const QString& level, const QString& position)
{
    for (const LevelTableRow& row : LevelTable)
        if (level == QString::fromUtf8(row.level) && position == QString::fromUtf8(row.position))
            return levelAmounts(row);
    return {};
}
