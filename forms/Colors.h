#pragma once

#include "kit/KitExport.h"

#include <QColor>

// Colours come as RGB triples or as 24-bit numbers with red in the lowest
// byte (0xBBGGRR: 255 is red, 0x808000 blue-green).
namespace Colors {

KVT_KIT_EXPORT QColor rgb(int red, int green, int blue);
KVT_KIT_EXPORT QColor fromBgr(quint32 bgr);
KVT_KIT_EXPORT quint32 toBgr(const QColor& colour);

} // namespace Colors
