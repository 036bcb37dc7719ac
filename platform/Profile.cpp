#include "platform/Profile.h"

#include "platform/Codepage.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

using Encoding = Profile::Encoding;

constexpr std::string_view Bom = "\xEF\xBB\xBF";
constexpr std::string_view Utf16Bom = "\xFF\xFE";
constexpr std::string_view LineEnd = "\r\n";
constexpr std::size_t Unknown = static_cast<std::size_t>(-1);

bool isBlank(char c)
{
    return Profile::isBlank(c);
}

char foldAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool hasLineBreakOrNul(std::string_view text)
{
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

std::size_t bodyStart(Encoding encoding)
{
    return encoding == Encoding::Utf8 ? Bom.size() : 0;
}

std::string decode(std::string_view bytes, Encoding encoding)
{
    return encoding == Encoding::Gbk ? Codepage::gbkToUtf8(bytes) : Codepage::repairUtf8(bytes);
}

std::optional<std::string> encode(std::string_view utf8, Encoding encoding)
{
    if (encoding == Encoding::Gbk)
        return Codepage::utf8ToGbk(utf8);
    if (!Codepage::isValidUtf8(utf8))
        return std::nullopt;
    return std::string(utf8);
}

// One line of the file; offsets are into the whole file.
struct Line {
    std::size_t begin = 0;
    std::size_t textEnd = 0; // end of the line's text: its first NUL or its line end
    std::size_t end = 0;     // first byte of the line end, or the file's end
    std::size_t next = 0;    // first byte of the following line
};

// Splits a file into lines. Each kind of line end (and NUL) is looked for
// with memchr once per stretch of text, so a scan is about one fast pass
// over the bytes however the lines end.
class Lines {
public:
    Lines(std::string_view file, std::size_t start) : file_(file), pos_(start) {}

    bool next(Line& line)
    {
        if (pos_ >= file_.size())
            return false;
        const std::size_t end = std::min(find(nextCr_, '\r'), find(nextLf_, '\n'));
        line.begin = pos_;
        line.end = end;
        line.textEnd = std::min(find(nextNul_, '\0'), end);
        if (end == file_.size())
            line.next = end;
        else if (file_[end] == '\r' && end + 1 < file_.size() && file_[end + 1] == '\n')
            line.next = end + 2;
        else
            line.next = end + 1;
        pos_ = line.next;
        return true;
    }

private:
    std::size_t find(std::size_t& cached, char c)
    {
        if (cached == Unknown || cached < pos_) {
            const void* hit = std::memchr(file_.data() + pos_, c, file_.size() - pos_);
            cached =
                hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - file_.data()) : file_.size();
        }
        return cached;
    }

    std::string_view file_;
    std::size_t pos_;
    std::size_t nextCr_ = Unknown;
    std::size_t nextLf_ = Unknown;
    std::size_t nextNul_ = Unknown;
};

struct Range {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::size_t size() const { return end - begin; }
};

Range trimmed(std::string_view file, std::size_t begin, std::size_t end)
{
    while (begin < end && isBlank(file[begin]))
        ++begin;
    while (end > begin && isBlank(file[end - 1]))
        --end;
    return {begin, end};
}

std::size_t firstNonBlank(std::string_view file, const Line& line)
{
    std::size_t p = line.begin;
    while (p < line.textEnd && isBlank(file[p]))
        ++p;
    return p;
}

// The name of a section header line, or false when the line is none. The
// name runs to the last ']' of the line; in GBK only a ']' that starts a
// character counts, so a name such as 乚 (81 5D) is not cut.
bool headerName(std::string_view file, const Line& line, Encoding encoding, Range& name)
{
    const std::size_t open = firstNonBlank(file, line);
    if (open >= line.textEnd || file[open] != '[')
        return false;
    const std::size_t from = open + 1;
    const void* last = memrchr(file.data() + from, ']', line.textEnd - from);
    if (!last)
        return false;
    std::size_t close = static_cast<std::size_t>(static_cast<const char*>(last) - file.data());
    if (encoding == Encoding::Gbk) {
        bool plain = true;
        for (std::size_t i = from; i < close && plain; ++i)
            plain = static_cast<unsigned char>(file[i]) < 0x81;
        if (!plain) {
            const std::string_view text = file.substr(0, line.textEnd);
            close = Unknown;
            for (std::size_t i = from; i < line.textEnd; i += Codepage::gbkCharLength(text, i))
                if (file[i] == ']')
                    close = i;
            if (close == Unknown)
                return false;
        }
    }
    name = trimmed(file, from, close);
    return true;
}

