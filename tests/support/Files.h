#pragma once

#include <QByteArray>
#include <QString>

#include <ctime>

// Whole files for the tests of the file layers, which compare a file's every
// byte after each call.
//
//     put(path, G("[小岳]\r\n性别=男\r\n"));
//     QVERIFY(WriteIni(...));
//     QCOMPARE(contents(path), G("[小岳]\r\n性别=女\r\n"));
namespace Files {

// The whole file; "<missing>" when it cannot be read, so a comparison says so.
QByteArray contents(const QString& path);
// Writes the bytes over the file; fails the test when it cannot.
void put(const QString& path, const QByteArray& bytes);
// The file's last modification, to the nanosecond (zero when it cannot be read).
timespec modified(const QString& path);
// Removes everything inside the folder (hidden files and sub-folders too),
// so each test function starts from an empty folder; false when something stays.
bool emptyFolder(const QString& folder);

} // namespace Files
