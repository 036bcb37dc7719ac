#include "app/core/OutfitControls.h"

#include <array>
#include <cstddef>

namespace {

constexpr std::array<const char*, kOutfitListCount> kListNames{
    "Youxie1",    "Youxie2",   "Wuxie",        "Shangyi1",     "Shangyi2",      "Xiayi1",   "Xiayi2",
    "Xiezi1",     "Xiezi2",    "Jiaqiangbao1", "Jiaqiangbao2", "Xinshouzhuang", "Faxing",   "Toubeibu",
    "Shoujianbu", "Tuijiaobu", "DuiyouA1",     "DuiyouA2",     "DuiyouB1",      "DuiyouB2",
};

constexpr std::array<const char*, kOutfitResultLabelCount> kResultLabelNames{
    "Youxie", "Shangyi", "Xiayi", "Xiezi", "Jiaqiangbao",
};

constexpr std::array<const char*, kOutfitPanelCount> kPanelNames{
    "Frame2",
    "Frame2_2",
    "Frame2_3",
    "Frame2_4",
};

}  // namespace

const char* OutfitListName(OutfitList list)
{
    return kListNames.at(static_cast<std::size_t>(list));
}

const char* OutfitResultLabelName(OutfitResultLabel label)
{
    return kResultLabelNames.at(static_cast<std::size_t>(label));
}

const char* OutfitPanelName(OutfitPanel panel)
{
    return kPanelNames.at(static_cast<std::size_t>(panel));
}
