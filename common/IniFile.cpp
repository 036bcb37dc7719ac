#include "common/IniFile.h"

#include "common/IniBatch.h"
#include "common/IniReadBatch.h"
#include "platform/TextRules.h"
#include "profile/Profile.h"
#include "profile/ProfileDocument.h"

#include <QAbstractEventDispatcher>
#include <QByteArray>
#include <QFile>
#include <string>

// What a read session shares between the values taken from it.
struct IniFile::ReadCopy {
    bool open = true;
    std::optional<ProfileDocument> copy;
    QMetaObject::Connection waitWatch;
};

namespace {

// The reader's buffer: 143 bytes of value and the terminating NUL.
constexpr std::size_t ReadBufferSize = 144;

std::string utf8(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

std::string native(const QString& path)
{
    const QByteArray bytes = QFile::encodeName(path);
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

} // namespace

IniFile::IniFile(const QString& path) : m_path(path), m_native(native(path)) {}

IniBatch* IniFile::runningBatch() const
{
    return m_batch && m_batch->running() ? m_batch.get() : nullptr;
}

bool IniFile::inBatch() const
{
    return runningBatch() != nullptr;
}

bool IniFile::inReadSession() const
{
    return m_reads && m_reads->open;
}

const ProfileDocument* IniFile::readCopy() const
{
    if (!m_reads || !m_reads->open)
        return nullptr;
    if (!m_reads->copy) {
        // A file that is missing or cannot be read reads as empty, as each
        // read outside a session does.
        std::string bytes;
        if (ProfileFile::readAll(m_native, bytes) != ProfileFile::ReadStatus::Ok)
            bytes.clear();
        m_reads->copy.emplace(std::move(bytes));
    }
    return &*m_reads->copy;
}

void IniFile::forgetReadCopy() const
{
    if (m_reads)
        m_reads->copy.reset();
}

QString IniFile::read(const QString& section, const QString& key,
                      const std::optional<QString>& defaultValue) const
{
    const QString fallback = defaultValue.value_or(QString());
    if (m_path.isEmpty())
        return TextRules::trimBlanks(fallback);
    const std::string sectionText = utf8(section);
    const std::string keyText = utf8(key);

    IniBatch* batch = runningBatch();
    const ProfileDocument* copy = batch ? nullptr : readCopy();
    const Profile::Value value = batch ? batch->getString(sectionText, keyText, ReadBufferSize)
                                 : copy
                                     ? copy->getString(sectionText, keyText, ReadBufferSize)
                                     : ProfileFile::getString(m_native, sectionText, keyText, ReadBufferSize);
    if (value.length > 0)
        return TextRules::trimBlanks(QString::fromStdString(value.text));
    // Without a default there is only something to do when the key is there
    // with an empty value; a missing file, section or key stays as it is.
    if (!defaultValue && !value.found)
        return QString();
    if (batch) {
        // A refused clean-up does not refuse the batch, and a read reports
        // nothing of it outside a batch either: its result has no one to go to.
        std::optional<std::string> written;
        if (defaultValue)
            written = utf8(*defaultValue);
        [[maybe_unused]] const IniResult tidied =
            batch->writeString(sectionText, keyText, written, IniBatch::Refusal::SkipsCall);
        return TextRules::trimBlanks(fallback);
    }

    // Nothing was read: the default goes back into the file, and no default
    // removes the key. Under the lock the key is looked at again, so a value
    // another program has stored in the meantime is read, not overwritten.
    // Inside a read session too this goes to the file, whose copy is then
    // read again at the next read.
    std::optional<std::string> defaultText;
    if (defaultValue)
        defaultText = utf8(*defaultValue);
    // The clean-up takes the lock only when it is free: a read must not hold
    // up its window, and the result is the same either way. A refused
    // clean-up is left to the next read, which tries it again.
    std::string now;
    [[maybe_unused]] const IniResult tidied = ProfileFile::update(
        m_native,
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
    forgetReadCopy();
    return TextRules::trimBlanks(now.empty() ? fallback : QString::fromStdString(now));
}

QString IniFile::readExact(const QString& section, const QString& key) const
{
    if (m_path.isEmpty())
        return QString();
    const std::string sectionText = utf8(section);
    const std::string keyText = utf8(key);
    IniBatch* batch = runningBatch();
    const Profile::Value value = batch
                                     ? batch->getString(sectionText, keyText, ReadBufferSize)
                                     : ProfileFile::getString(m_native, sectionText, keyText, ReadBufferSize);
    return TextRules::trimBlanks(QString::fromStdString(value.exact));
}

IniResult IniFile::write(const QString& section, const QString& key, const QString& value) const
{
    // An empty path is refused by the file routines.
    const std::string valueText = utf8(value);
    if (IniBatch* batch = runningBatch())
        return batch->writeString(utf8(section), utf8(key), std::string_view(valueText));
    const IniResult written =
        ProfileFile::writeString(m_native, utf8(section), utf8(key), std::string_view(valueText));
    forgetReadCopy();
    return written;
}

IniResult IniFile::deleteSection(const QString& section) const
{
    if (IniBatch* batch = runningBatch())
        return batch->deleteSection(utf8(section));
    const IniResult deleted = ProfileFile::deleteSection(m_native, utf8(section));
    forgetReadCopy();
    return deleted;
}

IniResult IniFile::deleteKey(const QString& section, const QString& key) const
{
    if (IniBatch* batch = runningBatch())
        return batch->writeString(utf8(section), utf8(key), std::nullopt);
    const IniResult deleted = ProfileFile::writeString(m_native, utf8(section), utf8(key), std::nullopt);
    forgetReadCopy();
    return deleted;
}

IniResult IniFile::batch(const std::function<void(const IniFile& file)>& operation) const
{
    if (IniBatch* outer = runningBatch()) {
        operation(*this);
        return IniResult(outer->refused() ? IniFailure::Refused : IniFailure::None);
    }
    if (m_path.isEmpty()) {
        // Every call inside fails on its own; there is no file to change.
        operation(*this);
        return IniResult(IniFailure::Refused);
    }
    struct Forget {
        const IniFile& file;
        // A read session around this batch reads the file again after it.
        ~Forget() { file.forgetReadCopy(); }
    } forget{*this};
    return ProfileFile::updateOnce(m_native, [&](std::string_view current, bool, std::string& result) {
        IniFile inBatch(*this);
        inBatch.m_batch = std::make_shared<IniBatch>(std::string(current));
        IniBatch& batch = *inBatch.m_batch;
        struct End {
            IniBatch& batch;
            ~End() { batch.end(); }
        } end{batch};
        operation(inBatch);
        if (batch.refused())
            return Profile::Edit::Refused;
        if (!batch.changed())
            return Profile::Edit::Unchanged;
        result = batch.release();
        return Profile::Edit::Changed;
    });
}

IniReadBatch::IniReadBatch(const IniFile& file) : IniFile(file)
{
    // Inside a batch the batch's copy is read; inside a session, its copy.
    if (runningBatch() || (m_reads && m_reads->open))
        return;
    m_reads = std::make_shared<ReadCopy>();
    m_owns = true;
    // A nested event loop (a modal box) waits for the user, who may change
    // the file with the other program meanwhile.
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance()) {
        ReadCopy* reads = m_reads.get();
        m_reads->waitWatch = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock,
                                              [reads] { reads->copy.reset(); });
    }
}

IniReadBatch::~IniReadBatch()
{
    if (!m_owns)
        return;
    QObject::disconnect(m_reads->waitWatch);
    m_reads->open = false;
    m_reads->copy.reset();
}
