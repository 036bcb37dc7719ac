/*
 * Text checks for the boxes: trimming of spaces, whether GBK can hold a character or a text, and a
 * filter that keeps only the characters GBK can hold on one line. Each UTF-16 unit is tried once
 * with iconv and the answer is cached for the whole process.
 */
#include "forms/TextRules.h"

#include <bitset>
#include <iconv.h>

namespace {

// One iconv conversion per distinct character, remembered: boxes check every
// edit, and the answers never change.
bool encodable(char16_t unit)
{
    // One bit per possible UTF-16 unit: known marks the units already tried, holds keeps their
    // answers.
    static std::bitset<65536> known;
    static std::bitset<65536> holds;
    if (known[unit])
        return holds[unit];
    bool ok = false;
    // A surrogate half cannot be converted alone, so a character outside the BMP never passes.
    if (unit < 0xD800 || unit > 0xDFFF) {
        iconv_t cd = iconv_open("GBK", "UTF-16LE");
        // When the converter cannot be opened, the answer is false and is cached as well.
        if (cd != reinterpret_cast<iconv_t>(-1)) {
            char in[2] = {static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)};
            char out[8];
            char* inPtr = in;
            char* outPtr = out;
            size_t inLeft = sizeof in;
            size_t outLeft = sizeof out;
            // The unit holds only when the call succeeds and consumes both input bytes.
            ok = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<size_t>(-1) && inLeft == 0;
            iconv_close(cd);
        }
    }
    known[unit] = true;
    holds[unit] = ok;
    return ok;
}

}  // namespace

namespace TextRules {

QString trimBlanks(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    // Only U+0020 is trimmed, not tabs; a text of spaces alone gives an empty string.
    while (begin < end && text.at(begin) == QLatin1Char(' '))
        ++begin;
    while (end > begin && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.mid(begin, end - begin);
}

bool gbkCanHold(QChar character)
{
    return encodable(character.unicode());
}

bool gbkCanHold(const QString& text)
{
    for (QChar c : text)
        if (!gbkCanHold(c))
            return false;
    return true;
}

QString singleLineGbk(const QString& text)
{
    QString kept;
    kept.reserve(text.size());
    for (QChar c : text)
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n') && gbkCanHold(c))
            kept.append(c);
    return kept;
}

}  // namespace TextRules
