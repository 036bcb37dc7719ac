#include "app/core/Levelling.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace Levelling {

std::optional<long long> ExperienceOfItem(const QString& item)
{
    for (const LevelExp& level : LevelExpTable())
        if (level.item == item)
            return level.experience;
    return std::nullopt;
}

BoxReading::BoxReading(const QString& text)
{
    qsizetype end = 0;
    while (end < text.size() && text.at(end) >= u'0' && text.at(end) <= u'9')
        ++end;
    qsizetype start = 0;
    while (start < end && text.at(start) == u'0')
        ++start;
    m_digits = text.mid(start, end - start);
}

QString BoxReading::text() const
{
    return m_digits.isEmpty() ? QStringLiteral("0") : m_digits;
}

bool BoxReading::atLeast(long long value) const
{
    const QString other = QString::number(value);
    if (m_digits.size() != other.size())
        return m_digits.size() > other.size();
    return m_digits >= other; // same length: digit by digit
}

double BoxReading::value() const
{
    // A double holds up to 308 integer digits; the boxes and the settings
    // file hold far fewer, but a longer text must still not turn into Inf.
    if (m_digits.size() > DBL_MAX_10_EXP)
        return DBL_MAX;
    return m_digits.isEmpty() ? 0.0 : m_digits.toDouble();
}

bool IsDigitKey(int keyCode)
{
    return (keyCode >= 48 && keyCode <= 57) || keyCode == 8;
}

float BarLength(double experience)
{
    return static_cast<float>(experience / ExpPerBarUnit);
}

std::optional<float> BarLengthForBox(const QString& experienceText)
{
    const BoxReading experience(experienceText);
    if (experience.isZero())
        return std::nullopt;
    if (experience.atLeast(Level50Exp))
        return FullBarLength;
    return BarLength(experience.value());
}

QString LevelInfoText(const QString& experienceText, const QString& rateText)
{
    const BoxReading experience(experienceText);
    if (experience.atLeast(Level50Exp))
        return QStringLiteral("恭喜！已到达50级！");
    BoxReading rate(rateText);
    if (rate.isZero())
        rate = BoxReading(QStringLiteral("1"));
    const double e = experience.value();
    const double share = 100 - e / static_cast<double>(Level50Exp) * 100;
    const double days = (static_cast<double>(Level50Exp) - e) / rate.value();
    return QStringLiteral("距离50级还有 ") + FixedText(share, 6) + QStringLiteral("％ 的路程要走！若以每天") +
           rate.text() + QStringLiteral("的速度走，需要") + FixedText(days, 2) +
           QStringLiteral("天到达50级。");
}

QString FixedText(double value, int decimals)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-Inf") : QStringLiteral("Inf");

    // The value's 15 significant digits and the power of ten of the first.
    char printed[64];
    std::snprintf(printed, sizeof printed, "%.14e", std::fabs(value));
    QString digits;
    const char* p = printed;
    for (; *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            digits.append(QLatin1Char(*p));
    const int exponent = std::atoi(p + 1);

    // The value is 0.digits times 10^(exponent + 1). Kept as a whole number N
    // of units of 10^-decimals: the digits down to the last decimal place,
    // rounded on the next digit, half away from zero.
    const int kept = exponent + 1 + decimals;
    QString units;
    if (kept >= 0) {
        const bool roundUp = kept < digits.size() && digits.at(kept) >= u'5';
        units = digits.left(kept).leftJustified(kept, u'0');
        if (roundUp) {
            qsizetype i = units.size() - 1;
            for (; i >= 0 && units.at(i) == u'9'; --i)
                units[i] = u'0';
            if (i >= 0)
                units[i] = QChar(units.at(i).unicode() + 1);
            else
                units.prepend(u'1');
        }
    }
    // At least one integer digit before the decimals.
    units = units.rightJustified(decimals + 1, u'0');
    const qsizetype integerDigits = units.size() - decimals;
    QString text = units.left(integerDigits);
    if (decimals > 0)
        text += u'.' + units.mid(integerDigits);
    const bool zero = units.count(u'0') == units.size();
    if (value < 0 && !zero)
        text.prepend(u'-');
    return text;
}

} // namespace Levelling
