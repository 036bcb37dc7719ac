#include "profile/ProfileDocument.h"

#include "profile/Codepage.h"
#include "profile/ProfileSyntax.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <unordered_map>
#include <utility>
#include <vector>

using namespace ProfileSyntax;

namespace {

// A section name as the index compares it: ASCII letters folded, every other
// character kept whole. Two names have the same key exactly when sameName
// takes them for the same (for caller's names that compare as bytes).
std::string indexKey(std::string_view name, Encoding encoding)
{
    std::string key(name);
    for (std::size_t i = 0; i < key.size();) {
        if (static_cast<unsigned char>(key[i]) >= 0x80) {
            i += encoding == Encoding::Gbk ? Codepage::gbkCharLength(name, i) : 1;
            continue;
        }
        key[i] = foldAscii(key[i]);
        ++i;
    }
    return key;
}

} // namespace

// Where the header lines of the document are. A change of a key never makes
// or removes a header line (a key neither starts with '[' nor holds a line
// break), so after one the index only moves the headers behind it.
struct ProfileDocument::Index {
    struct Header {
        std::size_t begin; // first byte of the header line
        std::string key;   // its name, as indexKey gives it
    };

    static constexpr std::size_t None = static_cast<std::size_t>(-1);

    Encoding encoding;
    std::vector<Header> headers; // every header line, in file order
    // The sections looked for so far: key -> the first header of that name,
    // or None. A handler looks for a few sections of many; a table of all of
    // them would cost more to make than those few passes over the headers.
    mutable std::unordered_map<std::string, std::size_t> found;

    Index(std::string_view file, Encoding e) : encoding(e) { addAll(file); }

    // Notes every header line of the file. Only a line whose first non-blank
    // byte is '[' can be one, so the scan goes from '[' to '[' and parses
    // those lines alone: a file of records has far fewer of them than lines.
    void addAll(std::string_view file)
    {
        const std::size_t start = bodyStart(encoding);
        Range name;
        for (std::size_t pos = start; pos < file.size();) {
            const void* hit = std::memchr(file.data() + pos, '[', file.size() - pos);
            if (!hit)
                break;
            const std::size_t open = static_cast<std::size_t>(static_cast<const char*>(hit) - file.data());
            Line line;
            line.begin = open;
            while (line.begin > start && Profile::isBlank(file[line.begin - 1]))
                --line.begin;
            // A line starts after any CR or LF: after a CR that a LF follows,
            // the byte there is no blank and no '['.
            const bool startsLine =
                line.begin == start || file[line.begin - 1] == '\r' || file[line.begin - 1] == '\n';
            const std::string_view rest = file.substr(open);
            line.end = std::min(rest.find('\r'), rest.find('\n'));
            line.end = line.end == std::string_view::npos ? file.size() : open + line.end;
            if (startsLine) {
                const void* nul = std::memchr(file.data() + line.begin, '\0', line.end - line.begin);
                line.textEnd =
                    nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - file.data()) : line.end;
                if (headerName(file, line, encoding, name))
                    headers.push_back({line.begin, indexKey(file.substr(name.begin, name.size()), encoding)});
            }
            // No other '[' of this line starts one.
            pos = line.end;
        }
    }

    // Notes the header lines that start within from..to; from is the start of
    // a line or of a line end.
    void add(std::string_view file, std::size_t from, std::size_t to)
    {
        std::vector<Header> added;
        Lines lines(file, from);
        Line line;
        Range name;
        while (lines.next(line) && line.begin < to) {
            if (headerName(file, line, encoding, name))
                added.push_back({line.begin, indexKey(file.substr(name.begin, name.size()), encoding)});
        }
        if (added.empty())
            return;
        const auto at = std::lower_bound(headers.begin(), headers.end(), added.front().begin,
                                         [](const Header& h, std::size_t begin) { return h.begin < begin; });
        headers.insert(at, std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()));
        found.clear();
    }

    // The bytes from..to were replaced by inserted bytes.
    void spliced(std::size_t from, std::size_t to, std::size_t inserted)
    {
        const auto byBegin = [](const Header& h, std::size_t begin) { return h.begin < begin; };
        const auto gone = std::lower_bound(headers.begin(), headers.end(), from, byBegin);
        const auto kept = std::lower_bound(gone, headers.end(), to, byBegin);
        const bool removed = gone != kept;
        for (auto h = headers.erase(gone, kept); h != headers.end(); ++h)
            h->begin = h->begin - (to - from) + inserted;
        if (removed)
            found.clear();
    }

    std::optional<std::size_t> find(const std::string& key) const
    {
        auto it = found.find(key);
        if (it == found.end()) {
            std::size_t i = 0;
            while (i < headers.size() && headers[i].key != key)
                ++i;
            it = found.emplace(key, i < headers.size() ? i : None).first;
        }
        return it->second == None ? std::nullopt : std::optional<std::size_t>(it->second);
    }

    // First byte after section i: the next header line, or the file's end.
    std::size_t end(std::size_t i, std::size_t fileSize) const
    {
        return i + 1 < headers.size() ? headers[i + 1].begin : fileSize;
    }
};

