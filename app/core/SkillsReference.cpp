/*
 * Holds the skills window's five positions with their colours and link captions, and finds a
 * position's index by exact name. It also derives the positions to preselect from Main's class and
 * position, and steps the link strip's slide. The position table is built on first use and
 * returned by reference.
 */
#include "app/core/SkillsReference.h"

namespace {

QString linkText(const char* position)
{
    return QStringLiteral("点击此处可进行“") + QString::fromUtf8(position) +
           QStringLiteral("技能与动作”的交流探讨！");
}

} // namespace

const std::array<SkillsPosition, 5>& SkillsPositions()
{
    static const std::array<SkillsPosition, 5> positions = {{
        {QStringLiteral("C"), QStringLiteral("中锋（C）"), 255, 100, 35, linkText("中锋[C]")},
        {QStringLiteral("PF"), QStringLiteral("大前锋（PF）"), 189, 77, 255, linkText("大前锋[PF]")},
        {QStringLiteral("SF"), QStringLiteral("小前锋（SF）"), 88, 207, 255, linkText("小前锋[SF]")},
        {QStringLiteral("SG"), QStringLiteral("得分后卫（SG）"), 255, 185, 58, linkText("得分后卫[SG]")},
        {QStringLiteral("PG"), QStringLiteral("组织后卫（PG）"), 35, 255, 165, linkText("组织后卫[PG]")},
    }};
    return positions;
}

int SkillsPositionIndex(const QString& name)
{
    const auto& positions = SkillsPositions();
    for (std::size_t i = 0; i < positions.size(); ++i)
        if (positions[i].name == name)
            return static_cast<int>(i);
    return -1;
}

QStringList SkillsPreselection(const QString& mainClass, const QString& mainPosition)
{
    // Class C ends at once with "C", whatever the position.
    if (mainClass == QLatin1String("C"))
        return {QStringLiteral("C")};
    QStringList chosen;
    if (mainClass == QLatin1String("F"))
        chosen << QStringLiteral("PF");
    // A forward position returns here, after PF when the class is F: ("F", "SF") gives PF then SF.
    if (mainPosition == QLatin1String("PF") || mainPosition == QLatin1String("SF"))
        return chosen << mainPosition;
    // Class "F" with position "SG" or "PG" cannot come from Main, whose list
    // offers an F record only the forward positions; as the steps are
    // ordered, it would choose PF and then that guard position.
    if (mainClass == QLatin1String("G"))
        chosen << QStringLiteral("SG");
    if (mainPosition == QLatin1String("SG") || mainPosition == QLatin1String("PG"))
        chosen << mainPosition;
    // Class G with an empty position gives SG alone; an empty class and empty position give
    // nothing.
    return chosen;
}

QString SkillCountCaption(int skills)
{
    return QStringLiteral("技能（共计") + QString::number(skills) + QStringLiteral("个）");
}

QString MoveCountCaption(int moves)
{
    return QStringLiteral("花式动作（共计") + QString::number(moves) + QStringLiteral("个）");
}

SkillsSlideStep SkillsSlideNext(int stripLeft, int stopLeft)
{
    // Worked example: left 3000 with stop 2985 gives 2985, arrived; the edge is not clamped, so an
    // overshoot stays as computed.
    const int left = stripLeft - SkillsSlideStepTwips;
    return {left, left <= stopLeft};
}
