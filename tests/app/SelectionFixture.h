#pragma once

#include <QString>
#include <QStringList>

// Lines of small test databases: sections of numbered lists and character
// records, to be written as GBK by ProgramFolder::writeGbk.
namespace selectionfixture {

inline const QStringList RecordAbilityKeys{"跑动", "弹跳", "对抗", "传球", "运球", "篮板",
                                           "盖帽", "抢断", "中投", "三分", "灌篮", "近投"};

// "[section]" and "prefix<i>=name" for each (index, name) pair, in the order given.
inline QStringList numbered(const QString& section, const QString& prefix,
                            const QList<QPair<int, QString>>& entries)
{
    QStringList lines{QLatin1Char('[') + section + QLatin1Char(']')};
    for (const auto& [index, name] : entries)
        lines << prefix + QString::number(index) + QLatin1Char('=') + name;
    return lines;
}

// A whole record; every ability gets the same value unless values names twelve.
inline QStringList record(const QString& name, const QString& recordClass, const QString& team,
                          const QStringList& values = {}, const QString& recommended = QString())
{
    QStringList lines{QLatin1Char('[') + name + QLatin1Char(']'), QStringLiteral("性别=男"),
                      QStringLiteral("职业=") + recordClass};
    if (!recommended.isEmpty())
        lines << QStringLiteral("推荐职业=") + recommended;
    lines << QStringLiteral("身高=可设置") << QStringLiteral("球队=") + team;
    for (int i = 0; i < RecordAbilityKeys.size(); ++i)
        lines << RecordAbilityKeys.at(i) + QLatin1Char('=') +
                     (values.size() == 12 ? values.at(i) : QStringLiteral("20"));
    return lines;
}

} // namespace selectionfixture
