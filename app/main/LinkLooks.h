#pragma once

#include "forms/LinkLook.h"

// The look of the main window's links under the pointer. Each link turns to
// its hover look while the pointer moves over it, to its pressed look when
// the left button goes down on it and to its released look when any button
// comes up over it; it keeps that look until the pointer moves over the
// interior of the part that holds it, whose MouseMove handler resets the
// links of that part and no other. So a link left through another part, or
// straight onto the window's background, stays bold.
namespace LinkLooks {

// What a part's MouseMove puts back on its links: not bold.
inline const LabelLook Regular = [] {
    LabelLook look;
    look.bold = false;
    return look;
}();

} // namespace LinkLooks
