#include "app/main/Main.h"

#include "forms/FormRegistry.h"
#include "forms/Timer.h"

#include <QCoreApplication>

// Fading in after the load, and the closing of the program: a close request
// is refused until the window has faded out, then every window is unloaded
// and the program ends.

void Main::Timer2_Timer()
{
    setFadeAlpha(fadeAlpha() + 5);
    if (fadeAlpha() >= 255)
        Timer2->setEnabled(false);
}

void Main::Form_Unload(bool& cancel)
{
    if (FadeOutDone)
        return;
    cancel = true;
    // A second request during the fade-out starts it over from opaque.
    setFadeAlpha(255);
    Timer2->setEnabled(false);
    Timer3->setEnabled(true);
}

void Main::Timer3_Timer()
{
    setFadeAlpha(fadeAlpha() - 5);
    if (fadeAlpha() <= 5) {
        Timer3->setEnabled(false);
        FadeOutDone = true;
        UnloadAllForms();
    }
}

void Main::UnloadAllForms()
{
    // From the last loaded window to the first, over a snapshot of the
    // registry: a window that another's unload has closed already is skipped
    // instead of ending the sweep half-way, so every remaining window still
    // gets its own unload (and saves what it keeps).
    FormRegistry::unloadAll();
    // The program ends here whatever the sweep left. Qt's own end after the
    // last window has closed is not relied on: the start-up may have turned
    // it off for the hand-over from the splash, and a window that is loaded
    // but hidden would not count.
    QCoreApplication::exit(0);
}
