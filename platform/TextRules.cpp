#include "platform/TextRules.h"

#include "profile/Codepage.h"

namespace TextRules {

QString trimBlanks(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin) == QLatin1Char(' '))
        ++begin;
    while (end > begin && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.mid(begin, end - begin);
}

// The one GBK check of both programs, profile/Codepage, which the files are
// written with: a box takes exactly what a file can keep.
bool gbkCanHold(QChar character)
{
    // Half of a surrogate pair is no character; GBK has nothing beyond the BMP.
    if (character.isSurrogate())
        return false;
    const QByteArray utf8 = QString(character).toUtf8();
    return Codepage::gbkCanHold(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

bool gbkCanHold(const QString& text)
{
    for (QChar c : text)
        if (c.isSurrogate())
            return false;
    const QByteArray utf8 = text.toUtf8();
    return Codepage::gbkCanHold(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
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

} // namespace TextRules
