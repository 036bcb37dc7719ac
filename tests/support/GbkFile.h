#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// GBK fixtures for tests: the data files are GBK text with CR LF line ends.
// Tests write their fixtures from UTF-8 literals and compare whole files with
// the bytes these functions build. The conversion is glibc iconv, kept apart
// from the program's own code page layer so a fault there cannot hide itself.
class GbkFile {
public:
    // The GBK bytes of a text; a character GBK cannot hold fails the test at once.
    static QByteArray encode(const QString& text);
    // The GBK bytes of a UTF-8 literal, for fixtures built before any test
    // runs (const QByteArray Database = GbkFile::fixture("[小岳]\r\n")); a
    // character GBK cannot hold stops the test program.
    static QByteArray fixture(const QByteArray& utf8);
    // The text of GBK bytes; an invalid sequence fails the test at once.
    static QString decode(const QByteArray& bytes);
    // The bytes of a file holding these lines, each ended by CR LF.
    static QByteArray lines(const QStringList& lines);
    // Writes lines(lines) to path (folders created as needed); false when it cannot.
    static bool write(const QString& path, const QStringList& lines);
};
