#include "app/core/BaseTables.h"

namespace BaseSettings {
namespace {

// "中等" and a record's own height text have no row.
// clang-format off
const KeyedAdjustment AllRows[] = {
    // height     跑动  弹跳  对抗  传球  运球  篮板  盖帽  抢断  中投  三分  灌篮  近投
    {u"偏矮",    {+1,   Keep, Keep, Keep, +1,   -1,   -1,   +1,   +1,   Keep, -1,   -1}},
    {u"偏高",    {-1,   Keep, Keep, Keep, -1,   +1,   +1,   -1,   -1,   Keep, +1,   +1}},
};
// clang-format on

} // namespace

TableRows<KeyedAdjustment> HeightAdjustments()
{
    return AllRows;
}

} // namespace BaseSettings
