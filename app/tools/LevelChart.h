#pragma once

#include <QPixmap>

// The experience chart of the levelling calculator: the experience each step
// from 01-02 to 49-50 takes and the total on reaching its level, in four
// columns, with the note on the steps that give no ability points. Drawn from
// the step table, so it always agrees with the figures the window computes.
namespace LevelChart {

// The chart at the size given in pixels.
QPixmap picture(const QSize& size);

} // namespace LevelChart
