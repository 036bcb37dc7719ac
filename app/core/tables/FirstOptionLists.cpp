#include "app/core/BaseTables.h"

namespace BaseSettings {
namespace {

using G = AbilityGroup;

constexpr OptionRun notChosen{G::Single, u"不选择"};
constexpr OptionRun none{};

// In filling order. The handlers of panels ㈡ to ㈣ compare the picked texts
// whole, so every text here is part of their vocabulary.
// clang-format off
const FirstOptionList rows[] = {
    // list              items at every level                                                             tier 1 adds        tier 2 adds
    {u"Youxie1",        {notChosen, {G::Set, u"+7"}},                                                     {G::Set, u"+9"},    {G::Set, u"+11"}},
    {u"Wuxie",          {notChosen, {G::Set, u"+7"}},                                                     {G::Set, u"+9"},    {G::Set, u"+11"}},
    {u"Shangyi1",       {notChosen, {G::Top, u"+5"}},                                                     {G::Top, u"+7"},    {G::Top, u"+9"}},
    {u"Xiayi1",         {notChosen, {G::Bottom, u"+5"}},                                                  {G::Bottom, u"+7"}, {G::Bottom, u"+9"}},
    {u"Xiezi1",         {notChosen, {G::Shoe, u"+5"}},                                                    {G::Shoe, u"+7"},   {G::Shoe, u"+9"}},
    {u"Jiaqiangbao1",   {notChosen, {G::Top, u"+2"}},                                                     none,               none},
    {u"Jiaqiangbao2",   {{G::Bottom, u"+2"}},                                                             none,               none},
    {u"Xinshouzhuang",  {notChosen, {G::Shoe, u"+3"}},                                                    none,               none},
    {u"Faxing",         {notChosen, {G::All, u"龙头"}, {G::All, u"+1"}, {G::All, u"+2"}, {G::All, u"+3"}}, none,               none},
    {u"Toubeibu",       {notChosen, {G::All, u"角"}, {G::All, u"+1"}, {G::All, u"+2"}, {G::All, u"+3"}},   none,               none},
    {u"Shoujianbu",     {notChosen, {G::All, u"+1"}, {G::All, u"+2"}, {G::All, u"+3"}},                   none,               none},
    {u"Tuijiaobu",      {notChosen, {G::All, u"+1"}, {G::All, u"+2"}, {G::All, u"+3"}},                   none,               none},
    {u"DuiyouA1",       {notChosen, {G::All, u"角"}},                                                     none,               none},
    {u"DuiyouA2",       {notChosen, {G::All, u"龙头"}},                                                   none,               none},
    {u"DuiyouB1",       {notChosen, {G::All, u"角"}},                                                     none,               none},
    {u"DuiyouB2",       {notChosen, {G::All, u"龙头"}},                                                   none,               none},
};

// Level texts are compared whole: "50级" is in neither tier.
const OptionTier tier1{{u"16级", u"31级", u"45级"}};
const OptionTier tier2{{u"31级", u"45级"}};
// clang-format on

} // namespace

TableRows<FirstOptionList> FirstOptionLists()
{
    return rows;
}

OptionTier OptionTier1()
{
    return tier1;
}

OptionTier OptionTier2()
{
    return tier2;
}

} // namespace BaseSettings
