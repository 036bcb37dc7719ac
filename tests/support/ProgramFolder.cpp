/*
 * Keeps a QTemporaryDir under the system temp path, where the XXXXXX becomes a unique name. Every
 * name passed in is joined to the cleaned folder path, and reads and writes go straight through
 * QFile.
 */
#include "tests/support/ProgramFolder.h"

#include "tests/support/GbkFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

ProgramFolder::ProgramFolder() : m_dir(QDir::tempPath() + QStringLiteral("/kvt-program-XXXXXX")) {}

QString ProgramFolder::path() const
{
    return QDir::cleanPath(m_dir.path());
}

QString ProgramFolder::filePath(const QString& name) const
{
    return path() + QLatin1Char('/') + name;
}

bool ProgramFolder::exists(const QString& name) const
{
    return QFileInfo::exists(filePath(name));
}

bool ProgramFolder::writeBytes(const QString& name, const QByteArray& bytes) const
{
    const QString target = filePath(name);
    // Makes any subfolders the name holds first, so "KVTimages/x.jpg" makes KVTimages before the
    // write.
    if (!QDir().mkpath(QFileInfo(target).absolutePath()))
        return false;
    QFile file(target);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // A short write counts as a failure.
    return file.write(bytes) == bytes.size();
}

bool ProgramFolder::writeGbk(const QString& name, const QStringList& lines) const
{
    return writeBytes(name, GbkFile::lines(lines));
}

QByteArray ProgramFolder::readBytes(const QString& name) const
{
    QFile file(filePath(name));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}
