#pragma once

#include "kit/KitExport.h"

#include <QString>
#include <QUrl>

// The rules for every address the built-in browser is asked to open. After
// the usual fix-up of text without a scheme ("www.x.cn/a.html" becomes
// http), only http and https addresses with a host are opened. Databases are
// passed between players, so a link in one must never run script in a forum
// page the user is logged into (javascript:) or read local files (file:). A
// refused address gives an empty QUrl; the caller then leaves the page as it
// was.

// An address read from a file (a database's link, the settings file's
// addresses and bookmarks): without a scheme, the host must have a dot in it
// (or be an IPv6 address), since a single word there is a note, not a site.
KVT_KIT_EXPORT QUrl OpenableWebAddress(const QString& text);

// An address the user typed: any host opens, with or without a port
// ("localhost:8080", "127.0.0.1:8080", "[::1]:8080"), since the user means a
// site; the schemes stay as refused as in a file.
KVT_KIT_EXPORT QUrl OpenableTypedAddress(const QString& text);

// The text to show and store of an address the browser opened (the page's
// address in a box, the last page, a bookmark): as QUrl shows it, but for
// blanks at its end (a path or query ending in %20, or in a wide space),
// which stay encoded. The rules above and the settings file take the blanks
// around a text off, so a blank shown at the end would open another page.
KVT_KIT_EXPORT QString WebAddressText(const QUrl& url);
