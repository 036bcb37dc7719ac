#pragma once

#include <QString>

// Copies of Main's texts to the system clipboard, each confirmed by a box
// titled MainBoxTitle().
//
// The clipboard is emptied, then given the text as plain text, then read
// back: another program may hold the clipboard or take it over at once, and
// a copy that did not arrive must not be reported as done. So the
// confirmation shows only when the clipboard holds exactly the text; otherwise
// ClipboardCopyFailedMessage() says so. Returns whether the text arrived.
bool CopyToClipboard(const QString& text, const QString& confirmation);

// "复制失败！剪贴板正被其他程序占用，请稍后再试。" (exclamation icon, OK).
QString ClipboardCopyFailedMessage();
