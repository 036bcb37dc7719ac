#pragma once

#include "kit/KitExport.h"

// Lets the real Environment (platform/Environment.h) hand addresses to the
// desktop's default handler. That handler lives in Qt Gui, which the layers
// below the form kit do not link, so both programs install it at their start.
KVT_KIT_EXPORT void InstallDesktopUrlOpener();
