#pragma once

// What the fuzz targets that work on files share: the check that stops a run
// at a broken invariant, a scratch folder for the files they write, the
// names they try, and conversions between the byte layer's UTF-8 and QString.

#include "common/Ini.h"
#include "fuzz/support/FuzzCheck.h"
#include "profile/Codepage.h"
#include "profile/Profile.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

namespace fuzz {

inline std::string utf8(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

inline QString text(std::string_view utf8Text)
{
    return QString::fromUtf8(utf8Text.data(), static_cast<qsizetype>(utf8Text.size()));
}

// The folder of this run's files, removed at the end of the run. In memory
// where the system offers it: every change of a file is flushed to disk
// before its rename, and thousands of inputs must not each wait for a disk.
inline const QString& scratchFolder()
{
    static QTemporaryDir dir(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                                 ? QStringLiteral("/dev/shm/kvt-fuzz-XXXXXX")
                                 : QDir::tempPath() + QStringLiteral("/kvt-fuzz-XXXXXX"));
    static const QString path = dir.path();
    check(dir.isValid(), "a scratch folder");
    return path;
}

inline QString scratchFile(const QString& name)
{
    return scratchFolder() + QLatin1Char('/') + name;
}

// The file holds bytes, or there is no file when bytes is nullopt. The lock
// file of the profile layer stays: it is empty and changes nothing.
inline void putFile(const QString& path, const std::optional<std::string>& bytes)
{
    QFile::remove(path);
    QFile::remove(path + QStringLiteral(".tmp"));
    if (!bytes)
        return;
    QFile file(path);
    check(file.open(QIODevice::WriteOnly), "the scratch file is written");
    check(file.write(bytes->data(), static_cast<qint64>(bytes->size())) == static_cast<qint64>(bytes->size()),
          "the scratch file is written whole");
}

// The file's bytes, or nullopt when there is none.
inline std::optional<std::string> fileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// Section and key names worth trying besides random ones: ASCII case, blanks
// around a name, GBK trail bytes that are ']' or letters, U+FFFD, a character
// GBK lacks, byte escapes (a name that finds undecodable bytes), what a line
// starts with, the database's names.
inline const char* const InterestingNames[] = {
    "s",
    "S",
    " s ",
    "k",
    "K",
    "乚",
    "丄",
    "乤",
    "ａ",
    "\xEF\xBF\xBD",
    "\xF0\x9F\x98\x80",
    "\xF4\x8F\xBB\xBF",
    "x\xF4\x8F\xBA\x81",
    ";k",
    "#k",
    "[c]",
    "a]b",
    "a=b",
    "",
    "　k",
    "所有角色",
    "角色1",
    "球队0",
    "wza",
    "juese1",
    "wzi",
    "name1",
    "url1",
    "wzu",
    "exp",
    "wzt",
    "dw1",
};

inline std::string name(FuzzedDataProvider& in)
{
    if (in.ConsumeBool())
        return InterestingNames[in.ConsumeIntegralInRange<std::size_t>(0, std::size(InterestingNames) - 1)];
    return in.ConsumeRandomLengthString(12);
}

// Values worth trying: blanks and quotes at the ends, a value 143 GBK bytes
// long and one byte longer, line breaks, NUL, characters GBK lacks.
inline std::string value(FuzzedDataProvider& in)
{
    switch (in.ConsumeIntegralInRange(0, 9)) {
    case 0:
        return std::string(143, 'v');
    case 1:
        return std::string(144, 'w');
    case 2: {
        std::string twoByte;
        for (int i = 0; i < 72; ++i)
            twoByte += "\xE5\xB2\xB3"; // 岳: two bytes in GBK, 144 in all
        return twoByte;
    }
    case 3:
        return "\"q\"";
    case 4:
        return " v\t";
    default:
        return in.ConsumeRandomLengthString(160);
    }
}

// The value as the settings-file routines read it from a read of the byte
// layer: the text without the spaces at its ends.
inline QString readAs(const Profile::Value& value)
{
    QString t = text(value.text);
    qsizetype begin = 0;
    qsizetype end = t.size();
    while (begin < end && t.at(begin) == u' ')
        ++begin;
    while (end > begin && t.at(end - 1) == u' ')
        --end;
    return t.mid(begin, end - begin);
}

// What a value read keeps once it is written back and read again. The file
// holds no blanks at the ends of a value: the writer leaves them out and the
// reader skips them, tabs, \v, \f and ^Z as well as spaces (the Windows
// functions skip them too, whatever the file holds). A read trims only
// spaces, so a value read may have other blanks at its ends where the value
// was cut at 143 bytes (after the cut) or stood in a pair of quotes: it reads
// with them once, and without them after the next write.
inline QString keptOnWrite(const QString& read)
{
    return text(Profile::trimBlanks(utf8(read)));
}

// Whether a value, once stored, must read back exactly as it was written:
// nothing the reader takes off (blanks at the ends, a pair of quotes around
// it), and short enough for the reader's 143 bytes counted in GBK.
inline bool readsBackAsWritten(const QString& value)
{
    const std::string bytes = utf8(value);
    if (bytes.empty() || Profile::trimBlanks(bytes) != bytes)
        return false;
    if (bytes.size() >= 2 && (bytes.front() == '"' || bytes.front() == '\'') && bytes.back() == bytes.front())
        return false;
    return Codepage::gbkLength(bytes) <= 143;
}

} // namespace fuzz
