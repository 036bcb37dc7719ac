#include "dbtool/KVT_dataLayout.h"

#include "database/DatabaseFormat.h"

#include <iterator>

namespace KVT_dataLayout {

namespace {

// clang-format off
const LayoutTable BeforeAbilities = {
    // Data information. The boxes of free text are 300 twips high (270
    // designed): inside their borders a line of the window font shows whole,
    // the letters that reach below the line too. The date box is 15 twips
    // wider than designed (1020), so that a date shows whole.
    {"Xinxi",          "KVT_data", 120,  120,  4180, 1220},
    {"Label18",        "Xinxi",    180,  420,  0,    0},
    {"Update",         "Xinxi",    990,  375,  1035, 300},
    {"Label33",        "Xinxi",    2280, 420,  0,    0},
    {"Redactor",       "Xinxi",    2910, 375,  1050, 300},
    {"Label34",        "Xinxi",    180,  840,  0,    0},
    {"Change",         "Xinxi",    990,  810,  3015, 300},

    // Character editor. The design's sizes were made for a font whose lines
    // are 12 pixels high and whose Chinese characters are 12 wide; the
    // window's font keeps the width but takes 16 pixels a line. The frame is
    // one pixel taller (5775 designed), so the red note at its foot, a line of
    // that height, clears the frame's bottom border; the two lists are 90
    // twips taller (930 designed), so they show four names without a scroll
    // bar as designed, and the member list 10 twips wider (800 designed), so
    // a four-character name fits, still clear of the label beside it.
    {"JSshuju",        "KVT_data", 120,  1550, 4180, 5790},
    {"Label2",         "JSshuju",  390,  300,  0,    0},
    {"xingming",       "JSshuju",  840,  255,  1335, 300},
    {"Label14",        "JSshuju",  390,  690,  0,    0},
    {"xingbie",        "JSshuju",  840,  645,  1335, 300},
    {"Label17",        "JSshuju",  390,  1080, 0,    0},
    {"zhiye",          "JSshuju",  840,  1035, 1335, 300},
    {"Label19",        "JSshuju",  390,  1470, 0,    0},
    {"tuijianzhiye",   "JSshuju",  840,  1425, 1335, 300},
    {"Label15",        "JSshuju",  390,  1860, 0,    0},
    {"shengao",        "JSshuju",  840,  1815, 1335, 300},
    {"Label16",        "JSshuju",  180,  2250, 0,    0},
    {"qiudui",         "JSshuju",  600,  2205, 1575, 300},
    {"Label20",        "JSshuju",  180,  2655, 0,    0},
    {"ListQiudui",     "JSshuju",  360,  2640, 810,  1020},
    {"Label31",        "JSshuju",  1200, 2655, 0,    0},
    {"ListJuese",      "JSshuju",  1380, 2640, 1035, 1020},
};

// The twelve abilities: boxes 285 twips apart, the last one 300, so the
// column runs from 240 to 3390; each label 45 twips below its box's top.
constexpr LayoutPlace AbilityPlaces[] = {
    {"Label1",         "JSshuju",  2640, 285,  0,    0},
    {"paodong",        "JSshuju",  3120, 240,  735,  270},
    {"Label3",         "JSshuju",  2640, 570,  0,    0},
    {"tantiao",        "JSshuju",  3120, 525,  735,  270},
    {"Label4",         "JSshuju",  2640, 855,  0,    0},
    {"duikang",        "JSshuju",  3120, 810,  735,  270},
    {"Label5",         "JSshuju",  2640, 1140, 0,    0},
    {"chuanqiu",       "JSshuju",  3120, 1095, 735,  270},
    {"Label6",         "JSshuju",  2640, 1425, 0,    0},
    {"yunqiu",         "JSshuju",  3120, 1380, 735,  270},
    {"Label7",         "JSshuju",  2640, 1710, 0,    0},
    {"lanban",         "JSshuju",  3120, 1665, 735,  270},
    {"Label8",         "JSshuju",  2640, 1995, 0,    0},
    {"gaimao",         "JSshuju",  3120, 1950, 735,  270},
    {"Label9",         "JSshuju",  2640, 2280, 0,    0},
    {"qiangduan",      "JSshuju",  3120, 2235, 735,  270},
    {"Label10",        "JSshuju",  2640, 2565, 0,    0},
    {"zhongtou",       "JSshuju",  3120, 2520, 735,  270},
    {"Label11",        "JSshuju",  2640, 2850, 0,    0},
    {"sanfen",         "JSshuju",  3120, 2805, 735,  270},
    {"Label12",        "JSshuju",  2640, 3135, 0,    0},
    {"guanlan",        "JSshuju",  3120, 3090, 735,  270},
    {"Label13",        "JSshuju",  2640, 3435, 0,    0},
    {"jintou",         "JSshuju",  3120, 3390, 735,  270},
};

const LayoutTable AfterAbilities = {
    // The link box and the check box below it take a line of the window
    // font, 240 twips (180 designed).
    {"Label21",        "JSshuju",  180,  3720, 0,    0},
    {"lianjie",        "JSshuju",  120,  3960, 3975, 240},
    {"Teshu",          "JSshuju",  600,  4200, 2895, 240},
    {"caozuo",         "JSshuju",  240,  4560, 3735, 915},
    {"qiehuan",        "caozuo",   240,  360,  735,  375},
    {"baocun",         "caozuo",   1080, 360,  735,  375},
    {"shanchu",        "caozuo",   1920, 360,  735,  375},
    {"shuaxin",        "caozuo",   2760, 360,  735,  375},
    {"Label32",        "JSshuju",  240,  5520, 0,    0},

    // Skill editor, as tall as the character editor whose place it takes.
    {"JNshuju",        "KVT_data", 4560, 1550, 4180, 5790},
    // The position buttons as tall as their 10.5 pt captions take inside
    // their borders, the frame's height (275 designed); the link label and
    // the link box a line of the window font (225 and 180 designed); the
    // boxes of free text 300 high, as above (270 designed).
    {"Frame1",         "JNshuju",  120,  240,  3975, 330},
    {"C",              "Frame1",   120,  20,   700,  315},
    {"PF",             "Frame1",   840,  20,   700,  315},
    {"SF",             "Frame1",   1620, 20,   700,  315},
    {"SG",             "Frame1",   2370, 20,   700,  315},
    {"PG",             "Frame1",   3120, 20,   700,  315},
    // Centred over the link box below it: as wide as the box less twice the
    // label's indent.
    {"Label30",        "JNshuju",  240,  615,  3705, 240},
    {"lianjie2",       "JNshuju",  120,  850,  3945, 240},
    {"Mingcheng",      "JNshuju",  315,  1290, 0,    0},
    {"jinengmingcheng","JNshuju",  1320, 1245, 2055, 300},
    {"Label29",        "JNshuju",  360,  1620, 0,    0},
    {"bibeizhishu",    "JNshuju",  1320, 1575, 2055, 300},
    {"Label28",        "JNshuju",  360,  1965, 0,    0},
    {"jineng",         "JNshuju",  1320, 1950, 855,  240},
    {"huashidongzuo",  "JNshuju",  2280, 1950, 1215, 240},
    {"Label27",        "JNshuju",  360,  2295, 0,    0},
    {"zhiyexianzhi",   "JNshuju",  1320, 2270, 2220, 300},
    {"Label26",        "JNshuju",  360,  2610, 0,    0},
    {"dengji",         "JNshuju",  1320, 2595, 2220, 300},
    {"Label25",        "JNshuju",  360,  2940, 0,    0},
    {"jiage",          "JNshuju",  1320, 2925, 2220, 300},
    {"Label23",        "JNshuju",  360,  3255, 0,    0},
    {"chufatiaojian",  "JNshuju",  360,  3500, 3540, 300},
    {"Label24",        "JNshuju",  360,  3840, 0,    0},
    {"qitashuoming",   "JNshuju",  360,  4080, 3540, 300},
    {"caozuo2",        "JNshuju",  240,  4560, 3735, 915},
    {"qiehuan2",       "caozuo2",  240,  360,  735,  375},
    {"baocun2",        "caozuo2",  1080, 360,  735,  375},
    {"shanchu2",       "caozuo2",  1920, 360,  735,  375},
    {"shuaxin2",       "caozuo2",  2760, 360,  735,  375},

    // Download and sharing links.
    {"WSXZ",           "KVT_data", 120,  7560, 4180, 855},
    {"Label35",        "WSXZ",     120,  400,  0,    0},
    {"Label36",        "WSXZ",     1320, 405,  0,    0},
};
// clang-format on

// Each ability's label, then its box, named after the ability in lower case
// (DatabaseFormat::Abilities).
constexpr bool boxesNameTheAbilities()
{
    for (std::size_t i = 0; i < DatabaseFormat::AbilityCount; ++i)
        if (!DatabaseFormat::isLowerCasePinyin(AbilityPlaces[2 * i + 1].name, DatabaseFormat::Abilities[i]))
            return false;
    return true;
}
static_assert(std::size(AbilityPlaces) == 2 * DatabaseFormat::AbilityCount, "a label and a box a row");
static_assert(boxesNameTheAbilities(), "the ability boxes are named after the abilities");

const LayoutTable AbilityTable(std::vector<LayoutPlace>(std::begin(AbilityPlaces), std::end(AbilityPlaces)));
const LayoutTable Places = LayoutTable::joined({&BeforeAbilities, &AbilityTable, &AfterAbilities});

} // namespace

const LayoutTable& table()
{
    return Places;
}

const char* abilityLabel(std::size_t ability)
{
    return AbilityPlaces[2 * ability].name;
}

const char* abilityBox(std::size_t ability)
{
    return AbilityPlaces[2 * ability + 1].name;
}

const std::vector<Place>& places()
{
    return Places.places();
}

const Place* find(const QString& name)
{
    return Places.find(name);
}

} // namespace KVT_dataLayout
