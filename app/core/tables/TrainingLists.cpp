#include "app/core/BaseTables.h"

namespace BaseSettings {
namespace {

// Trainings offered at a level, added to Xlian in this order.
// clang-format off
const ListRow AllRows[] = {
    // text of Dji           items of Xlian
    {{u"1级", u"11级"},      {u"无训练", u"训练Ⅰ"}},
    {{u"16级"},              {u"无训练", u"训练Ⅰ", u"训练Ⅱ"}},
    {{u"31级"},              {u"无训练", u"训练Ⅰ", u"训练Ⅱ", u"训练Ⅲ"}},
    {{u"45级"},              {u"无训练", u"训练Ⅰ", u"训练Ⅱ", u"训练Ⅲ", u"训练Ⅳ"}},
    // 50 is above 45, so it offers what 45 offers. Without a row the list
    // would stay empty while the step focuses it and asks for a training, and
    // the build could never reach the VIP step.
    {{u"50级"},              {u"无训练", u"训练Ⅰ", u"训练Ⅱ", u"训练Ⅲ", u"训练Ⅳ"}},
};
// clang-format on

} // namespace

TableRows<ListRow> TrainingLists()
{
    return AllRows;
}

} // namespace BaseSettings
