#include "common/WebAddress.h"

namespace {

// The longest address the web engine takes; a longer one would be refused by
// it anyway, after the page was already left.
constexpr qsizetype MaxAddressLength = 2 * 1024 * 1024;

QUrl webAddress(const QString& text, bool anyHost)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || trimmed.size() > MaxAddressLength)
        return {};
    // Text that names its scheme is taken as it stands: the fix-up would
    // otherwise turn a broken "http://[::1" into a page on a host "http".
    // Leniently, as the fix-up reads the rest: an address as QUrl shows it
    // ("http://x.cn/a b.html" for a%20b, which the browser stores as its last
    // page and offers to the bookmarks) opens again as the same address.
    const bool namesScheme = trimmed.contains(QLatin1String("://"));
    const QUrl url = namesScheme ? QUrl(trimmed, QUrl::TolerantMode) : QUrl::fromUserInput(trimmed);
    if (!url.isValid() || url.host().isEmpty())
        return {};
    // Without a scheme, a single word ("暂无链接", "none") in a file is a note
    // someone left in a database, not a web site: a host must have a dot in it.
    if (!anyHost && !namesScheme && !url.host().contains(u'.') && !url.host().contains(u':'))
        return {};
    const QString scheme = url.scheme();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return {};
    return url;
}

} // namespace

QUrl OpenableWebAddress(const QString& text)
{
    return webAddress(text, false);
}

QUrl OpenableTypedAddress(const QString& text)
{
    return webAddress(text, true);
}

QString WebAddressText(const QUrl& url)
{
    const QString shown = url.toString();
    qsizetype end = shown.size();
    while (end > 0 && shown.at(end - 1).isSpace())
        --end;
    if (end == shown.size())
        return shown;
    // Encoded, a blank of the path, query or fragment is the same address.
    return shown.left(end) + QString::fromLatin1(shown.mid(end).toUtf8().toPercentEncoding());
}
