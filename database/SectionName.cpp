#include "database/SectionName.h"

#include "common/Gbk.h"

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\v' || c == u'\f' || c == QChar(0x1A);
}

char16_t foldAscii(char16_t c)
{
    return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

} // namespace

QString SectionName::trimmed(const QString& name)
{
    qsizetype begin = 0;
    qsizetype end = name.size();
    while (begin < end && isBlank(name.at(begin)))
        ++begin;
    while (end > begin && isBlank(name.at(end - 1)))
        --end;
    return name.mid(begin, end - begin);
}

bool SectionName::same(const QString& a, const QString& b)
{
    const QString x = trimmed(a);
    const QString y = trimmed(b);
    if (x.size() != y.size())
        return false;
    for (qsizetype i = 0; i < x.size(); ++i)
        if (foldAscii(x.at(i).unicode()) != foldAscii(y.at(i).unicode()))
            return false;
    return true;
}

bool SectionName::storable(const QString& trimmedName)
{
    if (trimmedName.isEmpty())
        return false;
    if (trimmedName.contains(u'\r') || trimmedName.contains(u'\n') || trimmedName.contains(QChar(0)))
        return false;
    const QChar first = trimmedName.front();
    if (trimmedName.size() >= 2 && (first == u'"' || first == u'\'') && trimmedName.back() == first)
        return false;
    const std::optional<QByteArray> gbk = ToGbk(trimmedName);
    return gbk && gbk->size() <= MaxBytes;
}
