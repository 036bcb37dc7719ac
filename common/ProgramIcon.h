#pragma once

#include "kit/KitExport.h"

#include <QString>

// The program icon of both programs: a resource path for QIcon or QPixmap,
// so this library needs no more of Qt than its core. Every window of KVT2012
// and KVTdata shows it (setWindowIcon(QIcon(ProgramIconPath())), or once for
// all windows with QApplication::setWindowIcon).
KVT_KIT_EXPORT QString ProgramIconPath();
