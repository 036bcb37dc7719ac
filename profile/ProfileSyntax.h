#pragma once

#include "profile/Profile.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

// The line-level pieces of the profile format that Profile (one call over the
// bytes of a whole file) and ProfileDocument (many calls over bytes it holds,
// each looking at its own section) are both made of, so that the two read
// and write by the same rules. Nothing else uses them.
namespace ProfileSyntax {

using Encoding = Profile::Encoding;

inline constexpr std::string_view Bom = "\xEF\xBB\xBF";
inline constexpr std::string_view Utf16Bom = "\xFF\xFE";
inline constexpr std::size_t Unknown = static_cast<std::size_t>(-1);

// Where the lines of a file start: after the byte-order mark of a UTF-8 file.
inline std::size_t bodyStart(Encoding encoding)
{
    return encoding == Encoding::Utf8 ? Bom.size() : 0;
}

// Names compare with ASCII letters folded, and only those.
inline char foldAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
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
    Lines(std::string_view file, std::size_t start) : m_file(file), m_pos(start) {}

    bool next(Line& line)
    {
        if (m_pos >= m_file.size())
            return false;
        const std::size_t end = std::min(find(m_nextCr, '\r'), find(m_nextLf, '\n'));
        line.begin = m_pos;
        line.end = end;
        line.textEnd = std::min(find(m_nextNul, '\0'), end);
        if (end == m_file.size())
            line.next = end;
        else if (m_file[end] == '\r' && end + 1 < m_file.size() && m_file[end + 1] == '\n')
            line.next = end + 2;
        else
            line.next = end + 1;
        m_pos = line.next;
        return true;
    }

private:
    std::size_t find(std::size_t& cached, char c)
    {
        if (cached == Unknown || cached < m_pos) {
            const void* hit = std::memchr(m_file.data() + m_pos, c, m_file.size() - m_pos);
            cached =
                hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - m_file.data()) : m_file.size();
        }
        return cached;
    }

    std::string_view m_file;
    std::size_t m_pos;
    std::size_t m_nextCr = Unknown;
    std::size_t m_nextLf = Unknown;
    std::size_t m_nextNul = Unknown;
};

// A stretch of the file: the bytes begin..end.
struct Range {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::size_t size() const { return end - begin; }
};

// A caller's name, made ready for comparing with the names in one file.
struct Name {
    std::string utf8;       // trimmed
    std::string bytes;      // in the file's encoding, when encodable
    bool encodable = false; // the file's encoding can hold it
    bool writable = false;  // and it may be written as a new name
    bool exact = false;     // comparing bytes gives the same answer as comparing decoded text
    bool never = false;     // no name in the file can decode to it

    Name(std::string_view text, Encoding encoding);
};

// The name of a section header line, or false when the line is none. The
// name runs to the last ']' of the line; in GBK only a ']' that starts a
// character counts, so a name such as 乚 (81 5D) is not cut.
bool headerName(std::string_view file, const Line& line, Encoding encoding, Range& name);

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
               std::size_t start);

// The value of wantKey read from start on, where the lines belong to the
// wanted section when inSection says so, else from the next header that names
// it up to the header after. start is the body's start or a header line;
// file may end where that section does.
Profile::Value readValue(std::string_view file, Encoding encoding, std::size_t start, bool inSection,
                         const Name& wantSection, const Name& wantKey, std::size_t bufferSize);

// A change of the file: the bytes from..to replaced by text.
struct Splice {
    std::size_t from = 0;
    std::size_t to = 0;
    std::string text;
};

// What a write of key in the section found at at (or not found) changes.
Profile::Edit plannedWrite(std::string_view file, Encoding encoding, const Located& at,
                           const Name& wantSection, const Name& wantKey,
                           std::optional<std::string_view> value, Splice& splice);

} // namespace ProfileSyntax
