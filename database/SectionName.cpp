#include "database/SectionName.h"

#include "common/Gbk.h"
#include "profile/Profile.h"

namespace {

// The blanks of the settings file (profile/Profile.h), all of them ASCII.
bool isBlank(QChar c)
{
    return c.unicode() < 0x80 && Profile::isBlank(static_cast<char>(c.unicode()));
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
    // The file's own rule, so that what the editor calls the same name is
    // what the file finds as the same section.
    const QByteArray x = a.toUtf8();
    const QByteArray y = b.toUtf8();
    return Profile::sameName(std::string_view(x.constData(), static_cast<std::size_t>(x.size())),
                             std::string_view(y.constData(), static_cast<std::size_t>(y.size())));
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
