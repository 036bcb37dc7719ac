#pragma once

#include <QString>
#include <QUrl>

// Which texts of the link boxes may be opened. The discussion links come from
// the database, and databases are shared between players: a link could name
// a local program or file, which the default handler would start or open. So
// only a web address is opened.
class LinkAddress {
public:
    // The address in the text, blanks and other white space around it
    // removed, when it is an absolute http or https address with a host;
    // otherwise an empty (invalid) QUrl, which means: open nothing.
    static QUrl webAddress(const QString& text);
};
