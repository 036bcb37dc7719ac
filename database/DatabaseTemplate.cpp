#include "database/DatabaseTemplate.h"

#include "common/Gbk.h"
#include "common/Ini.h"
#include "common/Addresses.h"
#include "database/DatabaseFormat.h"
#include "database/PositionClass.h"
#include "forms/Dialogs.h"
#include "platform/Environment.h"

#include <QLocale>
#include <QSaveFile>

using namespace DatabaseFormat;

namespace {

// The three lines before the first section, which the settings routines cannot
// write: in the file's code page, each ended by CR LF.
QByteArray templateHeader()
{
    const QString lines = QStringLiteral(";此为霄溟砚澄KVT2012数据库文件\r\n"
                                         "原作者：墨石匠\r\n"
                                         ";官方数据库下载地址：") +
                          QLatin1String(Addresses::DownloadPageAddress) + QStringLiteral("\r\n");
    // Every character of these fixed lines is in GBK.
    return ToGbk(lines).value_or(QByteArray());
}

}  // namespace

bool DatabaseTemplate(const QString& databasePath)
{
    IniPath = databasePath;

    // The header is written in one piece through a temporary file, so a folder
    // that cannot take the file leaves nothing behind and the notice below,
    // which says the file was made, is not shown.
    QSaveFile file(databasePath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray header = templateHeader();
    if (file.write(header) != header.size() || !file.commit())
        return false;

    // The answer is ignored: the file is made either way.
    Dialogs::current().message(QStringLiteral("本程序目录下无KVT数据库文件，已创建新文件“KVTdata.dat”"),
                               MsgStyle{MsgButtons::OkCancel, MsgIcon::Exclamation, 2},
                               QStringLiteral("提示信息："));

    const QString today = QLocale::system().toString(Environment::current().today(), QLocale::ShortFormat);
    const struct {
        QString section;
        QString key;
        QString value;
    } entries[] = {
        {InfoSection, InfoDateKey, today},
        {InfoSection, InfoEditorKey, QStringLiteral("墨石匠")},
        {InfoSection, InfoChangeKey, QStringLiteral("……")},
        {TeamListSection, TeamListPrefix + QLatin1Char('0'), NoTeam},
        {CharacterListSection, CharacterKeyPrefix + QLatin1Char('0'), OrdinaryCharacter},
        {PositionClass::sectionOf(QStringLiteral("C")), CharacterKeyPrefix + QLatin1Char('1'), QStringLiteral("小岳")},
        {PositionClass::sectionOf(QStringLiteral("PF")), CharacterKeyPrefix + QLatin1Char('1'), QStringLiteral("安珀")},
        {PositionClass::sectionOf(QStringLiteral("SF")), CharacterKeyPrefix + QLatin1Char('1'),
         QStringLiteral("罗德维克")},
        {PositionClass::sectionOf(QStringLiteral("SG")), CharacterKeyPrefix + QLatin1Char('1'), QStringLiteral("维拉")},
        {PositionClass::sectionOf(QStringLiteral("PG")), CharacterKeyPrefix + QLatin1Char('1'), QStringLiteral("琳妮")},
        {NoTeam, CharacterKeyPrefix + QLatin1Char('0'), OrdinaryCharacter},
    };
    for (const auto& entry : entries)
        if (!WriteIni(entry.section, entry.key, entry.value))
            return false;
    return true;
}
