#include "common/IniBatch.h"

#include <QByteArray>

Profile::Value IniBatch::getString(std::string_view section, std::string_view key,
                                   std::size_t bufferSize) const
{
    return m_document.getString(section, key, bufferSize);
}

IniResult IniBatch::apply(Profile::Edit edit, Refusal refusal)
{
    switch (edit) {
    case Profile::Edit::Changed:
        m_changed = true;
        return IniResult();
    case Profile::Edit::Unchanged:
        return IniResult();
    case Profile::Edit::Refused:
        if (refusal == Refusal::RefusesBatch)
            m_refused = true;
        break;
    }
    return IniResult(IniFailure::Refused);
}

IniResult IniBatch::writeString(std::string_view section, std::string_view key,
                                std::optional<std::string_view> value, Refusal refusal)
{
    return apply(m_document.writeString(section, key, value), refusal);
}

IniResult IniBatch::deleteSection(std::string_view section)
{
    return apply(m_document.deleteSection(section), Refusal::RefusesBatch);
}

void Batched::WriteIni(const IniFile& file, const QString& section, const QString& key, const QString& value)
{
    Q_ASSERT(file.inBatch());
    [[maybe_unused]] const IniResult refusalMarksTheBatch = file.write(section, key, value);
}

void Batched::DeleteIniSection(const IniFile& file, const QString& section)
{
    Q_ASSERT(file.inBatch());
    [[maybe_unused]] const IniResult refusalMarksTheBatch = file.deleteSection(section);
}

void Batched::DeleteIniKey(const IniFile& file, const QString& section, const QString& key)
{
    Q_ASSERT(file.inBatch());
    [[maybe_unused]] const IniResult refusalMarksTheBatch = file.deleteKey(section, key);
}

bool Batched::WriteIniUnlessRefused(const IniFile& file, const QString& section, const QString& key,
                                    const QString& value)
{
    Q_ASSERT(file.inBatch());
    IniBatch* batch = IniBatch::of(file);
    if (!batch)
        return static_cast<bool>(file.write(section, key, value));
    const QByteArray s = section.toUtf8();
    const QByteArray k = key.toUtf8();
    const QByteArray v = value.toUtf8();
    const auto view = [](const QByteArray& bytes) {
        return std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    };
    return static_cast<bool>(batch->writeString(view(s), view(k), view(v), IniBatch::Refusal::SkipsCall));
}
