/*
 * Every box goes through Dialogs::current() and waits for its answer. writeFailedText picks the
 * failure text from the IniFailure cause and writeFailed adds the database's folder to it. Both
 * the result box and the failure report use the same "提示！" title, differing only in their icon.
 */
#include "dbtool/EditorDialogs.h"

#include "forms/Dialogs.h"

#include <QDir>
#include <QFileInfo>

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

QString EditorDialogs::writeFailedText(const QString& action, IniFailure cause, const QString& folder)
{
    // Only InUse and FolderNotWritable get their own text; the other causes leave the switch and
    // get the general text after it, which points at the file being read-only or the disk being
    // full.
    switch (cause) {
    case IniFailure::InUse:
        return action + QStringLiteral("失败！数据库文件“KVTdata.dat”正被其他程序占用，数据库未作任何更改。"
                                       "请稍后再试。");
    case IniFailure::FolderNotWritable:
        return action + QStringLiteral("失败！数据库文件“KVTdata.dat”所在的文件夹“") +
               QDir::toNativeSeparators(folder) +
               QStringLiteral("”不允许写入，数据库未作任何更改。请检查该文件夹是否只读。");
    case IniFailure::None:
    case IniFailure::Refused:
    case IniFailure::Unreadable:
    case IniFailure::NotWritable:
        break;
    }
    return action + QStringLiteral("失败！无法写入数据库文件“KVTdata.dat”，数据库未作任何更改。"
                                   "请检查该文件是否只读、磁盘空间是否已满。");
}

void EditorDialogs::writeFailed(const QString& action, IniFailure cause, const IniFile& file)
{
    // A change goes through a temporary file beside the database, so it is
    // the folder of the file itself that has to take it.
    QString target = QFileInfo(file.path()).canonicalFilePath();
    // canonicalFilePath is empty when the file does not exist, so the path as given is used
    // instead.
    if (target.isEmpty())
        target = file.path();
    // Taken from the canonical path, the folder is the one holding the real file even when the
    // given path goes through a link.
    const QString folder = QFileInfo(target).absolutePath();
    Dialogs::current().message(writeFailedText(action, cause, folder),
                               MsgStyle{MsgButtons::Ok, MsgIcon::Exclamation, 1}, ResultTitle);
}
