#pragma once

#include "kit/KitExport.h"

#include "profile/Profile.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// One file's bytes held for many calls: each call gives the result, and makes
// the change, that the Profile function of its name gives on these bytes.
// The first call notes where every section header is, so a later call looks
// at its own section only instead of passing the whole file: a file of many
// records costs one pass, not one pass per call. A change is made in place
// and moves the noted places after it.
class KVT_KIT_EXPORT ProfileDocument {
public:
    explicit ProfileDocument(std::string bytes = {});
    ~ProfileDocument();
    ProfileDocument(ProfileDocument&&) noexcept;
    ProfileDocument& operator=(ProfileDocument&&) noexcept;

    const std::string& bytes() const { return m_bytes; }
    // Moves the bytes out; the document is empty afterwards.
    std::string release();

    Profile::Value getString(std::string_view section, std::string_view key, std::size_t bufferSize) const;
    // On Changed, bytes() holds the new file.
    Profile::Edit writeString(std::string_view section, std::string_view key,
                              std::optional<std::string_view> value);
    Profile::Edit deleteSection(std::string_view section);

private:
    struct Index;
    Index& index() const;
    // Replaces the bytes from..to by text and moves the index along.
    void apply(std::size_t from, std::size_t to, std::string_view text);

    std::string m_bytes;
    mutable std::unique_ptr<Index> m_index;
};
