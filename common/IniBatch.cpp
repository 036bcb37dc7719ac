#include "common/IniBatch.h"

#include "common/Ini.h"
#include "platform/ProfileFile.h"

#include <QFile>
#include <utility>

namespace {

IniBatch* activeBatch = nullptr;

std::string filePath()
{
    const QByteArray bytes = QFile::encodeName(IniPath);
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

} // namespace

IniBatch::IniBatch(std::string path, std::string bytes) : m_path(std::move(path)), m_bytes(std::move(bytes))
{}

bool IniBatch::run(const std::function<void()>& operation)
{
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
    return ProfileFile::updateOnce(path, [&](std::string_view current, bool, std::string& result) {
        IniBatch batch(path, std::string(current));
        activeBatch = &batch;
        struct Leave {
            ~Leave() { activeBatch = nullptr; }
        } leave;
        operation();
        if (batch.m_refused)
            return Profile::Edit::Refused;
        if (!batch.m_changed)
            return Profile::Edit::Unchanged;
        result = std::move(batch.m_bytes);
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
    return Profile::getString(m_bytes, section, key, bufferSize);
}

bool IniBatch::apply(Profile::Edit edit, std::string& result, bool fromRead)
{
    switch (edit) {
    case Profile::Edit::Changed:
        m_bytes = std::move(result);
        m_changed = true;
        return true;
    case Profile::Edit::Unchanged:
        return true;
    case Profile::Edit::Refused:
        if (!fromRead)
            m_refused = true;
        return false;
    }
    return false;
}

bool IniBatch::writeString(std::string_view section, std::string_view key,
                           std::optional<std::string_view> value, bool fromRead)
{
    std::string result;
    return apply(Profile::writeString(m_bytes, section, key, value, result), result, fromRead);
}

bool IniBatch::deleteSection(std::string_view section)
{
    std::string result;
    return apply(Profile::deleteSection(m_bytes, section, result), result, false);
}
