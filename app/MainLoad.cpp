#include "app/Main.h"

#include "forms/Timer.h"

// Loading the main window.
void Main::Form_Load()
{
    // The window starts almost transparent; Timer2, on from the start, fades
    // it in from here. The kit applies an opacity at once, so the window is
    // at 10 from now, where the original stayed at 0 until the first step;
    // one 10 ms step of near transparency is not to be seen.
    setFadeAlpha(10);
}
