/*
 * Lets a page's request go out only when its URL scheme is http, https, ws or wss, blocking every
 * other.
 */
#include "app/tools/browser/WebOnlyRequests.h"

#include <QStringList>
#include <QUrl>

void WebOnlyRequests::interceptRequest(QWebEngineUrlRequestInfo& info)
{
    static const QStringList webSchemes = {QStringLiteral("http"), QStringLiteral("https"),
                                           QStringLiteral("ws"), QStringLiteral("wss")};
    if (!webSchemes.contains(info.requestUrl().scheme()))
        info.block(true);
}
