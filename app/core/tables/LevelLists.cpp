#include "app/core/BaseTables.h"

namespace BaseSettings {
namespace {

// Levels offered for a position, added to Dji in this order.
// clang-format off
const ListRow AllRows[] = {
    // text of ZYe                      items of Dji
    {{u"F", u"G"},                      {u"1级", u"11级"}},
    {{u"C"},                            {u"1级", u"11级", u"16级", u"31级", u"45级", u"50级"}},
    {{u"PG", u"SG", u"SF", u"PF"},      {u"16级", u"31级", u"45级", u"50级"}},
};
// clang-format on

} // namespace

TableRows<ListRow> LevelLists()
{
    return AllRows;
}

} // namespace BaseSettings
