#pragma once

#include "kit/KitExport.h"

#include <QByteArray>
#include <QString>
#include <optional>

// GBK, the code page of both data files, for program text (QString).

// The GBK bytes of text; std::nullopt when GBK lacks one of its characters.
KVT_KIT_EXPORT std::optional<QByteArray> ToGbk(const QString& text);

// Text of GBK bytes; bytes that are not GBK become U+FFFD.
KVT_KIT_EXPORT QString FromGbk(const QByteArray& bytes);

// What to show of exact text (ReadIniExact): its bytes as the ordinary
// reading shows them, U+FFFD for what GBK cannot decode.
KVT_KIT_EXPORT QString ShownText(const QString& exact);
