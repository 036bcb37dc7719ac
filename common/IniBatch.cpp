/*
 * Runs an operation as one change of the file IniPath names. run reads the file under its lock
 * through ProfileFile::updateOnce, makes a copy in memory and binds it to activeBatch, and on()
 * gives that copy to callers asking with the same path. Each edit goes through apply, which
 * records whether anything changed or was refused. At the end a refused batch stores nothing, an
 * unchanged one leaves the file alone, and otherwise the copy's bytes replace the file.
 */
#include "common/IniBatch.h"

#include "common/Ini.h"
#include "common/IniReadBatch.h"
#include "profile/ProfileFile.h"

#include <QFile>
#include <utility>

namespace {

// The batch of the run in progress, or nullptr; set only inside updateOnce's callback and cleared
// by Leave on every way out of it.
IniBatch* activeBatch = nullptr;

std::string filePath()
{
    const QByteArray bytes = QFile::encodeName(IniPath);
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

} // namespace

IniBatch::IniBatch(std::string path, std::string bytes)
    : m_path(std::move(path)), m_document(std::move(bytes))
{}

bool IniBatch::run(const std::function<void()>& operation)
{
    // A nested run joins the outer batch: its calls work on the outer copy, its result tells
    // whether that batch has been refused so far, and the outer run stores.
    if (activeBatch) {
        operation();
        return !activeBatch->m_refused;
    }
    if (IniPath.isEmpty()) {
        // Every call inside fails on its own; there is no file to change.
        operation();
        return false;
    }
    const std::string path = filePath();
    // Forget runs on every return from here, stored or not, so a read batch reads this file again
    // afterwards.
    struct Forget {
        const std::string& path;
        // A read batch around this one reads the file again after it.
        ~Forget() { IniReadBatch::forget(path); }
    } forget{path};
    return ProfileFile::updateOnce(path, [&](std::string_view current, bool, std::string& result) {
        IniBatch batch(path, std::string(current));
        activeBatch = &batch;
        struct Leave {
            ~Leave() { activeBatch = nullptr; }
        } leave;
        operation();
        // Refusal wins over changes: one refused call and nothing of the operation is stored.
        if (batch.m_refused)
            return Profile::Edit::Refused;
        if (!batch.m_changed)
            return Profile::Edit::Unchanged;
        result = batch.m_document.release();
        return Profile::Edit::Changed;
    });
}

IniBatch* IniBatch::on(const std::string& path)
{
    return activeBatch && activeBatch->m_path == path ? activeBatch : nullptr;
}

Profile::Value IniBatch::getString(std::string_view section, std::string_view key,
                                   std::size_t bufferSize) const
{
    return m_document.getString(section, key, bufferSize);
}

// Refused returns false but marks the batch only for RefusesBatch, so a SkipsCall refusal leaves
// the rest of the operation to be stored.
bool IniBatch::apply(Profile::Edit edit, Refusal refusal)
{
    switch (edit) {
    case Profile::Edit::Changed:
        m_changed = true;
        return true;
    case Profile::Edit::Unchanged:
        return true;
    case Profile::Edit::Refused:
        if (refusal == Refusal::RefusesBatch)
            m_refused = true;
        return false;
    }
    return false;
}

bool IniBatch::writeString(std::string_view section, std::string_view key,
                           std::optional<std::string_view> value, Refusal refusal)
{
    return apply(m_document.writeString(section, key, value), refusal);
}

bool IniBatch::deleteSection(std::string_view section)
{
    return apply(m_document.deleteSection(section), Refusal::RefusesBatch);
}

namespace {

// Only inside a run on the file IniPath names is a dropped result safe.
[[maybe_unused]] bool inBatchOnIniPath()
{
    // on() yields activeBatch only when its path matches IniPath's current encoded path.
    return activeBatch && IniBatch::on(filePath()) == activeBatch;
}

} // namespace

void Batched::WriteIni(const QString& section, const QString& key, const QString& value)
{
    Q_ASSERT(inBatchOnIniPath());
    [[maybe_unused]] const bool refusalMarksTheBatch = ::WriteIni(section, key, value);
}

void Batched::DeleteIniSection(const QString& section)
{
    Q_ASSERT(inBatchOnIniPath());
    [[maybe_unused]] const bool refusalMarksTheBatch = ::DeleteIniSection(section);
}

void Batched::DeleteIniKey(const QString& section, const QString& key)
{
    Q_ASSERT(inBatchOnIniPath());
    [[maybe_unused]] const bool refusalMarksTheBatch = ::DeleteIniKey(section, key);
}

bool Batched::WriteIniUnlessRefused(const QString& section, const QString& key, const QString& value)
{
    Q_ASSERT(inBatchOnIniPath());
    IniBatch* batch = IniBatch::on(filePath());
    // Reached only with assertions off and no batch on this file: the write goes straight to the
    // file.
    if (!batch)
        return ::WriteIni(section, key, value);
    // The byte arrays outlive the call below, so the string views made of them stay valid.
    const QByteArray s = section.toUtf8();
    const QByteArray k = key.toUtf8();
    const QByteArray v = value.toUtf8();
    const auto view = [](const QByteArray& bytes) {
        return std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    };
    return batch->writeString(view(s), view(k), view(v), IniBatch::Refusal::SkipsCall);
}
