#pragma once

#include "kit/KitExport.h"

// While a change of a data file waits for the lock that another program
// holds (at most about two seconds, profile/FileLock.h), the windows go on
// handling their events, so they paint and their timers run, but they take
// no input and cannot be closed: the handler that waits is part-way through
// its change, and a click that started a second change, or a close that
// deleted the window under it, would run in its middle. Input that arrives
// meanwhile is dropped, as a busy window drops it, not kept for later: a
// second click on a save button must not save once the first has given up.
//
// Both programs install this at their start; without it a wait handles no
// events (the window does not repaint for those two seconds).
KVT_KIT_EXPORT void InstallLockWaitEvents();

// What the wait runs between its tries once installed: handles the pending
// events, dropping input and close requests.
KVT_KIT_EXPORT void HandleEventsWhileWaitingForLock();
