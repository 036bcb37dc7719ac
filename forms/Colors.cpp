/*
 * Converts colours between QColor and 24-bit numbers holding red in the lowest byte.
 */
#include "forms/Colors.h"

namespace Colors {

QColor rgb(int red, int green, int blue)
{
    return QColor(red, green, blue);
}

QColor fromBgr(quint32 bgr)
{
    // A top byte is ignored: 0x01808000 gives red 0, green 128, blue 128.
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

quint32 toBgr(const QColor& colour)
{
    return static_cast<quint32>(colour.red()) | (static_cast<quint32>(colour.green()) << 8) |
           (static_cast<quint32>(colour.blue()) << 16);
}

} // namespace Colors
