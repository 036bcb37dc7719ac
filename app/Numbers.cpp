/*
 * Turns caption texts into numbers and back. readNumber scans an optional sign, digits and at most
 * one decimal point from a position and moves that position forward. StrictNumber accepts blanks
 * only around the number. LenientNumber skips inner blanks and ignores any text that follows.
 * NumberText writes plain decimal text.
 */
#include "app/Numbers.h"

#include <cmath>

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Reads [sign] digits [. digits] from text at pos; blanks inside are skipped
// only when skipInnerBlanks is set. Returns nothing when no digit was seen.
std::optional<double> readNumber(const QString& text, qsizetype& pos, bool skipInnerBlanks)
{
    const qsizetype n = text.size();
    auto skip = [&] {
        while (skipInnerBlanks && pos < n && isBlank(text[pos]))
            ++pos;
    };
    double sign = 1;
    if (pos < n && (text[pos] == u'-' || text[pos] == u'+')) {
        if (text[pos] == u'-')
            sign = -1;
        ++pos;
        skip();
    }
    double value = 0;
    bool digits = false;
    bool point = false;
    double scale = 1;
    while (pos < n) {
        const QChar c = text[pos];
        if (isDigit(c)) {
            digits = true;
            if (point) {
                scale /= 10;
                // Each fractional digit adds digit × scale, so "2.35" gives 2 + 0.3 + 0.05.
                value += (c.unicode() - u'0') * scale;
            } else {
                value = value * 10 + (c.unicode() - u'0');
            }
        } else if (c == u'.' && !point) {
            point = true;
        } else {
            break;
        }
        ++pos;
        skip();
    }
    // A lone sign or "." gives no number.
    if (!digits)
        return std::nullopt;
    return sign * value;
}

}  // namespace

std::optional<double> StrictNumber(const QString& text)
{
    qsizetype pos = 0;
    while (pos < text.size() && isBlank(text[pos]))
        ++pos;
    const auto value = readNumber(text, pos, false);
    if (!value)
        return std::nullopt;
    while (pos < text.size() && isBlank(text[pos]))
        ++pos;
    // Any non-blank text after the number fails: "12abc" gives nothing.
    if (pos != text.size())
        return std::nullopt;
    return value;
}

double LenientNumber(const QString& text)
{
    qsizetype pos = 0;
    while (pos < text.size() && isBlank(text[pos]))
        ++pos;
    // Inner blanks are skipped here, so "1 2" reads 12 and "- 5" reads -5.
    return readNumber(text, pos, true).value_or(0);
}

QString NumberText(double value)
{
    if (value == 0)
        return QStringLiteral("0");  // never "-0"
    // A whole value below 1e15 goes through long long, so 283.0 prints as "283". Fractions and
    // larger values use 15 significant digits.
    if (std::trunc(value) == value && std::fabs(value) < 1e15)
        return QString::number(static_cast<long long>(value));
    return QString::number(value, 'g', 15);
}
