#pragma once

#include <QString>
#include <QUrl>

// The one rule for every address the built-in browser is asked to open,
// whether it comes from a file (a database's link, the settings file's
// addresses and bookmarks) or was typed: after the usual fix-up of text
// without a scheme ("www.x.cn/a.html" becomes http), only http and https
// addresses with a host are opened. Databases are passed between players, so
// a link in one must never run script in a forum page the user is logged into
// (javascript:) or read local files (file:). A refused address gives an empty
// QUrl; the caller then leaves the page as it was.
QUrl OpenableWebAddress(const QString& text);
