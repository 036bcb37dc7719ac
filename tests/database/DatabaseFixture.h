#pragma once

// Small helpers of the database tests: GBK bytes written independently of the
// code under test, whole-file reads, and a stand-in for the environment.

#include "platform/Environment.h"

#include <QByteArray>
#include <QDate>
#include <QFile>
#include <QRandomGenerator>
#include <QString>
#include <QTest>
#include <QUrl>

#include <iconv.h>

namespace fixture {

// UTF-8 text to GBK bytes through glibc's own converter; fails the test on
// any character GBK cannot hold.
inline QByteArray gbk(const QString& text)
{
    QByteArray in = text.toUtf8();
    QByteArray out(in.size() * 2 + 16, '\0');
    iconv_t cd = iconv_open("GBK", "UTF-8");
    char* src = in.data();
    size_t srcLeft = static_cast<size_t>(in.size());
    char* dst = out.data();
    size_t dstLeft = static_cast<size_t>(out.size());
    const size_t rc = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    iconv_close(cd);
    if (rc == static_cast<size_t>(-1) || srcLeft != 0)
        qFatal("text not representable in GBK");
    out.truncate(out.size() - static_cast<int>(dstLeft));
    return out;
}

// GBK bytes back to text; ok tells whether every byte was valid GBK.
inline QString fromGbk(const QByteArray& bytes, bool* ok = nullptr)
{
    QByteArray in = bytes;
    QByteArray out(in.size() * 4 + 16, '\0');
    iconv_t cd = iconv_open("UTF-8", "GBK");
    char* src = in.data();
    size_t srcLeft = static_cast<size_t>(in.size());
    char* dst = out.data();
    size_t dstLeft = static_cast<size_t>(out.size());
    const size_t rc = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    iconv_close(cd);
    if (ok)
        *ok = rc != static_cast<size_t>(-1) && srcLeft == 0;
    out.truncate(out.size() - static_cast<int>(dstLeft));
    return QString::fromUtf8(out);
}

// Lines joined with CR LF, each ended by one, as GBK.
inline QByteArray gbkLines(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += gbk(line) + "\r\n";
    return bytes;
}

inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QCOMPARE(file.write(bytes), bytes.size());
}

inline QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

class FakeEnvironment final : public Environment {
public:
    QString folder;
    QDate date{2012, 3, 7};
    QRandomGenerator generator{1};

    QString programFolder() const override { return folder; }
    QDate today() const override { return date; }
    QRandomGenerator& random() override { return generator; }
    bool startProgram(const QString&, const QStringList&) override { return false; }
    bool openUrl(const QUrl&) override { return false; }
};

} // namespace fixture
