#pragma once

// Arithmetic of the message line's ticker, in twips. The strip Frame6 moves
// as a whole; its left edge and width are the ticker's only state besides
// Timer1 being on or off.

inline constexpr int TickerIntervalMs = 20; // Timer1
inline constexpr int TickerStepTwips = 15;  // per tick, 750 twips a second
inline constexpr int TickerWrapTwips = 240; // right end at or left of this: wrap

// Where RestartTicker puts the strip: half of Main's outer width (borders
// included, not the client width), whatever the strip's own width. Outer
// widths are whole pixels of 15 twips, so an odd width is rounded down by
// half a twip, less than the pixel the strip is drawn at.
int TickerStartLeft(int mainOuterWidth);

// Left edge after one tick: 15 twips further left; once the strip's right end
// (new left plus width) has come to 240 twips or less, it re-enters at Main's
// full outer width, just beyond the right edge.
int TickerNextLeft(int stripLeft, int stripWidth, int mainOuterWidth);
