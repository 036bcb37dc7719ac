#include "app/core/BaseTables.h"

namespace BaseSettings {
namespace {

// "无VIP" has no row.
// clang-format off
const KeyedAdjustment AllRows[] = {
    // choice    跑动 弹跳 对抗 传球 运球 篮板 盖帽 抢断 中投 三分 灌篮 近投
    {u"VIP",    {+2,  +2,  +2,  +2,  +2,  +2,  +2,  +2,  +2,  +2,  +2,  +2}},
};
// clang-format on

} // namespace

TableRows<KeyedAdjustment> VipAdjustment()
{
    return AllRows;
}

} // namespace BaseSettings
