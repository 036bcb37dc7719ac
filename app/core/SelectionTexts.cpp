/*
 * Builds the selection line's fixed texts and a record class's position list from literal pieces
 * and the caller's values; nothing is kept between calls.
 */
#include "app/core/SelectionTexts.h"

QString AllCharactersEntry()
{
    return QStringLiteral("【查看所有角色】");
}

QString WelcomeText(int listedCharacters)
{
    // One less than the listed count is shown: 12 listed gives 11, and 0 listed gives -1.
    return QStringLiteral("欢迎使用KVT2012！共有特殊角色") + QString::number(listedCharacters - 1) +
           QStringLiteral("个。请选择一个角色，或者先选择一个球队。");
}

QString TeamCountText(const QString& team, int members)
{
    return QStringLiteral("你选择了“") + team + QStringLiteral("”，共有") + QString::number(members) +
           QStringLiteral("名成员。请选择一个角色。");
}

QString CharacterPromptText(const QString& name, const QString& recommendedPosition)
{
    // An empty position picks the short prompt; otherwise the position appears twice, once as
    // advice and once in the list hint.
    if (recommendedPosition.isEmpty())
        return QStringLiteral("你选择了“") + name + QStringLiteral("”，请选择职业。");
    return QStringLiteral("你选择了特殊角色“") + name + QStringLiteral("”，根据其能力特点，推荐职业：") +
           recommendedPosition + QStringLiteral("（仅供参考）。（点击此处可查看") + recommendedPosition +
           QStringLiteral("角色列表）");
}

std::optional<QStringList> PositionsOfClass(const QString& recordClass)
{
    if (recordClass == u"可选择")
        return QStringList{"C", "F", "PF", "SF", "G", "SG", "PG"};
    if (recordClass == u"C")
        return QStringList{"C"};
    if (recordClass == u"F")
        return QStringList{"F", "PF", "SF"};
    if (recordClass == u"G")
        return QStringList{"G", "SG", "PG"};
    // An unknown class yields nothing rather than an empty list, so the caller can tell the two
    // apart.
    return std::nullopt;
}

QString OrdinaryPickText()
{
    return QStringLiteral("WZ里人海茫茫，这一带怎么全都是普通货色？");
}

QString PickGreetingText(const QString& name)
{
    return QStringLiteral("畅游在WZ里的你无意中遇到了“") + name + QStringLiteral("”！");
}
