#include "common/Ini.h"

#include "common/IniBatch.h"
#include "common/IniReadBatch.h"
#include "platform/TextRules.h"
#include "profile/Profile.h"
#include "profile/ProfileDocument.h"
#include "profile/ProfileFile.h"

#include <QByteArray>
#include <QFile>
#include <string>

QString IniPath;

IniPathScope::IniPathScope(const QString& path) : m_previous(IniPath)
{
    IniPath = path;
}

IniPathScope::~IniPathScope()
{
    IniPath = m_previous;
}

namespace {

// The reader's buffer: 143 bytes of value and the terminating NUL.
constexpr std::size_t ReadBufferSize = 144;

std::string utf8(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

std::string filePath()
{
    const QByteArray bytes = QFile::encodeName(IniPath);
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// Only the space character: a tab or a full-width space (U+3000) at either
// end is part of the value.
QString trimSpaces(const QString& text)
{
    return TextRules::trimBlanks(text);
}

} // namespace

QString ReadIni(const QString& section, const QString& key, const std::optional<QString>& defaultValue)
{
    const QString fallback = defaultValue.value_or(QString());
    if (IniPath.isEmpty())
        return trimSpaces(fallback);
    const std::string path = filePath();
    const std::string sectionText = utf8(section);
    const std::string keyText = utf8(key);

    IniBatch* batch = IniBatch::on(path);
    const ProfileDocument* copy = batch ? nullptr : IniReadBatch::copyOf(path);
    const Profile::Value value = batch  ? batch->getString(sectionText, keyText, ReadBufferSize)
                                 : copy ? copy->getString(sectionText, keyText, ReadBufferSize)
                                        : ProfileFile::getString(path, sectionText, keyText, ReadBufferSize);
    if (value.length > 0)
        return trimSpaces(QString::fromStdString(value.text));
    // Without a default there is only something to do when the key is there
    // with an empty value; a missing file, section or key stays as it is.
    if (!defaultValue && !value.found)
        return QString();
    if (batch) {
        // A refused clean-up does not refuse the batch, and a read reports
        // nothing of it outside a batch either: its result has no one to go to.
        if (defaultValue)
            batch->writeString(sectionText, keyText, std::string_view(utf8(*defaultValue)),
                               IniBatch::Refusal::SkipsCall);
        else
            batch->writeString(sectionText, keyText, std::nullopt, IniBatch::Refusal::SkipsCall);
        return trimSpaces(fallback);
    }

    // Nothing was read: the default goes back into the file, and no default
    // removes the key. Under the lock the key is looked at again, so a value
    // another program has stored in the meantime is read, not overwritten.
    // Inside a read batch too this goes to the file, whose copy is then read
    // again at the next read.
    std::optional<std::string> defaultText;
    if (defaultValue)
        defaultText = utf8(*defaultValue);
    // The clean-up takes the lock only when it is free: a read must not hold
    // up its window, and the result is the same either way.
    std::string now;
    ProfileFile::update(
        path,
        [&](std::string_view current, bool, std::string& result) {
            const Profile::Value fresh = Profile::getString(current, sectionText, keyText, ReadBufferSize);
            now = fresh.text;
            if (fresh.length > 0 || (!defaultText && !fresh.found))
                return Profile::Edit::Unchanged;
            if (defaultText)
                return Profile::writeString(current, sectionText, keyText, std::string_view(*defaultText),
                                            result);
            return Profile::writeString(current, sectionText, keyText, std::nullopt, result);
        },
        FileLock::Wait::TryOnce);
    IniReadBatch::forget(path);
    return trimSpaces(now.empty() ? fallback : QString::fromStdString(now));
}

QString ReadIniExact(const QString& section, const QString& key)
{
    if (IniPath.isEmpty())
        return QString();
    const std::string path = filePath();
    const std::string sectionText = utf8(section);
    const std::string keyText = utf8(key);
    IniBatch* batch = IniBatch::on(path);
    const Profile::Value value = batch ? batch->getString(sectionText, keyText, ReadBufferSize)
                                       : ProfileFile::getString(path, sectionText, keyText, ReadBufferSize);
    return trimSpaces(QString::fromStdString(value.exact));
}

bool WriteIni(const QString& section, const QString& key, const QString& value)
{
    // An empty IniPath gives an empty path, which the file routines refuse.
    const std::string valueText = utf8(value);
    const std::string path = filePath();
    if (IniBatch* batch = IniBatch::on(path))
        return batch->writeString(utf8(section), utf8(key), std::string_view(valueText));
    const bool written =
        ProfileFile::writeString(path, utf8(section), utf8(key), std::string_view(valueText));
    IniReadBatch::forget(path);
    return written;
}

bool DeleteIniSection(const QString& section)
{
    const std::string path = filePath();
    if (IniBatch* batch = IniBatch::on(path))
        return batch->deleteSection(utf8(section));
    const bool deleted = ProfileFile::deleteSection(path, utf8(section));
    IniReadBatch::forget(path);
    return deleted;
}

bool DeleteIniKey(const QString& section, const QString& key)
{
    const std::string path = filePath();
    if (IniBatch* batch = IniBatch::on(path))
        return batch->writeString(utf8(section), utf8(key), std::nullopt);
    const bool deleted = ProfileFile::writeString(path, utf8(section), utf8(key), std::nullopt);
    IniReadBatch::forget(path);
    return deleted;
}

IniFailure LastIniFailure()
{
    return ProfileFile::lastFailure();
}
