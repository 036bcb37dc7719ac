#pragma once

#include <QString>
#include <optional>

// The three ways the calculator turns caption texts into numbers and back.
// Every ability caption and the sum are texts; steps read them, add a signed
// amount and write plain decimal text back.

// The whole text as one decimal number, blanks around it allowed (an optional
// sign, digits with at most one decimal point). Fails on the empty text and
// on anything else ("12abc", "-", ".").
std::optional<double> StrictNumber(const QString& text);

// The decimal number at the start of the text, blanks ignored, reading up to
// the first character that cannot continue the number; 0 when the text does
// not begin with one. Never fails.
double LenientNumber(const QString& text);

// Plain decimal text: a minus sign when negative, no leading zeros, no
// decimal point for a whole number (5, 283, -20).
QString NumberText(double value);
