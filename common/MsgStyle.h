#pragma once

#include "kit/KitExport.h"

// What a message box looks like and what it answers, as plain values: the
// computing that decides a box (KVT2012's outfit steps) names it without
// reaching the form kit, whose Dialogs service (forms/Dialogs.h) shows it.

enum class MsgButtons { Ok, OkCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
enum class MsgIcon { None, Critical, Question, Exclamation, Information };
// The answers keep the classic toolkit's numbers, which some texts are compared with.
enum class MsgResult { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

struct KVT_KIT_EXPORT MsgStyle {
    MsgButtons buttons = MsgButtons::Ok;
    MsgIcon icon = MsgIcon::None;
    int defaultButton = 1; // 1 = first button, 2 = second, 3 = third
};
