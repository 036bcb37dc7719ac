#pragma once

#include "kit/KitExport.h"

#include <QFont>
#include <QString>

class QPainter;
class QRect;

// Text of the labels and frame captions, drawn so that every character reads
// at the size of the text around it.
//
// The window font (FormStyle) has the parenthesized ideographs ㈠ ㈡ ㈢ ㈣ ...
// (U+3220 to U+3243), which name the setting panels, but draws them as a
// hairline bracket round a numeral half a line high: at 9 pt they read as a
// smudge of about six pixels. Those of them that Droid Sans Fallback has at
// full height (㈠ to ㈩ and a few more) are drawn in a stand-in font that the
// kit carries: those glyphs alone, taken from that font when the kit is
// built (make-stand-in-font.py), so a window pays for a few kilobytes of font
// and not for the whole of a CJK font. They sit on the window font's
// baseline and in the same advance, so nothing moves and no size changes;
// the others of the range stay in the window font. The text itself is never
// changed.
namespace FormText {

// Whether the font draws the character too small to read, so that a
// stand-in draws it.
KVT_KIT_EXPORT bool drawnByStandIn(const QFont& font, QChar character);

// The font that draws those characters: the stand-in in the font's size and
// weight; the font itself when the stand-in cannot be loaded.
KVT_KIT_EXPORT QFont standIn(const QFont& font);

// As QPainter::drawText(rect, flags, text) in the painter's font and pen, for
// the flags the kit uses: a horizontal alignment, Qt::AlignTop or
// Qt::AlignVCenter, and Qt::TextWordWrap. Lines break at '\n'.
KVT_KIT_EXPORT void draw(QPainter& painter, const QRect& rect, int flags, const QString& text);

} // namespace FormText
