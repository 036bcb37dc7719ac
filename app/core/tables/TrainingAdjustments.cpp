#include "app/core/BaseTables.h"

namespace BaseSettings {
namespace {

// "无训练" has no row. 训练Ⅱ is uneven on purpose: +2 on the first seven
// abilities, +1 on the last five.
// clang-format off
const KeyedAdjustment AllRows[] = {
    // training    跑动 弹跳 对抗 传球 运球 篮板 盖帽 抢断 中投 三分 灌篮 近投
    {u"训练Ⅰ",    {+1,  +1,  +1,  +1,  +1,  +1,  +1,  +1,  +1,  +1,  +1,  +1}},
    {u"训练Ⅱ",    {+2,  +2,  +2,  +2,  +2,  +2,  +2,  +1,  +1,  +1,  +1,  +1}},
    {u"训练Ⅲ",    {+3,  +3,  +3,  +3,  +3,  +3,  +3,  +3,  +3,  +3,  +3,  +3}},
    {u"训练Ⅳ",    {+4,  +4,  +4,  +4,  +4,  +4,  +4,  +4,  +4,  +4,  +4,  +4}},
};
// clang-format on

} // namespace

TableRows<KeyedAdjustment> TrainingAdjustments()
{
    return AllRows;
}

} // namespace BaseSettings
