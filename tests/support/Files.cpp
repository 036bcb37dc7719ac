/*
 * Whole-file helpers for tests that compare files byte for byte.
 */
#include "tests/support/Files.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <sys/stat.h>

namespace Files {

QByteArray contents(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return f.readAll();
}

void put(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

timespec modified(const QString& path)
{
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return st.st_mtim;
}

bool emptyFolder(const QString& folder)
{
    const QDir dir(folder);
    bool ok = true;
    for (const QString& name :
         dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
        ok = (QFile::remove(dir.filePath(name)) || QDir(dir.filePath(name)).removeRecursively()) && ok;
    return ok;
}

} // namespace Files
