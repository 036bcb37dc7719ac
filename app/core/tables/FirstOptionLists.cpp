/*
 * Holds the fixed texts of the first option lists of panels two to four and the two level tiers
 * that widen some of them; the functions hand these out unchanged. Each row names its list, the
 * items present at every level, and the run added at tier 1 and at tier 2, with NoRun meaning
 * nothing is added. Only the five garment rows gain items from the tiers.
 */
#include "app/core/BaseTables.h"

namespace BaseSettings {
namespace {

using G = AbilityGroup;

// The shared "不选择" entry that opens most lists; Jiaqiangbao2 alone lacks it, so its first item is
// already a bonus.
constexpr OptionRun NotChosen{G::Single, u"不选择"};
// A default-constructed run, used where a tier adds nothing.
constexpr OptionRun NoRun{};

// In filling order. The handlers of panels ㈡ to ㈣ compare the picked texts
// whole, so every text here is part of their vocabulary.
// clang-format off
const FirstOptionList AllRows[] = {
    // list              items at every level                                                             tier 1 adds        tier 2 adds
    {u"Youxie1",        {NotChosen, {G::Set, u"+7"}},                                                     {G::Set, u"+9"},    {G::Set, u"+11"}},
    {u"Wuxie",          {NotChosen, {G::Set, u"+7"}},                                                     {G::Set, u"+9"},    {G::Set, u"+11"}},
    {u"Shangyi1",       {NotChosen, {G::Top, u"+5"}},                                                     {G::Top, u"+7"},    {G::Top, u"+9"}},
    {u"Xiayi1",         {NotChosen, {G::Bottom, u"+5"}},                                                  {G::Bottom, u"+7"}, {G::Bottom, u"+9"}},
    {u"Xiezi1",         {NotChosen, {G::Shoe, u"+5"}},                                                    {G::Shoe, u"+7"},   {G::Shoe, u"+9"}},
    {u"Jiaqiangbao1",   {NotChosen, {G::Top, u"+2"}},                                                     NoRun,              NoRun},
    {u"Jiaqiangbao2",   {{G::Bottom, u"+2"}},                                                             NoRun,              NoRun},
    {u"Xinshouzhuang",  {NotChosen, {G::Shoe, u"+3"}},                                                    NoRun,              NoRun},
    {u"Faxing",         {NotChosen, {G::All, u"龙头"}, {G::All, u"+1"}, {G::All, u"+2"}, {G::All, u"+3"}}, NoRun,              NoRun},
    {u"Toubeibu",       {NotChosen, {G::All, u"角"}, {G::All, u"+1"}, {G::All, u"+2"}, {G::All, u"+3"}},   NoRun,              NoRun},
    {u"Shoujianbu",     {NotChosen, {G::All, u"+1"}, {G::All, u"+2"}, {G::All, u"+3"}},                   NoRun,              NoRun},
    {u"Tuijiaobu",      {NotChosen, {G::All, u"+1"}, {G::All, u"+2"}, {G::All, u"+3"}},                   NoRun,              NoRun},
    {u"DuiyouA1",       {NotChosen, {G::All, u"角"}},                                                     NoRun,              NoRun},
    {u"DuiyouA2",       {NotChosen, {G::All, u"龙头"}},                                                   NoRun,              NoRun},
    {u"DuiyouB1",       {NotChosen, {G::All, u"角"}},                                                     NoRun,              NoRun},
    {u"DuiyouB2",       {NotChosen, {G::All, u"龙头"}},                                                   NoRun,              NoRun},
};

// Level texts are compared whole: "50级" is in neither tier.
const OptionTier Tier1{{u"16级", u"31级", u"45级"}};
// Tier 2's levels are a subset of tier 1's: "16级" is in tier 1 only, while "31级" and "45级" are in
// both.
const OptionTier Tier2{{u"31级", u"45级"}};
// clang-format on

} // namespace

TableRows<FirstOptionList> FirstOptionLists()
{
    // AllRows has static storage duration, so it outlives every caller.
    return AllRows;
}

OptionTier OptionTier1()
{
    // Returned by value; Tier1 is const and never altered.
    return Tier1;
}

OptionTier OptionTier2()
{
    return Tier2;
}

} // namespace BaseSettings
