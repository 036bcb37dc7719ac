#pragma once

#include <QList>
#include <QStringList>

class QWidget;

// Whether a window shows its texts whole, measured with each control's own
// font as it draws (wrapping as the control wraps):
// - the caption of every label inside the label's text area: as wide as its
//   widest line, and down to the lowest row its glyphs cover as the label
//   draws them (a greyed label's etched copy too);
// - the caption of every option button and check box inside the area its
//   style leaves beside the indicator (the whole button for a graphical one);
// - the text of every text box inside the box's text area, where the box
//   would otherwise scroll or cut it (its height by the glyphs of the text
//   in it: what a box shows is what was typed into it);
// - and each of these controls, and every box of scrolling lines, inside
//   every container up to the window's client area, which would cut it
//   otherwise.
// Hidden controls are measured too: they show their text once shown.
//
//     QVERIFY(TextFit::showsTextsWhole(window));
//
// One line per problem, naming the control and the sizes in pixels.
namespace TextFit {

// Controls that travel sideways across the window (a ticker) are measured
// against it from top to bottom only.
QStringList problemsOf(const QWidget* window, const QList<const QWidget*>& sliding = {});
// No problem; each one found is logged as a warning, so a failing test shows
// them all.
bool showsTextsWhole(const QWidget* window, const QList<const QWidget*>& sliding = {});

} // namespace TextFit
