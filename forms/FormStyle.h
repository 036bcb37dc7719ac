#pragma once

#include "kit/KitExport.h"

#include <QFont>
#include <QString>

class QApplication;
class QStyle;
class QWidget;

// The look every window shares: the window font and the widget style.
//
// The windows were designed for "宋体" 9 pt, which does not exist here, and
// Qt's default font has no Chinese glyphs: the font is the first installed of
// "WenQuanYi Zen Hei" (installed by scripts/install-deps) and "Noto Sans CJK SC",
// chosen once. The widget style is Qt's "Windows" style, the flat-grey 3D look
// of the classic forms.
//
// install() makes both the application's defaults. Each program calls it
// once at its start, and every test program at its start
// (tests/support/FormStyleAtStart.cpp), before any window is built: the
// controls only read what it set and never change the application.

class KVT_KIT_EXPORT FormStyle {
public:
    // The chosen family; the application's default family when neither is installed.
    static QString fontFamily();
    // The window font in a given size; 9 pt regular is what every control starts with.
    static QFont font(qreal pointSize = 9, bool bold = false);
    // The font with digits and Latin letters half as wide as a Chinese
    // character, as the windows were designed: the monospaced cut of
    // "WenQuanYi Zen Hei" (same Chinese glyphs, narrower digits) when the
    // font is that family and the cut is installed; otherwise the font itself.
    // For boxes whose design just holds a text of digits and Chinese.
    static QFont withHalfWidthLatin(const QFont& font);
    // Sets the application's font and widget style.
    static void install(QApplication& app);
    // The style of an option button or a check box, owned by it: the window
    // style with the caption as close to the circle or box as the classic
    // controls draw it.
    static QStyle* buttonStyle(QWidget* button);
};
