/*
 * Turns a stream of generator numbers into a random order of the six places, then formats team
 * lines from that order. Deal redraws until it gets an unused place, or falls back to the lowest
 * free one. It marks each taken place in a flag array indexed 1 to 6.
 */
#include "app/core/TeamDeal.h"

#include <algorithm>
#include <cmath>

namespace TeamDeal {

int PlaceOf(double u)
{
    // Checked before the multiplication: a number out of range (or NaN)
    // converted to int would be undefined, and a place 0 or 7 would name no box.
    if (!(u >= 0.0))
        return 1;
    if (u >= 1.0)
        return PlaceCount;
    // The min keeps a u just under 1 from rounding to 6.0 and giving 7; u = 0.5 gives floor(3) + 1
    // = 4.
    return std::min(PlaceCount, static_cast<int>(std::floor(u * PlaceCount)) + 1);
}

std::array<int, PlaceCount> Deal(const Draw& draw)
{
    std::array<int, PlaceCount> places{};
    std::array<bool, PlaceCount + 1> dealt{};
    for (int k = 0; k < PlaceCount; ++k) {
        int place = 0;
        for (int tries = 0; tries < MaxRedraws; ++tries) {
            const int drawn = PlaceOf(draw());
            if (!dealt[static_cast<size_t>(drawn)]) {
                place = drawn;
                break;
            }
        }
        // Place still 0 means every try hit a place already dealt.
        if (place == 0) {
            place = 1;
            while (dealt[static_cast<size_t>(place)])
                ++place;
        }
        dealt[static_cast<size_t>(place)] = true;
        places[static_cast<size_t>(k)] = place;
    }
    return places;
}

QString TeamLine(int first, int second, int third)
{
    return QStringLiteral(" 队员%1、队员%2、队员%3 ").arg(first).arg(second).arg(third);
}

QString HomeLine(const std::array<int, PlaceCount>& places)
{
    return TeamLine(places[0], places[1], places[2]);
}

QString GuestLine(const std::array<int, PlaceCount>& places)
{
    return TeamLine(places[3], places[4], places[5]);
}

QString StoredLine(const QString& value)
{
    return u' ' + value + u' ';
}

} // namespace TeamDeal
