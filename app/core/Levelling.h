#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <optional>

// The figures of the levelling calculator: how far a total experience is from
// level 50, as the length of the experience bar and as the result line's
// share of the way and days at a daily rate. The window's state is the text
// of its two boxes; everything here works from those texts.

namespace Levelling {

// The total experience on reaching level 50.
inline constexpr long long Level50Exp = 6524156;
// The experience one twip of the bar stands for.
inline constexpr double ExpPerBarUnit = 674.325585;
// The bar's length at level 50 and above, in twips.
inline constexpr float FullBarLength = 9675.0F;

// The level list's first item, which enables the experience box.
inline constexpr char16_t ManualEntry[] = u"手动输入经验值";

// One item of the level list and the total experience on reaching that level.
struct LevelExp {
    QStringView item;
    long long experience;
};
// The fourteen levels, in list order (tables/LevelExpTable.cpp).
const std::array<LevelExp, 14>& LevelExpTable();
// One step of the experience chart: from a level to the next, the experience
// it takes, and whether reaching the next level gives ability points.
struct LevelStep {
    int fromLevel;
    long long experience;
    bool abilityPoints;
};
// The 49 steps from level 1 to level 50 (tables/LevelStepTable.cpp); their
// sums up to a level are that level's total in LevelExpTable.
const std::array<LevelStep, 49>& LevelStepTable();
// The level item's experience; nullopt for any other text (the manual entry).
std::optional<long long> ExperienceOfItem(const QString& item);

// What a box's text stands for: the digits it starts with. Text that does not
// start with a digit (the empty text too) reads as 0. However many digits the
// text holds, nothing overflows: they are kept as digits.
class BoxReading {
public:
    explicit BoxReading(const QString& text);

    bool isZero() const { return m_digits.isEmpty(); }
    // The number as plain decimal text, without leading zeros ("0012" is "12").
    QString text() const;
    // Whether the number is at least value (value >= 0).
    bool atLeast(long long value) const;
    // The number as a double; beyond a double's range, the largest double.
    double value() const;

private:
    QString m_digits; // no leading zeros; empty for 0
};

// The codes that the two boxes let through: the digits 0 to 9 and Backspace.
bool IsDigitKey(int keyCode);

// The bar's length for an experience below level 50, as the bar keeps it: in
// single precision (28560 gives 42.353428).
float BarLength(double experience);
// The bar's length after the experience box changed to this text: nullopt
// when the text reads as 0 (the bar keeps what it shows), 9675 at level 50
// and above, else BarLength of the reading.
std::optional<float> BarLengthForBox(const QString& experienceText);

// The result line for the two boxes' texts: "恭喜！已到达50级！" at level 50
// and above, else the share of the way still to go and the days it takes at
// the rate. A rate that reads 0 counts as 1, the text the rate box's own step
// puts back, so no division by zero can happen.
QString LevelInfoText(const QString& experienceText, const QString& rateText);

// A number as fixed-point text with the decimals given and at least one
// integer digit ("0.000000" and "0.00" patterns): rounded half away from
// zero on the decimal value as it prints to 15 significant digits, so that a
// value that is an exact half in decimal rounds up although its binary form
// lies just below (3262.075 gives "3262.08"). The figures here are finite;
// an infinite or not-a-number value gives "Inf" or "NaN".
QString FixedText(double value, int decimals);

} // namespace Levelling
