/*
 * Computes the ticker strip's start edge and per-tick left edge from Main's outer width.
 */
#include "app/core/Ticker.h"

int TickerStartLeft(int mainOuterWidth)
{
    return mainOuterWidth / 2;
}

int TickerNextLeft(int stripLeft, int stripWidth, int mainOuterWidth)
{
    const int left = stripLeft - TickerStepTwips;
    return left + stripWidth <= TickerWrapTwips ? mainOuterWidth : left;
}
