#pragma once

#include "kit/KitExport.h"

#include <QList>

class Form;

// The program's loaded windows in the order they were loaded (a window is
// added when its load starts, so a window loaded from another's Form_Load
// comes after it). Form keeps it up to date.
class KVT_KIT_EXPORT FormRegistry {
public:
    static QList<Form*> loaded();

    // Unloads every window, from the last loaded to the first, working from a
    // snapshot taken once: a window that is already gone when its turn comes
    // (closed by another's unload) is skipped, and a window loaded during the
    // sweep is not part of it. A window that refuses its unload stays.
    // Returns true when no window is loaded any more; the caller then ends
    // the program.
    static bool unloadAll();

    static void add(Form* form);
    static void remove(Form* form);
};
