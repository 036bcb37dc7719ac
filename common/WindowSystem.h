#pragma once

#include "kit/KitExport.h"

// Both programs place windows themselves (the comparison window and the
// portrait beside Main, the tool windows minimise Main) and read Main's place
// on the screen. A Wayland compositor keeps window positions to itself, so
// under a Wayland session the programs ask Qt for its X11 platform, which
// runs through XWayland there. A platform the user chose (QT_QPA_PLATFORM)
// is left as it is, and without an X display (no XWayland) Qt is left to
// choose. Called first thing in main(), before the application object exists.
KVT_KIT_EXPORT void PreferX11UnderWayland();
