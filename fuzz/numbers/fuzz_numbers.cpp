// The number readers of KVT2012 on arbitrary caption texts: the strict and
// lenient readings of DecimalNumber (app/core/Numbers.h), the sum of the
// captions, and the levelling calculator's box reading and figures
// (app/core/Levelling.h). What must hold, however long or odd the text:
// - a number's text is plain decimal text that the strict reading takes back
//   as the same number; a strict reading is also the lenient one;
// - the arithmetic is exact: (a + b) - b is a, a + b is b + a, the sign of
//   a - b is the order of a and b, and whole numbers agree with long long;
// - the sum of twelve captions is the sum of their lenient readings;
// - a box reading is digits only, no leading zero, and its comparisons agree
//   with its number; the bar stays within 0 to its full length, and the
//   result line is never empty.

#include "app/core/CaptionArithmetic.h"
#include "app/core/Levelling.h"
#include "app/core/Numbers.h"
#include "fuzz/support/FuzzCheck.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {

using fuzz::check;

// A caption: digits, signs, points and blanks most of the time, anything else now and then.
QString caption(FuzzedDataProvider& in)
{
    if (in.ConsumeIntegralInRange(0, 3) == 0)
        return QString::fromUtf8(in.ConsumeRandomLengthString(64));
    static const char Alphabet[] = "0123456789-+. \t";
    const std::size_t length = in.ConsumeIntegralInRange<std::size_t>(0, 400);
    QString text;
    for (std::size_t i = 0; i < length && in.remaining_bytes() > 0; ++i)
        text += QLatin1Char(Alphabet[in.ConsumeIntegralInRange<std::size_t>(0, sizeof(Alphabet) - 2)]);
    return text;
}

bool plainDecimal(const QString& text)
{
    // "0", or an optional "-", digits without a leading zero (but for "0.x"),
    // and a fraction without trailing zeros.
    if (text == QStringLiteral("0"))
        return true;
    qsizetype at = text.startsWith(u'-') ? 1 : 0;
    const qsizetype point = text.indexOf(u'.');
    const QString whole = text.mid(at, point < 0 ? -1 : point - at);
    const QString fraction = point < 0 ? QString() : text.mid(point + 1);
    for (const QString& part : {whole, fraction})
        for (const QChar c : part)
            if (c < u'0' || c > u'9')
                return false;
    if (whole.isEmpty() || (whole.size() > 1 && whole.front() == u'0'))
        return false;
    if (point >= 0 && (fraction.isEmpty() || fraction.back() == u'0'))
        return false;
    return !(whole == QStringLiteral("0") && fraction.isEmpty() && at == 1);
}

void checkNumber(const DecimalNumber& n)
{
    const QString text = n.text();
    check(plainDecimal(text), "a number's text is plain decimal text");
    const auto back = StrictNumber(text);
    check(back && *back == n && back->text() == text, "a number's text reads back as the number");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    const long long x = in.ConsumeIntegral<long long>();
    const long long y = in.ConsumeIntegralInRange<long long>(-1000000, 1000000);
    const QString t1 = caption(in);
    const QString t2 = caption(in);

    const DecimalNumber a = LenientNumber(t1);
    const DecimalNumber b = LenientNumber(t2);
    checkNumber(a);
    checkNumber(b);
    if (const auto strict = StrictNumber(t1))
        check(*strict == a, "a strict reading is also the lenient reading");

    checkNumber(a + b);
    check((a + b) - b == a, "(a + b) - b is a");
    check(a + b == b + a, "addition commutes");
    check(compare(a, b) == -compare(b, a), "comparison is antisymmetric");
    check(compare(a - b, DecimalNumber()) == compare(a, b), "the sign of a - b is the order of a and b");
    check(a + DecimalNumber() == a, "0 changes nothing");
    check(DecimalNumber(x).text() == QString::number(x), "a whole number is its decimal text");
    if (x > -(1LL << 61) && x < (1LL << 61))
        check((DecimalNumber(x) + DecimalNumber(y)).text() == QString::number(x + y), "whole sums agree");

    BaseSettings::AbilityCaptions captions;
    DecimalNumber sum;
    for (QString& c : captions) {
        c = caption(in);
        sum += LenientNumber(c);
    }
    check(BaseSettings::CaptionSum(captions) == sum.text(), "the sum is the sum of the lenient readings");
    const BaseSettings::AbilityCaptions padded = BaseSettings::PadCaptions(captions);
    for (std::size_t i = 0; i < captions.size(); ++i)
        check(padded[i] == captions[i] || (captions[i].size() == 1 && padded[i] == u'0' + captions[i]),
              "padding puts a 0 before a single digit, and changes nothing else");

    const Levelling::BoxReading reading(t1);
    const QString digits = reading.text();
    check(reading.isZero() == (digits == QStringLiteral("0")), "a box reading of 0 is \"0\"");
    check(plainDecimal(digits) && !digits.startsWith(u'-') && !digits.contains(u'.'),
          "a box reading is digits");
    const auto number = StrictNumber(digits);
    check(number.has_value(), "a box reading is a number");
    check(reading.atLeast(y < 0 ? -y : y) == (*number >= DecimalNumber(y < 0 ? -y : y)),
          "a box reading compares as its number");
    check(reading.value() >= 0 && !std::isnan(reading.value()), "a box reading's value is a number");

    if (const auto bar = Levelling::BarLengthForBox(t1))
        check(*bar >= 0 && *bar <= Levelling::FullBarLength, "the bar stays within its length");
    check(!Levelling::LevelInfoText(t1, t2).isEmpty(), "the result line is never empty");
    return 0;
}
