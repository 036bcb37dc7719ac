/*
 * Implements exact decimal arithmetic on digit strings, and the two ways of reading captions. A
 * DecimalNumber holds a sign, a digit string and a scale. Every result passes through normalise,
 * so each value has one form, and compare depends on that. Addition aligns both magnitudes to the
 * larger scale, then either adds them or takes the smaller from the larger; subtraction negates
 * and adds. StrictNumber and LenientNumber both call readNumber. They differ in whether blanks
 * inside the number are skipped and whether text may follow it.
 */
#include "app/core/Numbers.h"

#include <algorithm>

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Digits are counted from the right, and a place past the left end reads as 0: digitAt("42", 2) is
// 0.
int digitAt(const QString& digits, qsizetype fromRight)
{
    const qsizetype at = digits.size() - 1 - fromRight;
    return at >= 0 ? digits.at(at).unicode() - u'0' : 0;
}

// Magnitudes as digit strings of one scale, without leading zeros.
int compareDigits(const QString& a, const QString& b)
{
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    const int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

QString addDigits(const QString& a, const QString& b)
{
    const qsizetype n = std::max(a.size(), b.size());
    // One extra place on the left holds the final carry, and a spare 0 there is later stripped by
    // normalise: 95 + 7 gives "102", while 5 + 3 gives "08".
    QString sum(n + 1, u'0');
    int carry = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const int d = digitAt(a, i) + digitAt(b, i) + carry;
        sum[n - i] = QChar(u'0' + d % 10);
        carry = d / 10;
    }
    sum[0] = QChar(u'0' + carry);
    return sum;
}

// a - b for a >= b.
QString subtractDigits(const QString& a, const QString& b)
{
    // The result keeps a's length, so it can start with zeros (100 - 99 gives "001"); normalise
    // strips them.
    QString difference(a.size(), u'0');
    int borrow = 0;
    for (qsizetype i = 0; i < a.size(); ++i) {
        int d = digitAt(a, i) - digitAt(b, i) - borrow;
        borrow = d < 0 ? 1 : 0;
        if (d < 0)
            d += 10;
        difference[a.size() - 1 - i] = QChar(u'0' + d);
    }
    return difference;
}

QString stripLeadingZeros(const QString& digits)
{
    qsizetype first = 0;
    while (first < digits.size() && digits.at(first) == u'0')
        ++first;
    return digits.mid(first);
}

// Reads [sign] digits [. digits] from text at pos; blanks inside are skipped
// only when skipInnerBlanks is set. Returns nothing when no digit was seen.
std::optional<DecimalNumber> readNumber(const QString& text, qsizetype& pos, bool skipInnerBlanks)
{
    const qsizetype n = text.size();
    auto skip = [&] {
        while (skipInnerBlanks && pos < n && isBlank(text[pos]))
            ++pos;
    };
    bool negative = false;
    // A sign is taken only as the first character. Blanks between the sign and the digits are
    // passed over only in the lenient reading.
    if (pos < n && (text[pos] == u'-' || text[pos] == u'+')) {
        negative = text[pos] == u'-';
        ++pos;
        skip();
    }
    QString whole;
    QString fraction;
    bool point = false;
    while (pos < n) {
        const QChar c = text[pos];
        if (isDigit(c))
            (point ? fraction : whole).append(c);
        else if (c == u'.' && !point)
            point = true;
        else
            break;
        ++pos;
        // In the lenient reading, blanks after each digit or point are skipped, so "1 2.5" reads
        // as 12.5. The strict reading stops at the blank, and StrictNumber then rejects the rest.
        skip();
    }
    // A lone sign or point holds no digit and gives nothing, while "5." still reads as 5.
    if (whole.isEmpty() && fraction.isEmpty())
        return std::nullopt;
    return DecimalNumber::fromDigits(negative, whole, fraction);
}

} // namespace

DecimalNumber::DecimalNumber(long long value)
{
    m_negative = value < 0;
    // Digit by digit, so the most negative value needs no negation.
    while (value != 0) {
        const long long digit = value % 10;
        m_digits.prepend(QChar(u'0' + static_cast<int>(digit < 0 ? -digit : digit)));
        value /= 10;
    }
}

