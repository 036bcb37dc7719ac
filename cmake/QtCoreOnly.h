#pragma once

// Force-included into every source of the libraries that link Qt Core alone
// (kvt_core_only in cmake/KvtHelpers.cmake). Every header of Qt's GUI and
// widget modules defines one of these names, so including one there stops
// the build with "attempt to use poisoned".
#pragma GCC poison Q_GUI_EXPORT Q_WIDGETS_EXPORT
