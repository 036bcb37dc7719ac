/*
 * Converts between UTF-8 and GBK through iconv. convert signals any failure by returning an empty
 * array, and each caller tells that apart from an empty input by checking that the input was
 * non-empty. encode and decode then fail the test through fail, which records a QtTest failure and
 * throws to end the test function. fixture, used before any test runs, stops the program with
 * qFatal instead. lines and write build on encode, so a line GBK cannot hold fails the test.
 */
#include "tests/support/GbkFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <iconv.h>
#include <stdexcept>

namespace {

QByteArray convert(const QByteArray& in, const char* to, const char* from)
{
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        throw std::runtime_error("iconv cannot convert between GBK and UTF-8");
    // Twice the input plus 8 bytes is enough in both directions: UTF-8 to GBK never grows, and GBK
    // to UTF-8 grows by at most half. For example, the 4 GBK bytes of 小岳 become 6 UTF-8 bytes,
    // well within the 16 allowed.
    QByteArray out(in.size() * 2 + 8, '\0');
    char* inPtr = const_cast<char*>(in.constData());
    size_t inLeft = static_cast<size_t>(in.size());
    char* outPtr = out.data();
    size_t outLeft = static_cast<size_t>(out.size());
    const size_t rc = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    // An error from iconv, or input left unconverted, gives an empty result.
    if (rc == static_cast<size_t>(-1) || inLeft != 0)
        return QByteArray();
    // The unused tail of the buffer, outLeft bytes, was never written and is cut off.
    out.truncate(out.size() - static_cast<qsizetype>(outLeft));
    return out;
}

[[noreturn]] void fail(const QString& message)
{
    const QByteArray text = message.toUtf8();
    QTest::qFail(text.constData(), __FILE__, __LINE__);
    throw std::runtime_error(text.toStdString());
}

} // namespace

QByteArray GbkFile::encode(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    const QByteArray gbk = convert(utf8, "GBK", "UTF-8");
    if (gbk.isEmpty() && !utf8.isEmpty())
        fail(QStringLiteral("GbkFile: GBK cannot hold \"%1\"").arg(text));
    return gbk;
}

QByteArray GbkFile::fixture(const QByteArray& utf8)
{
    const QByteArray gbk = convert(utf8, "GBK", "UTF-8");
    if (gbk.isEmpty() && !utf8.isEmpty())
        qFatal("GbkFile: GBK cannot hold the fixture \"%s\"", utf8.constData());
    return gbk;
}

QString GbkFile::decode(const QByteArray& bytes)
{
    const QByteArray utf8 = convert(bytes, "UTF-8", "GBK");
    if (utf8.isEmpty() && !bytes.isEmpty())
        fail(QStringLiteral("GbkFile: not GBK: %1").arg(QString::fromLatin1(bytes.toHex(' '))));
    return QString::fromUtf8(utf8);
}

QByteArray GbkFile::lines(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += encode(line) + "\r\n";
    return bytes;
}

bool GbkFile::write(const QString& path, const QStringList& lines)
{
    // The bytes are built before any folder or file is made, so a line GBK cannot hold fails the
    // test without leaving a file behind.
    const QByteArray bytes = GbkFile::lines(lines);
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // A short write counts as a failure.
    return file.write(bytes) == bytes.size();
}
