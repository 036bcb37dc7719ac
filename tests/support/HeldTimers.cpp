#include "forms/Timer.h"

// Linked into every test program that links the form kit (kvt_add_qtest):
// the kit's timers are held before main() runs, so they tick only when a test
// calls tick(), never because the machine happened to be slow between a
// gesture and a check.

namespace {

const bool TimersHeld = [] {
    Timer::setHeld(true);
    return true;
}();

} // namespace