// The key and value of an entry line ("key=value"), or false when the line
// is no entry. Header lines are told apart before this is asked.
bool entry(std::string_view file, const Line& line, Range& key, Range& value)
{
    const std::size_t start = firstNonBlank(file, line);
    if (start >= line.textEnd || file[start] == '[')
        return false;
    const void* eq = std::memchr(file.data() + start, '=', line.textEnd - start);
    if (!eq)
        return false;
    const std::size_t at = static_cast<std::size_t>(static_cast<const char*>(eq) - file.data());
    key = trimmed(file, start, at);
    value = trimmed(file, at + 1, line.textEnd);
    return true;
}

bool isLineBlank(std::string_view file, const Line& line)
{
    return firstNonBlank(file, line) >= line.textEnd;
}

// A caller's name, made ready for comparing with the names in one file.
struct Name {
    std::string utf8;       // trimmed
    std::string bytes;      // in the file's encoding, when encodable
    bool encodable = false; // the file's encoding can hold it
    bool writable = false;  // and it may be written as a new name
    bool exact = false;     // comparing bytes gives the same answer as comparing decoded text
    bool never = false;     // no name in the file can decode to it

    Name(std::string_view text, Encoding encoding) : utf8(Profile::trimBlanks(text))
    {
        // Bytes that are not valid in the file decode to U+FFFD, so a name
        // holding U+FFFD can only be compared as decoded text. Without one, a
        // name the encoding cannot hold matches nothing the file can hold.
        // Byte escapes (exact text of a GBK file) stand for their bytes.
        const bool replacement = utf8.find("\xEF\xBF\xBD") != std::string::npos;
        if (auto e = encoding == Encoding::Gbk ? Codepage::exactToGbk(utf8) : encode(utf8, encoding)) {
            bytes = std::move(*e);
            encodable = true;
            writable = encode(utf8, encoding).has_value();
            exact = !replacement;
        } else {
            never = !replacement;
        }
    }
};

bool equalFolded(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i] && foldAscii(a[i]) != foldAscii(b[i]))
            return false;
    return true;
}

// Whether a name in the file is the caller's name: equal after decoding,
// ASCII letters in either case. Only single-byte letters fold: a GBK
// character is compared whole, so 丄 (81 41) and 乤 (81 61) stay apart.
bool sameName(std::string_view file, Range range, const Name& name, Encoding encoding)
{
    if (name.never)
        return false;
    const std::string_view have = file.substr(range.begin, range.size());
    if (!name.exact)
        return equalFolded(decode(have, encoding), name.utf8);
    const std::string_view want = name.bytes;
    if (have.size() != want.size())
        return false;
    for (std::size_t i = 0; i < have.size();) {
        const auto c = static_cast<unsigned char>(have[i]);
        if (c >= 0x80) {
            const std::size_t n = encoding == Encoding::Gbk ? Codepage::gbkCharLength(have, i) : 1;
            if (have.compare(i, n, want, i, n) != 0)
                return false;
            i += n;
            continue;
        }
        if (have[i] != want[i] && foldAscii(have[i]) != foldAscii(want[i]))
            return false;
        ++i;
    }
    return true;
}

Range unquoted(std::string_view file, Range value)
{
    if (value.size() >= 2) {
        const char q = file[value.begin];
        if ((q == '"' || q == '\'') && file[value.end - 1] == q)
            return {value.begin + 1, value.end - 1};
    }
    return value;
}

// Where a section and one of its keys are.
struct Located {
    bool section = false;
    Line header;
    Line last;           // the section's last non-blank line; its header when it has none
    std::size_t end = 0; // first byte of the next header line, or the file's end
    bool key = false;
    Line keyLine;
    Range keyName;
    Range value;
};

// Scans from start, which is the body's start or the header line of the
// section (file may then end where the section does).
Located locate(std::string_view file, Encoding encoding, const Name& section, const Name* key,
               std::size_t start)
{
    Located at;
    Lines lines(file, start);
    Line line;
    Range name;
    Range value;
    while (lines.next(line)) {
        if (headerName(file, line, encoding, name)) {
            if (at.section) {
                at.end = line.begin;
                return at;
            }
            if (sameName(file, name, section, encoding)) {
                at.section = true;
                at.header = line;
                at.last = line;
            }
            continue;
        }
        if (!at.section || isLineBlank(file, line))
            continue;
        at.last = line;
        if (key && !at.key && entry(file, line, name, value) && sameName(file, name, *key, encoding)) {
            at.key = true;
            at.keyLine = line;
            at.keyName = name;
            at.value = value;
        }
    }
    at.end = file.size();
    return at;
}

// A UTF-16 file is read and changed as its UTF-8 equivalent, and a change
// is converted back. One that would not convert back byte for byte (an odd
// length, an unpaired surrogate) is read with U+FFFD but never changed.
std::string utf8Equivalent(std::string_view utf16File)
{
    return std::string(Bom) + *Codepage::utf16leToUtf8(utf16File.substr(Utf16Bom.size()), true);
}

