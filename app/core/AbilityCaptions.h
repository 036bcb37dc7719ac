#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <cstddef>

namespace BaseSettings {

inline constexpr std::size_t AbilityCount = 12;

// The captions of the twelve value labels of Main, in ability order:
// Paodong, Tantiao, Duikang, Chuanqiu, Yunqiu, Lanban, Gaimao, Qiangduan,
// Zhongtou, Sanfen, Guanlan, Jintou. A build keeps its values only as these
// texts, so the steps take and return them as texts.
using AbilityCaptions = std::array<QString, AbilityCount>;

// The abilities' Chinese names in the same order; option texts are made of them.
inline constexpr std::array<QStringView, AbilityCount> AbilityNames = {
    u"跑动", u"弹跳", u"对抗", u"传球", u"运球", u"篮板",
    u"盖帽", u"抢断", u"中投", u"三分", u"灌篮", u"近投",
};

} // namespace BaseSettings
