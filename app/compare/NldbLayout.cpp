/*
 * Holds the comparison window's layout as three tables joined into one: the frame Frame_VS with
 * its 28 lines, the grid of row headers and cells, and the buttons with the two foot labels. Every
 * grid control names Frame_VS as its parent, so its coordinates count from the frame, while Zj and
 * Ztt sit on the window itself below it. The grid is a constexpr array so that static_asserts can
 * check, while compiling, that it has one header and five cells per row of ComparisonGrid and that
 * its names follow the names Nldb builds its labels with. Nldb passes table() to useLayout, adds
 * controls under the same names and then applies it. The thin horizontal lines stand 342 twips
 * apart, from 120 to 5934.
 */
#include "app/compare/NldbLayout.h"

#include "app/core/ComparisonGrid.h"
#include "forms/Colors.h"

#include <iterator>
#include <string_view>
#include <vector>

namespace NldbLayout {

namespace {

// Used by every line of FrameAndLines, which is defined after it in this file and so is
// initialised after it.
const QColor Black = Colors::fromBgr(0);

// Twips; the grid's labels and buttons inside Frame_VS. The headers, Zj and
// Ztt fit themselves to their text after. The cells are as tall as their
// text needs here: 255 in the rows of texts (designed 240), a line of their
// type; 240 in the rows of values, as designed: the digits of 12 pt, bold
// too, reach less far down than a line of the font leaves them. Taller, a
// value cell would lie over its row's line and take the line's clicks.
// The grid's lines: points in twips, colour, width in pixels. Thick lines
// part the bands: the character row, the five text rows, the twelve ability
// rows, the sum and the buttons.
// clang-format off
const LayoutTable FrameAndLines = {
    {"Frame_VS",   "",            0,  -80, 6300, 7335},
    LayoutLine{"Line1",  "Frame_VS",   20,  120, 6260,  120, Black, 2},
    LayoutLine{"Line2",  "Frame_VS",   20,  462, 6260,  462, Black, 2},
    LayoutLine{"Line3",  "Frame_VS",   20,  804, 6260,  804, Black, 1},
    LayoutLine{"Line4",  "Frame_VS",   20, 1146, 6260, 1146, Black, 1},
    LayoutLine{"Line5",  "Frame_VS",   20, 1488, 6260, 1488, Black, 1},
    LayoutLine{"Line6",  "Frame_VS",   20, 1830, 6260, 1830, Black, 1},
    LayoutLine{"Line7",  "Frame_VS",   20, 2172, 6260, 2172, Black, 2},
    LayoutLine{"Line8",  "Frame_VS",   20, 2514, 6260, 2514, Black, 1},
    LayoutLine{"Line9",  "Frame_VS",   20, 2856, 6260, 2856, Black, 1},
    LayoutLine{"Line10", "Frame_VS",   20, 3198, 6260, 3198, Black, 1},
    LayoutLine{"Line11", "Frame_VS",   20, 3540, 6260, 3540, Black, 1},
    LayoutLine{"Line12", "Frame_VS",   20, 3882, 6260, 3882, Black, 1},
    LayoutLine{"Line13", "Frame_VS",   20, 4224, 6260, 4224, Black, 1},
    LayoutLine{"Line14", "Frame_VS",   20, 4566, 6260, 4566, Black, 1},
    LayoutLine{"Line15", "Frame_VS",   20, 4908, 6260, 4908, Black, 1},
    LayoutLine{"Line16", "Frame_VS",   20, 5250, 6260, 5250, Black, 1},
    LayoutLine{"Line17", "Frame_VS",   20, 5592, 6260, 5592, Black, 1},
    LayoutLine{"Line18", "Frame_VS",   20, 5934, 6260, 5934, Black, 1},
    LayoutLine{"Line19", "Frame_VS",   20, 6280, 6260, 6280, Black, 2},
    LayoutLine{"Line20", "Frame_VS",   20, 6630, 6260, 6630, Black, 2},
    LayoutLine{"Line21", "Frame_VS",   20, 7320, 6260, 7320, Black, 2},
    LayoutLine{"Line22", "Frame_VS",   15,  120,   15, 7320, Black, 2},
    LayoutLine{"Line23", "Frame_VS", 6255,  120, 6255, 7320, Black, 2},
    LayoutLine{"Line24", "Frame_VS",  960,  120,  960, 6620, Black, 2},
    LayoutLine{"Line25", "Frame_VS", 2040,  120, 2040, 6620, Black, 1},
    LayoutLine{"Line26", "Frame_VS", 3105,  120, 3105, 6620, Black, 1},
    LayoutLine{"Line27", "Frame_VS", 4155,  120, 4155, 6620, Black, 1},
    LayoutLine{"Line28", "Frame_VS", 5220,  120, 5220, 6620, Black, 1},
};

// The row headers, top to bottom, then the cells row by row, each row's
// from column 1 to 5.
constexpr LayoutPlace Grid[] = {
    {"Label_JS",   "Frame_VS",  210,  195,  525,  210},
    {"Label_ZY",   "Frame_VS",  210,  540,  525,  210},
    {"Label_SG",   "Frame_VS",  210,  885,  525,  210},
    {"Label_DJ",   "Frame_VS",  210, 1230,  525,  210},
    {"Label_XL",   "Frame_VS",  210, 1560,  525,  210},
    {"Label_VIP",  "Frame_VS",  210, 1905,  525,  210},
    {"Paodong",    "Frame_VS",  210, 2260,  525,  210},
    {"Tantiao",    "Frame_VS",  210, 2601,  525,  210},
    {"Duikang",    "Frame_VS",  210, 2942,  525,  210},
    {"Chuanqiu",   "Frame_VS",  210, 3283,  525,  210},
    {"Yunqiu",     "Frame_VS",  210, 3624,  525,  210},
    {"Lanban",     "Frame_VS",  210, 3965,  525,  210},
    {"Gaimao",     "Frame_VS",  210, 4306,  525,  210},
    {"Qiangduan",  "Frame_VS",  210, 4647,  525,  210},
    {"Zhongtou",   "Frame_VS",  210, 4988,  525,  210},
    {"Sanfen",     "Frame_VS",  210, 5329,  525,  210},
    {"Guanlan",    "Frame_VS",  210, 5670,  525,  210},
    {"Jintou",     "Frame_VS",  210, 6011,  525,  210},
    {"Zonghe",     "Frame_VS",  210, 6360,  525,  210},
    {"Label_JS1",  "Frame_VS", 1020,  200, 1005,  255},
    {"Label_JS2",  "Frame_VS", 2075,  200, 1005,  255},
    {"Label_JS3",  "Frame_VS", 3130,  200, 1005,  255},
    {"Label_JS4",  "Frame_VS", 4185,  200, 1005,  255},
    {"Label_JS5",  "Frame_VS", 5240,  200, 1005,  255},
    {"Label_ZY1",  "Frame_VS", 1040,  540,  930,  255},
    {"Label_ZY2",  "Frame_VS", 2100,  540,  930,  255},
    {"Label_ZY3",  "Frame_VS", 3160,  540,  930,  255},
    {"Label_ZY4",  "Frame_VS", 4220,  540,  930,  255},
    {"Label_ZY5",  "Frame_VS", 5280,  540,  930,  255},
    {"Label_SG1",  "Frame_VS", 1040,  885,  930,  255},
    {"Label_SG2",  "Frame_VS", 2100,  885,  930,  255},
    {"Label_SG3",  "Frame_VS", 3160,  885,  930,  255},
    {"Label_SG4",  "Frame_VS", 4220,  885,  930,  255},
    {"Label_SG5",  "Frame_VS", 5280,  885,  930,  255},
    {"Label_DJ1",  "Frame_VS", 1040, 1230,  930,  255},
    {"Label_DJ2",  "Frame_VS", 2100, 1230,  930,  255},
    {"Label_DJ3",  "Frame_VS", 3160, 1230,  930,  255},
    {"Label_DJ4",  "Frame_VS", 4220, 1230,  930,  255},
    {"Label_DJ5",  "Frame_VS", 5280, 1230,  930,  255},
    {"Label_XL1",  "Frame_VS", 1040, 1560,  930,  255},
    {"Label_XL2",  "Frame_VS", 2100, 1560,  930,  255},
    {"Label_XL3",  "Frame_VS", 3160, 1560,  930,  255},
    {"Label_XL4",  "Frame_VS", 4220, 1560,  930,  255},
    {"Label_XL5",  "Frame_VS", 5280, 1560,  930,  255},
    {"Label_VIP1", "Frame_VS", 1040, 1905,  930,  255},
    {"Label_VIP2", "Frame_VS", 2100, 1905,  930,  255},
    {"Label_VIP3", "Frame_VS", 3160, 1905,  930,  255},
    {"Label_VIP4", "Frame_VS", 4220, 1905,  930,  255},
    {"Label_VIP5", "Frame_VS", 5280, 1905,  930,  255},
    {"Paodong1",   "Frame_VS", 1200, 2247,  645,  240},
    {"Paodong2",   "Frame_VS", 2280, 2247,  645,  240},
    {"Paodong3",   "Frame_VS", 3330, 2247,  645,  240},
    {"Paodong4",   "Frame_VS", 4380, 2247,  645,  240},
    {"Paodong5",   "Frame_VS", 5430, 2247,  645,  240},
    {"Tantiao1",   "Frame_VS", 1200, 2589,  645,  240},
    {"Tantiao2",   "Frame_VS", 2280, 2589,  645,  240},
    {"Tantiao3",   "Frame_VS", 3330, 2589,  645,  240},
    {"Tantiao4",   "Frame_VS", 4380, 2589,  645,  240},
    {"Tantiao5",   "Frame_VS", 5430, 2589,  645,  240},
    {"Duikang1",   "Frame_VS", 1200, 2931,  645,  240},
    {"Duikang2",   "Frame_VS", 2280, 2931,  645,  240},
    {"Duikang3",   "Frame_VS", 3330, 2931,  645,  240},
    {"Duikang4",   "Frame_VS", 4380, 2931,  645,  240},
    {"Duikang5",   "Frame_VS", 5430, 2931,  645,  240},
    {"Chuanqiu1",  "Frame_VS", 1200, 3273,  645,  240},
    {"Chuanqiu2",  "Frame_VS", 2280, 3273,  645,  240},
    {"Chuanqiu3",  "Frame_VS", 3330, 3273,  645,  240},
    {"Chuanqiu4",  "Frame_VS", 4380, 3273,  645,  240},
    {"Chuanqiu5",  "Frame_VS", 5430, 3273,  645,  240},
    {"Yunqiu1",    "Frame_VS", 1200, 3615,  645,  240},
    {"Yunqiu2",    "Frame_VS", 2280, 3615,  645,  240},
    {"Yunqiu3",    "Frame_VS", 3330, 3615,  645,  240},
    {"Yunqiu4",    "Frame_VS", 4380, 3615,  645,  240},
    {"Yunqiu5",    "Frame_VS", 5430, 3615,  645,  240},
    {"Lanban1",    "Frame_VS", 1200, 3957,  645,  240},
    {"Lanban2",    "Frame_VS", 2280, 3957,  645,  240},
    {"Lanban3",    "Frame_VS", 3330, 3957,  645,  240},
    {"Lanban4",    "Frame_VS", 4380, 3957,  645,  240},
    {"Lanban5",    "Frame_VS", 5430, 3957,  645,  240},
    {"Gaimao1",    "Frame_VS", 1200, 4299,  645,  240},
    {"Gaimao2",    "Frame_VS", 2280, 4299,  645,  240},
    {"Gaimao3",    "Frame_VS", 3330, 4299,  645,  240},
    {"Gaimao4",    "Frame_VS", 4380, 4299,  645,  240},
    {"Gaimao5",    "Frame_VS", 5430, 4299,  645,  240},
    {"Qiangduan1", "Frame_VS", 1200, 4641,  645,  240},
    {"Qiangduan2", "Frame_VS", 2280, 4641,  645,  240},
    {"Qiangduan3", "Frame_VS", 3330, 4641,  645,  240},
    {"Qiangduan4", "Frame_VS", 4380, 4641,  645,  240},
    {"Qiangduan5", "Frame_VS", 5430, 4641,  645,  240},
    {"Zhongtou1",  "Frame_VS", 1200, 4983,  645,  240},
    {"Zhongtou2",  "Frame_VS", 2280, 4983,  645,  240},
    {"Zhongtou3",  "Frame_VS", 3330, 4983,  645,  240},
    {"Zhongtou4",  "Frame_VS", 4380, 4983,  645,  240},
    {"Zhongtou5",  "Frame_VS", 5430, 4983,  645,  240},
    {"Sanfen1",    "Frame_VS", 1200, 5325,  645,  240},
    {"Sanfen2",    "Frame_VS", 2280, 5325,  645,  240},
    {"Sanfen3",    "Frame_VS", 3330, 5325,  645,  240},
    {"Sanfen4",    "Frame_VS", 4380, 5325,  645,  240},
    {"Sanfen5",    "Frame_VS", 5430, 5325,  645,  240},
    {"Guanlan1",   "Frame_VS", 1200, 5667,  645,  240},
    {"Guanlan2",   "Frame_VS", 2280, 5667,  645,  240},
    {"Guanlan3",   "Frame_VS", 3330, 5667,  645,  240},
    {"Guanlan4",   "Frame_VS", 4380, 5667,  645,  240},
    {"Guanlan5",   "Frame_VS", 5430, 5667,  645,  240},
    {"Jintou1",    "Frame_VS", 1200, 6009,  645,  240},
    {"Jintou2",    "Frame_VS", 2280, 6009,  645,  240},
    {"Jintou3",    "Frame_VS", 3330, 6009,  645,  240},
    {"Jintou4",    "Frame_VS", 4380, 6009,  645,  240},
    {"Jintou5",    "Frame_VS", 5430, 6009,  645,  240},
    {"Zonghe1",    "Frame_VS", 1200, 6360,  645,  240},
    {"Zonghe2",    "Frame_VS", 2280, 6360,  645,  240},
    {"Zonghe3",    "Frame_VS", 3330, 6360,  645,  240},
    {"Zonghe4",    "Frame_VS", 4380, 6360,  645,  240},
    {"Zonghe5",    "Frame_VS", 5430, 6360,  645,  240},
};

// The clear-all button sits at the left under the headers, and each column's import button ComDRn
// and clear button ComClearn share one rectangle (the fifth pair is 15 twips apart). Nldb's
// ShowColumnTaken keeps only one of each pair visible. Zj and Ztt name no parent, so their top of
// 7410 counts on the window, below the frame's foot at 7255 (−80 + 7335). Ztt's zero size gives
// way once it sizes itself to its caption.
const LayoutTable ButtonsAndFoot = {
    {"ComClear",   "Frame_VS",  150, 6795,  735,  375},
    {"ComDR1",     "Frame_VS", 1203, 6795,  735,  375},
    {"ComClear1",  "Frame_VS", 1203, 6795,  735,  375},
    {"ComDR2",     "Frame_VS", 2256, 6795,  735,  375},
    {"ComClear2",  "Frame_VS", 2256, 6795,  735,  375},
    {"ComDR3",     "Frame_VS", 3309, 6795,  735,  375},
    {"ComClear3",  "Frame_VS", 3309, 6795,  735,  375},
    {"ComDR4",     "Frame_VS", 4362, 6795,  735,  375},
    {"ComClear4",  "Frame_VS", 4362, 6795,  735,  375},
    {"ComDR5",     "Frame_VS", 5400, 6795,  735,  375},
    {"ComClear5",  "Frame_VS", 5415, 6795,  735,  375},
    {"Zj",         "",         5520, 7410,  720,  180},
    {"Ztt",        "",           20, 7410,    0,    0},
};
// clang-format on

constexpr auto GridRows = static_cast<std::size_t>(ComparisonGrid::Rows);
// These are size_t copies of the grid's counts, so the compile-time check below can index the
// arrays without casts.
constexpr auto GridColumns = static_cast<std::size_t>(ComparisonGrid::Columns);
// The index in Grid of the first ability header, Paodong; the six entries before it are the
// headers of the text rows.
constexpr auto FirstAbilityRow = static_cast<std::size_t>(ComparisonGrid::PaodongRow);

// A row's cells are named after its header, with the column's digit; the
// headers of the ability rows and the sum after those (AbilityRows).
constexpr bool gridNamesItsRows()
{
    // The first pass goes row by row: each of the row's five cells must be the header's name plus
    // one digit, with column 0 giving '1', so for header Tantiao the cells must read Tantiao1 to
    // Tantiao5.
    for (std::size_t row = 0; row < GridRows; ++row) {
        // Headers fill the first GridRows entries of Grid, in the same order as the rows.
        const std::string_view header = Grid[row].name;
        for (std::size_t column = 0; column < GridColumns; ++column) {
            // The cells follow the headers row by row, so row 1, column 2 is entry 19 + 1 × 5 + 2
            // = 26, which is Label_ZY3.
            const std::string_view cell = Grid[GridRows + row * GridColumns + column].name;
            // The name must be exactly one character longer than the header, start with it and end
            // in the column's digit; one character holds that digit only while there are at most
            // nine columns, since '1' + 8 is '9'.
            if (cell.size() != header.size() + 1 || cell.substr(0, header.size()) != header ||
                cell.back() != static_cast<char>('1' + column))
                return false;
        }
    }
    // The second pass requires the headers from Paodong on to equal the pinyin of AbilityRows,
    // which are the names Nldb's rowHeader gives those header labels, so every label Nldb adds
    // finds its place in this table.
    for (std::size_t i = 0; i < AbilityRowCount; ++i)
        if (std::string_view(Grid[FirstAbilityRow + i].name) != AbilityRows[i].pinyin)
            return false;
    // Reached only when both passes found no mismatch.
    return true;
}
// 19 headers plus 19 × 5 cells make 114 entries, one for each label that Nldb's buildGrid adds and
// connectHandlers makes colourable.
static_assert(std::size(Grid) == GridRows * (1 + GridColumns),
              "a header and a cell for each column of every row");
// Evaluated while compiling, so a renamed row or cell stops the build instead of reaching the
// window.
static_assert(gridNamesItsRows(), "the grid's names follow its rows");

// The array is copied into a vector for the table, and the array itself stays for the checks
// above.
const LayoutTable GridTable(std::vector<LayoutPlace>(std::begin(Grid), std::end(Grid)));
// Built once, after the three tables it joins, because objects of one file are initialised in the
// order they are written, so it must stay below them.
const LayoutTable ComparisonLayout = LayoutTable::joined({&FrameAndLines, &GridTable, &ButtonsAndFoot});

} // namespace

// Returns the same joined table on each call; Nldb's constructor uses it both for useLayout and
// for naming the Line controls it adds from lines().
const LayoutTable& table()
{
    return ComparisonLayout;
}

} // namespace NldbLayout
