#include "app/core/BaseTables.h"

namespace BaseSettings {
namespace {

// Tested in this order; `Keep` leaves the caption untouched, +0 rewrites it.
// clang-format off
const PositionAdjustment AllRows[] = {
    // position  class       跑动  弹跳  对抗  传球  运球  篮板  盖帽  抢断  中投  三分  灌篮  近投
    {u"SG", u"G",         {+15,  +3,   +3,   +1,   +1,   +3,   +3,   +15,  +21,  +15,  +3,   +3}},
    {u"PG", u"G",         {+15,  +10,  +10,  +15,  +15,  +3,   +13,  +15,  +7,   +1,   +10,  +3}},
    {u"SF", AnyClass,     {+21,  +1,   +7,   +7,   +7,   +7,   Keep, +7,   +15,  +21,  +7,   +7}},
    {u"PF", AnyClass,     {Keep, +15,  +21,  +7,   Keep, +21,  +7,   Keep, +1,   Keep, +21,  +21}},
    {u"G",  u"可选择",    {+20,  -30,  -10,  +20,  +20,  -10,  -10,  +20,  -20,  +20,  -10,  -10}},
    {u"PG", u"可选择",    {+35,  -20,  Keep, +35,  +35,  -7,   +3,   +35,  -13,  +21,  Keep, -7}},
    {u"SG", u"可选择",    {+35,  -27,  -7,   +21,  +21,  -7,   -7,   +35,  +1,   +35,  -7,   -7}},
    {u"C",  u"可选择",    {-10,  -20,  +20,  +0,   -10,  +20,  +20,  -10,  -30,  -10,  +20,  +20}},
};
// clang-format on

} // namespace

TableRows<PositionAdjustment> PositionAdjustments()
{
    return AllRows;
}

} // namespace BaseSettings