template <typename Change>
Profile::Edit editAsUtf8(std::string_view utf16File, std::string& result, Change&& edit)
{
    const auto utf8 = Codepage::utf16leToUtf8(utf16File.substr(Utf16Bom.size()), false);
    if (!utf8)
        return Profile::Edit::Refused;
    std::string changed;
    const Profile::Edit e = edit(std::string(Bom) + *utf8, changed);
    if (e == Profile::Edit::Changed)
        result =
            std::string(Utf16Bom) + Codepage::utf8ToUtf16le(std::string_view(changed).substr(Bom.size()));
    return e;
}

std::string spliced(std::string_view file, std::size_t from, std::size_t to, std::string_view insert)
{
    std::string out;
    out.reserve(file.size() - (to - from) + insert.size());
    out.append(file.substr(0, from));
    out.append(insert);
    out.append(file.substr(to));
    return out;
}

// The value of wantKey read from start on, where the lines belong to the
// wanted section when inSection says so, else from the next header that names
// it up to the header after. start is the body's start or a header line;
// file may end where that section does.
Profile::Value readValue(std::string_view file, Encoding encoding, std::size_t start, bool inSection,
                         const Name& wantSection, const Name& wantKey, std::size_t bufferSize)
{
    Profile::Value result;
    Lines lines(file, start);
    Line line;
    Range name;
    Range value;
    while (lines.next(line)) {
        if (headerName(file, line, encoding, name)) {
            // Only the first copy of a section counts.
            if (inSection)
                return result;
            inSection = sameName(file, name, wantSection, encoding);
            continue;
        }
        if (!inSection || !entry(file, line, name, value) || !sameName(file, name, wantKey, encoding))
            continue;

        result.found = true;
        const Range text = unquoted(file, value);
        const std::string_view raw = file.substr(text.begin, text.size());
        const std::size_t limit = bufferSize > 0 ? bufferSize - 1 : 0;
        if (encoding == Encoding::Gbk) {
            std::size_t n = raw.size();
            if (n > limit) {
                // Whole characters only: one that would straddle the limit is left out.
                n = 0;
                for (std::size_t c; n < raw.size() && n + (c = Codepage::gbkCharLength(raw, n)) <= limit;)
                    n += c;
            }
            result.text = Codepage::gbkToUtf8(raw.substr(0, n));
            // U+FFFD marks the bytes that are not GBK: GBK has no U+FFFD.
            const bool undecodable = result.text.find("\xEF\xBF\xBD") != std::string::npos;
            result.exact = undecodable ? Codepage::gbkToUtf8Exact(raw.substr(0, n)) : result.text;
            result.length = n;
        } else {
            // A UTF-8 file still hands the caller its value in GBK terms.
            std::string utf8 = Codepage::repairUtf8(raw);
            std::size_t length = Codepage::gbkLength(utf8);
            if (length > limit) {
                std::size_t cut = 0;
                length = 0;
                while (cut < utf8.size()) {
                    char32_t cp = 0;
                    const std::size_t n = Codepage::utf8Decode(utf8, cut, cp);
                    const std::size_t width = cp < 0x80 ? 1 : Codepage::gbkLength(utf8.substr(cut, n));
                    if (length + width > limit)
                        break;
                    length += width;
                    cut += n;
                }
                utf8.resize(cut);
            }
            result.text = std::move(utf8);
            result.exact = result.text;
            result.length = length;
        }
        return result;
    }
    return result;
}

// A change of the file: the bytes from..to replaced by text.
struct Splice {
    std::size_t from = 0;
    std::size_t to = 0;
    std::string text;
};

