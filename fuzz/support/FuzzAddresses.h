#pragma once

#include <QByteArray>
#include <QLatin1String>
#include <QUrl>

namespace fuzz {

// The address a page is loaded from.
inline QByteArray page(const QUrl& url)
{
    return url.toEncoded();
}

// What the programs may open in a browser: http or https, with a host.
inline bool webAddress(const QUrl& url)
{
    return url.isValid() && !url.host().isEmpty() &&
           (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
}

} // namespace fuzz
