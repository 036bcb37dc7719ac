#include "dbtool/EditorDialogs.h"

#include "forms/Dialogs.h"

namespace {

const QString ResultTitle = QStringLiteral("提示！");

} // namespace

bool EditorDialogs::confirm(const QString& text)
{
    const MsgResult answer = Dialogs::current().message(
        text, MsgStyle{MsgButtons::OkCancel, MsgIcon::Exclamation, 2}, QStringLiteral("谨慎操作！"));
    return answer != MsgResult::Cancel;
}

void EditorDialogs::result(const QString& text)
{
    Dialogs::current().message(text, MsgStyle{MsgButtons::Ok, MsgIcon::Information, 1}, ResultTitle);
}

QString EditorDialogs::writeFailedText(const QString& action)
{
    return action + QStringLiteral("失败！无法写入数据库文件“KVTdata.dat”，数据库未作任何更改。"
                                   "请检查该文件是否只读、磁盘空间是否已满。");
}

void EditorDialogs::writeFailed(const QString& action)
{
    Dialogs::current().message(writeFailedText(action), MsgStyle{MsgButtons::Ok, MsgIcon::Exclamation, 1},
                               ResultTitle);
}