// What a write of key in the section found at at (or not found) changes.
Profile::Edit plannedWrite(std::string_view file, Encoding encoding, const Located& at,
                           const Name& wantSection, const Name& wantKey,
                           std::optional<std::string_view> value, Splice& splice)
{
    using Edit = Profile::Edit;
    std::optional<std::string> newValue;
    std::string_view valueText;
    if (value) {
        valueText = Profile::trimBlanks(*value);
        newValue = encode(valueText, encoding);
    }

    if (!at.section) {
        if (!value)
            return Edit::Unchanged;
        if (!wantSection.writable || !wantKey.writable || !newValue)
            return Edit::Refused;
        std::string add;
        const std::size_t start = bodyStart(encoding);
        if (file.size() > start && file.back() != '\r' && file.back() != '\n')
            add += LineEnd;
        add += '[';
        add += wantSection.bytes;
        add += ']';
        add += LineEnd;
        add += wantKey.bytes;
        add += '=';
        add += *newValue;
        add += LineEnd;
        splice = {file.size(), file.size(), std::move(add)};
        return Edit::Changed;
    }

    if (at.key) {
        if (!value) {
            splice = {at.keyLine.begin, at.keyLine.next, {}};
            return Edit::Changed;
        }
        const std::string_view stored = file.substr(at.value.begin, at.value.size());
        if (!newValue) {
            // Nothing here can be written, but it may be what the file holds already.
            return decode(stored, encoding) == valueText ? Edit::Unchanged : Edit::Refused;
        }
        if (stored == *newValue)
            return Edit::Unchanged;
        std::string line(file.substr(at.keyName.begin, at.keyName.size()));
        line += '=';
        line += *newValue;
        splice = {at.keyLine.begin, at.keyLine.end, std::move(line)};
        return Edit::Changed;
    }

    if (!value)
        return Edit::Unchanged;
    if (!wantKey.writable || !newValue)
        return Edit::Refused;
    std::string add;
    if (at.last.next == at.last.end) // the file's last line, without a line end
        add += LineEnd;
    add += wantKey.bytes;
    add += '=';
    add += *newValue;
    add += LineEnd;
    splice = {at.last.next, at.last.next, std::move(add)};
    return Edit::Changed;
}

} // namespace

Profile::Encoding Profile::encodingOf(std::string_view file)
{
    if (file.substr(0, Bom.size()) == Bom)
        return Encoding::Utf8;
    // 0xFF is no GBK byte, so no GBK file starts so.
    if (file.substr(0, Utf16Bom.size()) == Utf16Bom)
        return Encoding::Utf16;
    return Encoding::Gbk;
}

std::string_view Profile::trimBlanks(std::string_view text)
{
    const Range r = trimmed(text, 0, text.size());
    return text.substr(r.begin, r.size());
}

bool Profile::sameName(std::string_view a, std::string_view b)
{
    return equalFolded(trimBlanks(a), trimBlanks(b));
}

bool Profile::acceptable(std::string_view section, std::optional<std::string_view> key,
                         std::optional<std::string_view> value)
{
    if (trimBlanks(section).empty() || hasLineBreakOrNul(section))
        return false;
    if (key) {
        const std::string_view k = trimBlanks(*key);
        if (k.empty() || hasLineBreakOrNul(k) || k.find('=') != std::string_view::npos || k.front() == '[')
            return false;
    }
    return !(value && hasLineBreakOrNul(*value));
}

Profile::Value Profile::getString(std::string_view file, std::string_view section, std::string_view key,
                                  std::size_t bufferSize)
{
    if (encodingOf(file) == Encoding::Utf16)
        return getString(utf8Equivalent(file), section, key, bufferSize);
    const Encoding encoding = encodingOf(file);
    const Name wantSection(section, encoding);
    // Lines before the first header are the section with the empty name.
    return readValue(file, encoding, bodyStart(encoding), wantSection.utf8.empty(), wantSection,
                     Name(key, encoding), bufferSize);
}

Profile::Edit Profile::writeString(std::string_view file, std::string_view section, std::string_view key,
                                   std::optional<std::string_view> value, std::string& result)
{
    if (!acceptable(section, key, value))
        return Edit::Refused;
    if (encodingOf(file) == Encoding::Utf16) {
        return editAsUtf8(file, result, [&](const std::string& utf8, std::string& changed) {
            return writeString(utf8, section, key, value, changed);
        });
    }
    const Encoding encoding = encodingOf(file);
    const Name wantSection(section, encoding);
    const Name wantKey(key, encoding);
    const Located at = locate(file, encoding, wantSection, &wantKey, bodyStart(encoding));
    Splice splice;
    const Edit edit = plannedWrite(file, encoding, at, wantSection, wantKey, value, splice);
    if (edit == Edit::Changed)
        result = spliced(file, splice.from, splice.to, splice.text);
    return edit;
}

Profile::Edit Profile::deleteSection(std::string_view file, std::string_view section, std::string& result)
{
    if (!acceptable(section, std::nullopt, std::nullopt))
        return Edit::Refused;
    if (encodingOf(file) == Encoding::Utf16) {
        return editAsUtf8(file, result, [&](const std::string& utf8, std::string& changed) {
            return deleteSection(utf8, section, changed);
        });
    }
    const Encoding encoding = encodingOf(file);
    const Located at = locate(file, encoding, Name(section, encoding), nullptr, bodyStart(encoding));
    if (!at.section)
        return Edit::Unchanged;
    result = spliced(file, at.header.begin, at.end, {});
    return Edit::Changed;
}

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
            while (line.begin > start && isBlank(file[line.begin - 1]))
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
