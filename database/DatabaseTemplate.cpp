#include "database/DatabaseTemplate.h"

#include "common/Addresses.h"
#include "common/Gbk.h"
#include "common/Ini.h"
#include "database/DatabaseFormat.h"
#include "database/PositionClass.h"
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

} // namespace

TemplateResult DatabaseTemplate(const IniFile& database, const std::function<void()>& created)
{
    // The header is written in one piece through a temporary file, so a folder
    // that cannot take the file leaves nothing behind, and the caller's notice
    // that the file was made does not come.
    QSaveFile file(database.path());
    if (!file.open(QIODevice::WriteOnly))
        return TemplateResult::NotCreated;
    const QByteArray header = templateHeader();
    if (file.write(header) != header.size() || !file.commit())
        return TemplateResult::NotCreated;

    if (created)
        created();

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
        {PositionClass::sectionOf(QStringLiteral("C")), CharacterKeyPrefix + QLatin1Char('1'),
         QStringLiteral("小岳")},
        {PositionClass::sectionOf(QStringLiteral("PF")), CharacterKeyPrefix + QLatin1Char('1'),
         QStringLiteral("安珀")},
        {PositionClass::sectionOf(QStringLiteral("SF")), CharacterKeyPrefix + QLatin1Char('1'),
         QStringLiteral("罗德维克")},
        {PositionClass::sectionOf(QStringLiteral("SG")), CharacterKeyPrefix + QLatin1Char('1'),
         QStringLiteral("维拉")},
        {PositionClass::sectionOf(QStringLiteral("PG")), CharacterKeyPrefix + QLatin1Char('1'),
         QStringLiteral("琳妮")},
        {NoTeam, CharacterKeyPrefix + QLatin1Char('0'), OrdinaryCharacter},
    };
    for (const auto& entry : entries)
        if (!WriteIni(database, entry.section, entry.key, entry.value))
            return TemplateResult::Incomplete;
    return TemplateResult::Created;
}