DecimalNumber DecimalNumber::fromDigits(bool negative, const QString& whole, const QString& fraction)
{
    DecimalNumber number;
    number.m_negative = negative;
    number.m_digits = whole + fraction;
    number.m_scale = static_cast<int>(fraction.size());
    number.normalise();
    return number;
}

void DecimalNumber::normalise()
{
    qsizetype end = m_digits.size();
    // Trailing fraction zeros are removed first, then leading zeros: digits "01200" at scale 3
    // (01.200) become "12" at scale 1, which is 1.2.
    while (m_scale > 0 && end > 0 && m_digits.at(end - 1) == u'0') {
        --end;
        --m_scale;
    }
    m_digits = stripLeadingZeros(m_digits.left(end));
    if (m_digits.isEmpty()) {
        // Zero is never negative and always has scale 0, so a read "-0.0" equals 0 in compare.
        m_negative = false;
        m_scale = 0;
    }
}

QString DecimalNumber::text() const
{
    if (isZero())
        return QStringLiteral("0");
    QString digits = m_digits;
    if (m_scale > 0) {
        // A value below 1 gets zeros in front so that one integer digit remains: digits "5" at
        // scale 2 become "005", then "0.05".
        if (digits.size() <= m_scale)
            digits.prepend(QString(m_scale + 1 - digits.size(), u'0'));
        digits.insert(digits.size() - m_scale, u'.');
    }
    return m_negative ? QStringLiteral("-") + digits : digits;
}

namespace {

// Both magnitudes at the larger of the two scales.
std::pair<QString, QString> aligned(const QString& a, int aScale, const QString& b, int bScale)
{
    const int scale = std::max(aScale, bScale);
    // Padding the shorter fraction with zeros turns both values into whole counts of the same
    // unit: 1.5 and 2.25 become "150" and "225".
    return {a + QString(scale - aScale, u'0'), b + QString(scale - bScale, u'0')};
}

} // namespace

int compare(const DecimalNumber& a, const DecimalNumber& b)
{
    if (a.m_negative != b.m_negative)
        return a.m_negative ? -1 : 1;
    const auto [x, y] = aligned(a.m_digits, a.m_scale, b.m_digits, b.m_scale);
    const int magnitude = compareDigits(stripLeadingZeros(x), stripLeadingZeros(y));
    // With equal signs, a larger magnitude is a larger value for positives but a smaller one for
    // negatives, hence the flip.
    return a.m_negative ? -magnitude : magnitude;
}

DecimalNumber operator+(const DecimalNumber& a, const DecimalNumber& b)
{
    const auto [x, y] = aligned(a.m_digits, a.m_scale, b.m_digits, b.m_scale);
    DecimalNumber sum;
    sum.m_scale = std::max(a.m_scale, b.m_scale);
    if (a.m_negative == b.m_negative) {
        sum.m_negative = a.m_negative;
        sum.m_digits = addDigits(x, y);
    } else if (compareDigits(stripLeadingZeros(x), stripLeadingZeros(y)) >= 0) {
        sum.m_negative = a.m_negative;
        sum.m_digits = subtractDigits(x, y);
    } else {
        sum.m_negative = b.m_negative;
        sum.m_digits = subtractDigits(y, x);
    }
    sum.normalise();
    return sum;
}

DecimalNumber operator-(const DecimalNumber& a, const DecimalNumber& b)
{
    DecimalNumber negated = b;
    // Zero is left as it is, so no negative zero goes into the addition.
    if (!negated.isZero())
        negated.m_negative = !negated.m_negative;
    return a + negated;
}

std::optional<DecimalNumber> StrictNumber(const QString& text)
{
    qsizetype pos = 0;
    while (pos < text.size() && isBlank(text[pos]))
        ++pos;
    const auto value = readNumber(text, pos, false);
    if (!value)
        return std::nullopt;
    while (pos < text.size() && isBlank(text[pos]))
        ++pos;
    // Anything other than blanks after the number makes the reading fail, so "12abc" and "1e+20"
    // give nothing.
    if (pos != text.size())
        return std::nullopt;
    return value;
}

DecimalNumber LenientNumber(const QString& text)
{
    qsizetype pos = 0;
    while (pos < text.size() && isBlank(text[pos]))
        ++pos;
    // A text that does not begin with a number gives 0 instead of nothing.
    return readNumber(text, pos, true).value_or(DecimalNumber());
}

QString NumberText(const DecimalNumber& value)
{
    return value.text();
}
