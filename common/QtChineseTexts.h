#pragma once

#include "kit/KitExport.h"

// Qt's own texts (the buttons of the message and input boxes, the edit menu
// of a text box) in Simplified Chinese like everything else in both programs'
// windows, whatever the system's language. The translation comes with Qt
// (Debian: qt6-translations-l10n); without it those texts stay English.
// True when it is installed; a second call installs nothing more.
KVT_KIT_EXPORT bool InstallQtChineseTexts();
