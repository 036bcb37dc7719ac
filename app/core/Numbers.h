#pragma once

#include <QString>
#include <optional>

// The three ways the calculator turns caption texts into numbers and back.
// Every ability caption and the sum are texts; steps read them, add a signed
// amount and write plain decimal text back.

// A number read from a caption, kept as its exact decimal digits whatever its
// size: a stored value of twenty nines plus 1 is 1 followed by twenty zeros,
// never a rounded "1e+20" that the next reading would take for 1. Captions
// hold at most a few hundred digits, so sums and differences work on the
// digits themselves.
class DecimalNumber {
public:
    DecimalNumber() = default; // 0
    // Whole amounts, references and limits are plain integers.
    DecimalNumber(long long value); // NOLINT(google-explicit-constructor)
    DecimalNumber(int value) : DecimalNumber(static_cast<long long>(value)) {} // NOLINT
    // A machine fraction would bring back the rounding this type is for.
    DecimalNumber(double) = delete;

    bool isZero() const { return m_digits.isEmpty(); }
    bool isNegative() const { return m_negative; }

    // Plain decimal text: a minus sign when negative, no leading zeros, no
    // exponent, the fraction without trailing zeros and no point for a whole
    // number (5, 283, -20, 2.5, 100000000000000000000).
    QString text() const;

    friend DecimalNumber operator+(const DecimalNumber& a, const DecimalNumber& b);
    friend DecimalNumber operator-(const DecimalNumber& a, const DecimalNumber& b);
    DecimalNumber& operator+=(const DecimalNumber& other) { return *this = *this + other; }
    friend int compare(const DecimalNumber& a, const DecimalNumber& b);
    friend bool operator==(const DecimalNumber& a, const DecimalNumber& b) { return compare(a, b) == 0; }
    friend bool operator!=(const DecimalNumber& a, const DecimalNumber& b) { return compare(a, b) != 0; }
    friend bool operator<(const DecimalNumber& a, const DecimalNumber& b) { return compare(a, b) < 0; }
    friend bool operator>(const DecimalNumber& a, const DecimalNumber& b) { return compare(a, b) > 0; }
    friend bool operator<=(const DecimalNumber& a, const DecimalNumber& b) { return compare(a, b) <= 0; }
    friend bool operator>=(const DecimalNumber& a, const DecimalNumber& b) { return compare(a, b) >= 0; }

    // From the digits before and after the point (ASCII digits only).
    static DecimalNumber fromDigits(bool negative, const QString& whole, const QString& fraction);

private:
    void normalise();

    bool m_negative = false;
    // The value is m_digits (no leading zeros; empty for 0) times 10 to the
    // power of -m_scale; the last m_scale digits are the fraction, without
    // trailing zeros.
    QString m_digits;
    int m_scale = 0;
};

// The whole text as one decimal number, blanks around it allowed (an optional
// sign, digits with at most one decimal point). Fails on the empty text and
// on anything else ("12abc", "-", ".", "1e+20").
std::optional<DecimalNumber> StrictNumber(const QString& text);

// The decimal number at the start of the text, blanks ignored, reading up to
// the first character that cannot continue the number; 0 when the text does
// not begin with one. Never fails.
DecimalNumber LenientNumber(const QString& text);

// The number's plain decimal text (DecimalNumber::text).
QString NumberText(const DecimalNumber& value);
