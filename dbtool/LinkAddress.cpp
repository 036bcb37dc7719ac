#include "dbtool/LinkAddress.h"

QUrl LinkAddress::webAddress(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {};
    // Strict parsing refuses blanks and other characters an address cannot
    // hold, instead of quietly encoding them into something else.
    const QUrl url(trimmed, QUrl::StrictMode);
    if (!url.isValid() || url.isRelative())
        return {};
    const QString scheme = url.scheme(); // QUrl gives the scheme in lower case
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return {};
    if (url.host().isEmpty())
        return {};
    return url;
}
