/*
 * Reads and edits profile files as pure functions over a whole file's bytes. encodingOf picks the
 * encoding from the byte-order mark, and Name prepares a caller's name in that encoding.
 * headerName and entry parse the lines that Lines yields; locate and readValue scan them for the
 * first matching section and key. plannedWrite turns a located position into one Splice, which
 * spliced applies to make the new file. A UTF-16 file is converted to its UTF-8 equivalent, run
 * through the same path, and converted back only on Changed. The ProfileSyntax functions also take
 * a start offset, so ProfileDocument can scan from a known header instead of the file's start.
 */
#include "profile/Profile.h"

#include "profile/Codepage.h"
#include "profile/ProfileSyntax.h"

#include <algorithm>
#include <cstring>
#include <utility>

using namespace ProfileSyntax;

namespace {

// Every line this code adds ends with CR LF, whatever ends the file's other lines.
constexpr std::string_view LineEnd = "\r\n";

bool isBlank(char c)
{
    return Profile::isBlank(c);
}

bool hasLineBreakOrNul(std::string_view text)
{
    // The explicit length 3 keeps the NUL in the set; built from the pointer alone, the view would
    // stop before it.
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

std::string decode(std::string_view bytes, Encoding encoding)
{
    // Decoding cannot fail: GBK is converted, and UTF-8 is only repaired, so invalid bytes come
    // out as U+FFFD.
    return encoding == Encoding::Gbk ? Codepage::gbkToUtf8(bytes) : Codepage::repairUtf8(bytes);
}

// Gives nullopt when the text cannot be written in the file's encoding; for UTF-8 that means the
// caller's text is not valid UTF-8, otherwise it is copied unchanged.
std::optional<std::string> encode(std::string_view utf8, Encoding encoding)
{
    if (encoding == Encoding::Gbk)
        return Codepage::utf8ToGbk(utf8);
    if (!Codepage::isValidUtf8(utf8))
        return std::nullopt;
    return std::string(utf8);
}

Range trimmed(std::string_view file, std::size_t begin, std::size_t end)
{
    // An all-blank range collapses to an empty range at end, for example "  " over 0..2 gives
    // 2..2, while " a " gives 1..2.
    while (begin < end && isBlank(file[begin]))
        ++begin;
    while (end > begin && isBlank(file[end - 1]))
        --end;
    return {begin, end};
}

std::size_t firstNonBlank(std::string_view file, const Line& line)
{
    // Returns textEnd when the line holds only blanks, so bytes after a NUL are never looked at.
    std::size_t p = line.begin;
    while (p < line.textEnd && isBlank(file[p]))
        ++p;
    return p;
}

// The key and value of an entry line ("key=value"), or false when the line
// is no entry. Header lines are told apart before this is asked.
bool entry(std::string_view file, const Line& line, Range& key, Range& value)
{
    const std::size_t start = firstNonBlank(file, line);
    // A line starting with '[' is never an entry, even without a ']', which is how such a line
    // ends up ignored.
    if (start >= line.textEnd || file[start] == '[')
        return false;
    // The search stops at textEnd, and the first '=' splits, so "a=b=c" gives key "a" and value
    // "b=c".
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

bool equalFolded(std::string_view a, std::string_view b)
{
    // Unequal lengths never match; equal ones match when each byte pair is equal as it is or after
    // foldAscii.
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
    // A name the encoding cannot hold, without U+FFFD, matches nothing.
    if (name.never)
        return false;
    const std::string_view have = file.substr(range.begin, range.size());
    // Names holding U+FFFD compare against the decoded file bytes, where invalid bytes also read
    // as U+FFFD.
    if (!name.exact)
        return equalFolded(decode(have, encoding), name.utf8);
    const std::string_view want = name.bytes;
    if (have.size() != want.size())
        return false;
    // Exact names compare raw bytes: in GBK a byte from 0x80 up takes the whole character, so its
    // trail byte is never folded even when it is an ASCII letter; in UTF-8 each high byte is
    // compared alone, unfolded.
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
    // At least two bytes are needed, so a lone quote is kept; "'a'" gives a, while a value opening
    // with '"' and closing with a single quote stays as it is, and only one pair is removed.
    if (value.size() >= 2) {
        const char q = file[value.begin];
        if ((q == '"' || q == '\'') && file[value.end - 1] == q)
            return {value.begin + 1, value.end - 1};
    }
    return value;
}

// A UTF-16 file is read and changed as its UTF-8 equivalent, and a change
// is converted back. One that would not convert back byte for byte (an odd
// length, an unpaired surrogate) is read with U+FFFD but never changed.
std::string utf8Equivalent(std::string_view utf16File)
{
    // The UTF-8 byte-order mark goes in front so that encodingOf takes the result for a UTF-8 file
    // and the ordinary read path runs.
    return std::string(Bom) + *Codepage::utf16leToUtf8(utf16File.substr(Utf16Bom.size()), true);
}

template <typename Change>
Profile::Edit editAsUtf8(std::string_view utf16File, std::string& result, Change&& edit)
{
    // With false the conversion gives nothing when it would not convert back, and the edit is
    // refused before it runs.
    const auto utf8 = Codepage::utf16leToUtf8(utf16File.substr(Utf16Bom.size()), false);
    if (!utf8)
        return Profile::Edit::Refused;
    std::string changed;
    // The edit sees the text with the UTF-8 mark; on Changed that mark is cut off and the UTF-16
    // mark restored, and on Unchanged or Refused result is left untouched.
    const Profile::Edit e = edit(std::string(Bom) + *utf8, changed);
    if (e == Profile::Edit::Changed)
        result =
            std::string(Utf16Bom) + Codepage::utf8ToUtf16le(std::string_view(changed).substr(Bom.size()));
    return e;
}

std::string spliced(std::string_view file, std::size_t from, std::size_t to, std::string_view insert)
{
    std::string out;
    // Needs from <= to <= file.size(); from == to == file.size() simply appends insert.
    out.reserve(file.size() - (to - from) + insert.size());
    out.append(file.substr(0, from));
    out.append(insert);
    out.append(file.substr(to));
    return out;
}

} // namespace

namespace ProfileSyntax {

Name::Name(std::string_view text, Encoding encoding) : utf8(Profile::trimBlanks(text))
{
    // Bytes that are not valid in the file decode to U+FFFD, so a name
    // holding U+FFFD can only be compared as decoded text. Without one, a
    // name the encoding cannot hold matches nothing the file can hold.
    // Byte escapes (exact text of a GBK file) stand for their bytes.
    const bool replacement = utf8.find("\xEF\xBF\xBD") != std::string::npos;
    // For GBK, exactToGbk also turns byte escapes into their bytes, so the name can be found; it
    // is exact only without U+FFFD.
    if (auto e = encoding == Encoding::Gbk ? Codepage::exactToGbk(utf8) : encode(utf8, encoding)) {
        bytes = std::move(*e);
        encodable = true;
        // writable is checked with plain encode, so a name spelled with byte escapes is found but
        // cannot be added as a new section or key.
        writable = encode(utf8, encoding).has_value();
        exact = !replacement;
    } else {
        // A name that cannot be encoded but holds U+FFFD is still compared as decoded text.
        never = !replacement;
    }
}

bool headerName(std::string_view file, const Line& line, Encoding encoding, Range& name)
{
    const std::size_t open = firstNonBlank(file, line);
    if (open >= line.textEnd || file[open] != '[')
        return false;
    const std::size_t from = open + 1;
    // The last ']' before textEnd ends the name, so "[u]]" gives "u]".
    const void* last = memrchr(file.data() + from, ']', line.textEnd - from);
    if (!last)
        return false;
    std::size_t close = static_cast<std::size_t>(static_cast<const char*>(last) - file.data());
    // In GBK only bytes from 0x81 up can lead a double-byte character whose trail byte may be ']';
    // when there are none, the byte search stands.
    if (encoding == Encoding::Gbk) {
        bool plain = true;
        for (std::size_t i = from; i < close && plain; ++i)
            plain = static_cast<unsigned char>(file[i]) < 0x81;
        if (!plain) {
            const std::string_view text = file.substr(0, line.textEnd);
            close = Unknown;
            // The walk over whole characters keeps the last ']' that starts a character; text
            // stops at textEnd so gbkCharLength cannot run past the line.
            for (std::size_t i = from; i < line.textEnd; i += Codepage::gbkCharLength(text, i))
                if (file[i] == ']')
                    close = i;
            // If no ']' starts a character, the line is not a header, and entry rejects it too
            // because it starts with '['.
            if (close == Unknown)
                return false;
        }
    }
    name = trimmed(file, from, close);
    return true;
}

Located locate(std::string_view file, Encoding encoding, const Name& section, const Name* key,
               std::size_t start)
{
    Located at;
    Lines lines(file, start);
    Line line;
    Range name;
    Range value;
    while (lines.next(line)) {
        // After the matching header, the next header of any name ends the section, so later
        // duplicates are never seen.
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
        // Blank lines are skipped so that last stays on the section's last non-blank line, or on
        // its header; comment lines count as non-blank.
        if (!at.section || isLineBlank(file, line))
            continue;
        at.last = line;
        // Only the first entry with the key is taken, but scanning goes on so that last and end
        // still cover the whole section.
        if (key && !at.key && entry(file, line, name, value) && sameName(file, name, *key, encoding)) {
            at.key = true;
            at.keyLine = line;
            at.keyName = name;
            at.value = value;
        }
    }
    // When the section is not found, section stays false and end is the file size.
    at.end = file.size();
    return at;
}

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
        // bufferSize 0 and 1 both give limit 0: the text is empty but found stays true.
        const std::size_t limit = bufferSize > 0 ? bufferSize - 1 : 0;
        if (encoding == Encoding::Gbk) {
            std::size_t n = raw.size();
            if (n > limit) {
                // Whole characters only: one that would straddle the limit is left out.
                n = 0;
                // With limit 143 and double-byte text, 71 characters make 142 bytes, and the 72nd
                // would reach 144, so n stays 142.
                for (std::size_t c; n < raw.size() && n + (c = Codepage::gbkCharLength(raw, n)) <= limit;)
                    n += c;
            }
            result.text = Codepage::gbkToUtf8(raw.substr(0, n));
            // U+FFFD marks the bytes that are not GBK: GBK has no U+FFFD.
            const bool undecodable = result.text.find("\xEF\xBF\xBD") != std::string::npos;
            // Exact text is worked out only when the decoded text holds U+FFFD.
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
                    // ASCII counts one byte, and any other character counts its GBK length; the
                    // loop stops at the first character that would pass the limit.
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
            // length is the GBK width, not the UTF-8 byte count of text.
            result.length = length;
        }
        return result;
    }
    return result;
}

Profile::Edit plannedWrite(std::string_view file, Encoding encoding, const Located& at,
                           const Name& wantSection, const Name& wantKey,
                           std::optional<std::string_view> value, Splice& splice)
{
    using Edit = Profile::Edit;
    // A value that cannot be encoded leaves newValue empty; what happens then depends on the case
    // below.
    std::optional<std::string> newValue;
    std::string_view valueText;
    if (value) {
        valueText = Profile::trimBlanks(*value);
        newValue = encode(valueText, encoding);
    }

    if (!at.section) {
        // Deleting a key of a missing section changes nothing.
        if (!value)
            return Edit::Unchanged;
        if (!wantSection.writable || !wantKey.writable || !newValue)
            return Edit::Refused;
        std::string add;
        const std::size_t start = bodyStart(encoding);
        // An empty or mark-only file gets no leading line end; otherwise "a=1" becomes
        // "a=1\r\n[s]\r\nk=v\r\n".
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
            // The splice runs up to next, so the key's line end goes with it; the header stays.
            splice = {at.keyLine.begin, at.keyLine.next, {}};
            return Edit::Changed;
        }
        const std::string_view stored = file.substr(at.value.begin, at.value.size());
        if (!newValue) {
            // Nothing here can be written, but it may be what the file holds already.
            return decode(stored, encoding) == valueText ? Edit::Unchanged : Edit::Refused;
        }
        // stored keeps any quotes, so a quoted "v" differs from v and is rewritten without its
        // quotes.
        if (stored == *newValue)
            return Edit::Unchanged;
        std::string line(file.substr(at.keyName.begin, at.keyName.size()));
        line += '=';
        line += *newValue;
        // The splice stops at the line's end, not at next, so the line keeps its own line end.
        splice = {at.keyLine.begin, at.keyLine.end, std::move(line)};
        return Edit::Changed;
    }

