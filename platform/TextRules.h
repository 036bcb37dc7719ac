#pragma once

#include "kit/KitExport.h"

#include <QString>

// Text rules of the classic toolkit that Qt does not share. The form kit's
// boxes and the settings-file calls both keep to them: a read trims its value
// as trimBlanks does, and a box takes only what gbkCanHold lets a file keep.
namespace TextRules {

// Removes leading and trailing blanks (U+0020) only. QString::trimmed() also
// strips tabs, line breaks and other white space, which the classic Trim keeps.
KVT_KIT_EXPORT QString trimBlanks(const QString& text);

// Whether the GBK code page can hold the character / every character of the
// text. Files are GBK, so a text box takes only what a file can keep.
KVT_KIT_EXPORT bool gbkCanHold(QChar character);
KVT_KIT_EXPORT bool gbkCanHold(const QString& text);

// What a single-line box keeps of a text: line breaks (CR, LF) and characters
// that GBK cannot hold are dropped, everything else stays in order.
KVT_KIT_EXPORT QString singleLineGbk(const QString& text);

} // namespace TextRules
