/*
 * Lists the total experience for each level item of Combo_LV, from Lv.1 at zero up to Lv.50, in
 * rising order.
 */
#include "app/core/Levelling.h"

namespace Levelling {

const std::array<LevelExp, 14>& LevelExpTable()
{
    // clang-format off
    static const std::array<LevelExp, 14> rows = {{
        // item of Combo_LV   total experience
        {u"Lv.1",             0},
        {u"Lv.16",            28560},
        {u"Lv.25",            134445},
        {u"Lv.31",            321645},
        {u"Lv.36",            447981},
        {u"Lv.40",            722885},
        {u"Lv.42",            924156},
        {u"Lv.44",            1484156},
        {u"Lv.45",            1974156},
        {u"Lv.46",            2604156},
        {u"Lv.47",            3374156},
        {u"Lv.48",            4284156},
        {u"Lv.49",            5334156},
        {u"Lv.50",            6524156},
    }};
    // clang-format on
    return rows;
}

} // namespace Levelling