    if (!value)
        return Edit::Unchanged;
    if (!wantKey.writable || !newValue)
        return Edit::Refused;
    std::string add;
    // Any other line has its line end between end and next, so nothing needs adding there.
    if (at.last.next == at.last.end) // the file's last line, without a line end
        add += LineEnd;
    add += wantKey.bytes;
    add += '=';
    add += *newValue;
    add += LineEnd;
    // Inserting at next puts the key after the last non-blank line, before trailing blank lines
    // and the next header.
    splice = {at.last.next, at.last.next, std::move(add)};
    return Edit::Changed;
}

} // namespace ProfileSyntax

Profile::Encoding Profile::encodingOf(std::string_view file)
{
    // substr clamps, so a file shorter than a mark compares unequal, and an empty file reads as
    // GBK.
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
        // The emptiness check comes first, so front() always has a byte to read.
        if (k.empty() || hasLineBreakOrNul(k) || k.find('=') != std::string_view::npos || k.front() == '[')
            return false;
    }
    // An empty or all-blank value passes; only CR, LF and NUL refuse it.
    return !(value && hasLineBreakOrNul(*value));
}

Profile::Value Profile::getString(std::string_view file, std::string_view section, std::string_view key,
                                  std::size_t bufferSize)
{
    if (encodingOf(file) == Encoding::Utf16)
        return getString(utf8Equivalent(file), section, key, bufferSize);
    const Encoding encoding = encodingOf(file);
    // A section name that trims to "" sets inSection from the body's start, so the lines before
    // the first header are read.
    const Name wantSection(section, encoding);
    // Lines before the first header are the section with the empty name.
    return readValue(file, encoding, bodyStart(encoding), wantSection.utf8.empty(), wantSection,
                     Name(key, encoding), bufferSize);
}

Profile::Edit Profile::writeString(std::string_view file, std::string_view section, std::string_view key,
                                   std::optional<std::string_view> value, std::string& result)
{
    // These checks come before any conversion, so a UTF-16 file is refused without being
    // converted.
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
    // result is written only on Changed.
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
    // With no key, locate only marks the bounds of the first section of that name.
    const Located at = locate(file, encoding, Name(section, encoding), nullptr, bodyStart(encoding));
    if (!at.section)
        return Edit::Unchanged;
    // Everything from the header to the next header or the file's end goes, comments and blank
    // lines included.
    result = spliced(file, at.header.begin, at.end, {});
    return Edit::Changed;
}
