#pragma once

#include "kit/KitExport.h"

#include <QColor>
#include <optional>

class Label;

// A change of a label's look: each field that is set is applied, the others
// are left as they are (the hover look makes a label bold and keeps the size
// that a press gave it).
struct KVT_KIT_EXPORT LabelLook {
    std::optional<bool> bold;
    std::optional<qreal> pointSize;
    std::optional<QColor> foreColor;
    std::optional<bool> underline;
    std::optional<bool> italic;

    void applyTo(Label* label) const;
};

// The look of a link-like label under the pointer:
// - hover: while the pointer moves over it;
// - pressed: when the left button goes down on it (other buttons do nothing);
// - released: when any button comes up over it;
// - reset: not applied by the label itself. Only the pointer moving over the
//   interior of the frame that holds the label turns it back, so the frame's
//   MouseMove handler calls reset.applyTo(label) for each of its links.
// standard() is the usual link: bold under the pointer, 11 pt bold while
// pressed, 9 pt regular when released, regular on reset. A window changes the
// fields for its variants:
//
//     LinkLook qiudui2 = LinkLook::standard();
//     qiudui2.hover.foreColor = Colors::rgb(0, 0, 255);
//     qiudui2.pressed.bold = false;
//     qiudui2.pressed.pointSize = 7;
//     qiudui2.reset.foreColor = Colors::rgb(0, 0, 0);
//     qiudui2.attach(Qiudui2);
//
// attach() connects the label's MouseMove, MouseDown and MouseUp, so the look
// changes before the label's Click handler runs. A disabled label raises no
// pointer events and so shows neither hover nor press look.
struct KVT_KIT_EXPORT LinkLook {
    LabelLook hover;
    LabelLook pressed;
    LabelLook released;
    LabelLook reset;

    static LinkLook standard();
    void attach(Label* label) const;
};
