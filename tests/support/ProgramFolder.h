#pragma once

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>

// A temporary program folder for one test: the place of the data files and
// the portraits, removed with the object.
//
//     ProgramFolder folder;
//     folder.writeGbk("KVTdata.dat", {"[所有角色]", "角色0=普通角色"});
//     ... run the window ...
//     QCOMPARE(folder.readBytes("KVTdata.dat"), GbkFile::lines({...}));
class ProgramFolder {
public:
    ProgramFolder();

    // No trailing separator, like Environment::programFolder().
    QString path() const;
    // A name inside the folder; "KVTimages/普通角色.jpg" names a file in a subfolder.
    QString filePath(const QString& name) const;
    bool exists(const QString& name) const;

    bool writeBytes(const QString& name, const QByteArray& bytes) const;
    // GBK lines ended by CR LF (GbkFile::lines).
    bool writeGbk(const QString& name, const QStringList& lines) const;
    // The whole file; empty when it does not exist.
    QByteArray readBytes(const QString& name) const;

private:
    QTemporaryDir m_dir;
};
