#pragma once

#include <QString>
#include <array>
#include <functional>

// Dealing the six places of the team assistant into two teams of three: a
// random order of the places 1 to 6, its first three the home team, its last
// three the guest team.

namespace TeamDeal {

inline constexpr int PlaceCount = 6;

// The next number of a generator, meant to be uniform in [0, 1).
using Draw = std::function<double()>;

// The place that one number gives: floor(u * 6) + 1. Whatever the generator
// returns, the place is one of 1 to 6: below 0 (or not a number) gives 1,
// 1 and above give 6.
int PlaceOf(double u);

// The six places in dealt order. Each place after the first is drawn again
// until it differs from those before it, so each order is equally likely. A
// generator that keeps repeating itself cannot hold the deal up: after
// MaxRedraws draws for one place, the lowest place not dealt yet is taken.
inline constexpr int MaxRedraws = 10000;
std::array<int, PlaceCount> Deal(const Draw& draw);

// A team's result line: " 队员a、队员b、队员c " (one blank at each end).
QString TeamLine(int first, int second, int third);
// The home team (places 1 to 3 of the deal) and the guest team (4 to 6).
QString HomeLine(const std::array<int, PlaceCount>& places);
QString GuestLine(const std::array<int, PlaceCount>& places);

// A result line as it comes back from the settings file, whose reads trim
// the blanks: one blank, the value, one blank.
QString StoredLine(const QString& value);

} // namespace TeamDeal
