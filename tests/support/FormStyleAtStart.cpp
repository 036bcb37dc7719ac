#include "forms/FormStyle.h"

#include <QApplication>

// Linked into every test program (kvt_add_qtest), like the held timers: the
// window font and the classic style are the application's as soon as its
// QApplication exists, as the programs install them at their start, so no
// test builds a window on Qt's own defaults. A Qt-free test has no
// QApplication and nothing to install.

namespace {

void installFormStyle()
{
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
        FormStyle::install(*app);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installFormStyle)
