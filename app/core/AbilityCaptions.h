#pragma once

#include "database/Abilities.h"

#include <QString>
#include <QStringView>
#include <array>
#include <cstddef>

namespace BaseSettings {

using DatabaseFormat::AbilityCount;

// The captions of the twelve value labels of Main, in ability order:
// Paodong, Tantiao, Duikang, Chuanqiu, Yunqiu, Lanban, Gaimao, Qiangduan,
// Zhongtou, Sanfen, Guanlan, Jintou. A build keeps its values only as these
// texts, so the steps take and return them as texts.
using AbilityCaptions = std::array<QString, AbilityCount>;

// The abilities' Chinese names in the same order; option texts are made of them.
using DatabaseFormat::AbilityNames;

} // namespace BaseSettings
