#pragma once

#include "common/IniFile.h"

#include <QString>

// The boxes of the database editor: a confirmation before every change, a
// result after it, and the report of a change the file did not take.
namespace EditorDialogs {

// "谨慎操作！" with OK and Cancel, exclamation icon, Cancel preselected.
// True unless the answer is Cancel (closing the box answers Cancel).
bool confirm(const QString& text);

// "提示！" with OK and the information icon.
void result(const QString& text);

// "提示！" with OK and the exclamation icon: the action ("保存", "删除",
// "移除") failed on file, which was left as it was; the cause picks the text.
void writeFailed(const QString& action, IniFailure cause, const IniFile& file);

// The text of writeFailed for a cause; folder is the database's folder, named
// when the folder is the cause.
QString writeFailedText(const QString& action, IniFailure cause, const QString& folder);

} // namespace EditorDialogs