ProfileDocument::ProfileDocument(std::string bytes) : m_bytes(std::move(bytes)) {}
ProfileDocument::~ProfileDocument() = default;
ProfileDocument::ProfileDocument(ProfileDocument&&) noexcept = default;
ProfileDocument& ProfileDocument::operator=(ProfileDocument&&) noexcept = default;

std::string ProfileDocument::release()
{
    m_index.reset();
    return std::exchange(m_bytes, std::string());
}

ProfileDocument::Index& ProfileDocument::index() const
{
    const Encoding encoding = Profile::encodingOf(m_bytes);
    if (!m_index || m_index->encoding != encoding)
        m_index = std::make_unique<Index>(m_bytes, encoding);
    return *m_index;
}

void ProfileDocument::apply(std::size_t from, std::size_t to, std::string_view text)
{
    m_bytes.replace(from, to - from, text);
    if (!m_index)
        return;
    if (Profile::encodingOf(m_bytes) != m_index->encoding) {
        m_index.reset();
        return;
    }
    m_index->spliced(from, to, text.size());
    m_index->add(m_bytes, from, from + text.size());
}

// UTF-16 files, and names that only compare as decoded text (they hold
// U+FFFD, or cannot be encoded) or the nameless section before the first
// header, go the long way: the whole file, as the Profile functions do.
Profile::Value ProfileDocument::getString(std::string_view section, std::string_view key,
                                          std::size_t bufferSize) const
{
    const Encoding encoding = Profile::encodingOf(m_bytes);
    if (encoding == Encoding::Utf16)
        return Profile::getString(m_bytes, section, key, bufferSize);
    const Name wantSection(section, encoding);
    if (!wantSection.exact || wantSection.utf8.empty())
        return Profile::getString(m_bytes, section, key, bufferSize);
    const Index& sections = index();
    const std::optional<std::size_t> at = sections.find(indexKey(wantSection.bytes, encoding));
    if (!at)
        return {};
    const std::string_view file = std::string_view(m_bytes).substr(0, sections.end(*at, m_bytes.size()));
    return readValue(file, encoding, sections.headers[*at].begin, false, wantSection, Name(key, encoding),
                     bufferSize);
}

Profile::Edit ProfileDocument::writeString(std::string_view section, std::string_view key,
                                           std::optional<std::string_view> value)
{
    using Edit = Profile::Edit;
    if (!Profile::acceptable(section, key, value))
        return Edit::Refused;
    const Encoding encoding = Profile::encodingOf(m_bytes);
    const Name wantSection(section, encoding);
    if (encoding == Encoding::Utf16 || !wantSection.exact) {
        std::string result;
        const Edit edit = Profile::writeString(m_bytes, section, key, value, result);
        if (edit == Edit::Changed) {
            m_bytes = std::move(result);
            m_index.reset();
        }
        return edit;
    }
    const Index& sections = index();
    const Name wantKey(key, encoding);
    Located where;
    if (const std::optional<std::size_t> at = sections.find(indexKey(wantSection.bytes, encoding))) {
        const std::string_view file = std::string_view(m_bytes).substr(0, sections.end(*at, m_bytes.size()));
        where = locate(file, encoding, wantSection, &wantKey, sections.headers[*at].begin);
    }
    Splice splice;
    const Edit edit = plannedWrite(m_bytes, encoding, where, wantSection, wantKey, value, splice);
    if (edit == Edit::Changed)
        apply(splice.from, splice.to, splice.text);
    return edit;
}

Profile::Edit ProfileDocument::deleteSection(std::string_view section)
{
    using Edit = Profile::Edit;
    if (!Profile::acceptable(section, std::nullopt, std::nullopt))
        return Edit::Refused;
    const Encoding encoding = Profile::encodingOf(m_bytes);
    const Name wantSection(section, encoding);
    if (encoding == Encoding::Utf16 || !wantSection.exact) {
        std::string result;
        const Edit edit = Profile::deleteSection(m_bytes, section, result);
        if (edit == Edit::Changed) {
            m_bytes = std::move(result);
            m_index.reset();
        }
        return edit;
    }
    const Index& sections = index();
    const std::optional<std::size_t> at = sections.find(indexKey(wantSection.bytes, encoding));
    if (!at)
        return Edit::Unchanged;
    apply(sections.headers[*at].begin, sections.end(*at, m_bytes.size()), {});
    return Edit::Changed;
}
