#include "app/core/ClassReferenceValues.h"

// clang-format off
static const std::array<ClassReferenceRow, 3> ReferenceRows{{
    //      跑动 弹跳 对抗 传球 运球 篮板 盖帽 抢断 中投 三分 灌篮 近投   total
    {"G", {{ 40,  10,  10,  40,  40,  10,  10,  40,  20,  40,  10,  10 }}, 280},
    {"F", {{ 20,  40,  20,  20,  20,  20,  20,  20,  40,  20,  20,  20 }}, 280},
    {"C", {{ 10,  20,  40,  20,  10,  40,  40,  10,  10,  10,  40,  40 }}, 290},
}};
// clang-format on

const std::array<ClassReferenceRow, 3>& ClassReferenceValues()
{
    return ReferenceRows;
}

const ClassReferenceRow& ClassReferenceRowFor(const QString& recordClass)
{
    if (recordClass == u"G")
        return ReferenceRows[0];
    if (recordClass == u"F" || recordClass == u"可选择")
        return ReferenceRows[1];
    if (recordClass == u"C")
        return ReferenceRows[2];
    return ReferenceRows[0];
}
