/*
 * Converts between QString and GBK by way of UTF-8 and the Codepage routines. view() lends a
 * QByteArray's bytes as a string_view without copying them.
 */
#include "common/Gbk.h"

#include "profile/Codepage.h"

#include <string_view>

namespace {

std::string_view view(const QByteArray& bytes)
{
    return std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

} // namespace

std::optional<QByteArray> ToGbk(const QString& text)
{
    // The temporary UTF-8 array lives until the end of this statement, so the view stays valid
    // during the call.
    const auto gbk = Codepage::utf8ToGbk(view(text.toUtf8()));
    if (!gbk)
        return std::nullopt;
    return QByteArray(gbk->data(), static_cast<qsizetype>(gbk->size()));
}

QString FromGbk(const QByteArray& bytes)
{
    return QString::fromStdString(Codepage::gbkToUtf8(view(bytes)));
}

QString ShownText(const QString& exact)
{
    return QString::fromStdString(Codepage::shownText(view(exact.toUtf8())));
}
