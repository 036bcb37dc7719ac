/*
 * Supplies the levelling table: one row per level step from 1 to 49, giving the level the step
 * starts from, the experience that step takes and whether it grants ability points.
 */
#include "app/core/Levelling.h"

namespace Levelling {

// The rows are built once, on the first call, as a function-local static and returned by
// reference, so every caller reads the same array. Index i holds the step from level i+1: rows[44]
// is level 45, 630000 experience, no ability points.
const std::array<LevelStep, 49>& LevelStepTable()
{
    // Levels 46 to 49 give no ability points: the figures of a build change
    // at 45 and again at 50 only.
    // clang-format off
    static const std::array<LevelStep, 49> rows = {{
        // from level, experience of the step, ability points
        { 1,      60, true},
        { 2,     180, true},
        { 3,     345, true},
        { 4,     550, true},
        { 5,     785, true},
        { 6,    1050, true},
        { 7,    1345, true},
        { 8,    1665, true},
        { 9,    2010, true},
        {10,    2380, true},
        {11,    2770, true},
        {12,    3185, true},
        {13,    3620, true},
        {14,    4075, true},
        {15,    4540, true},
        {16,    8165, true},
        {17,    9000, true},
        {18,    9860, true},
        {19,   10750, true},
        {20,   11670, true},
        {21,   12620, true},
        {22,   13595, true},
        {23,   14595, true},
        {24,   15630, true},
        {25,   26740, true},
        {26,   28470, true},
        {27,   30240, true},
        {28,   32055, true},
        {29,   33905, true},
        {30,   35790, true},
        {31,   22840, true},
        {32,   24030, true},
        {33,   25245, true},
        {34,   26480, true},
        {35,   27741, true},
        {36,   64355, true},
        {37,   67235, true},
        {38,   70170, true},
        {39,   73144, true},
        {40,   98650, true},
        {41,  102621, true},
        {42,  210000, true},
        {43,  350000, true},
        {44,  490000, true},
        {45,  630000, false},
        {46,  770000, false},
        {47,  910000, false},
        {48, 1050000, false},
        {49, 1190000, true},
    }};
    // clang-format on
    return rows;
}

} // namespace Levelling
