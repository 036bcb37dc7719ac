#pragma once

#include "kit/KitExport.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The profile-file ("INI") format as the Windows profile functions read and
// write it, over the bytes of a whole file; no file access here (see
// ProfileFile). Files made by those functions read the same here, and files
// made here read the same there.
//
// Names and values cross this interface as UTF-8. In the file they are GBK,
// or UTF-8 or UTF-16LE when the file starts with that byte-order mark (kept,
// and new text written in the same encoding).
//
// Reading rules:
// - Lines end at CR LF, LF or CR alone; a missing final line end is fine. A
//   NUL byte ends the line's text; what follows it up to the line end is
//   ignored.
// - Blanks are space, tab, \v, \f and ^Z (0x1A). Blank lines are ignored.
// - A line whose first non-blank character is '[' and which holds a ']' is a
//   section header; the name runs to the last ']' of the line and is trimmed
//   of blanks ("[u]]" is "u]", "[t] x" is "t"). A '[' line without ']' is ignored.
// - Any other line with '=' is an entry: the first '=' splits key from value,
//   both trimmed of blanks. A ';' line is a comment, but as in the Windows
//   functions it is still found by its name (";k"). '#' is no comment.
// - A value of at least two characters that starts and ends with the same
//   quote (" or ') loses both quotes; inner blanks stay.
// - Lines before the first header form a section with the empty name.
// - Names match after decoding, ignoring the case of ASCII letters only, so
//   a GBK trail byte that is ']' or an ASCII letter never splits a header or
//   merges two names (丄 81 41 and 乤 81 61 differ). Blanks around the names
//   the caller passes are ignored.
// - Of duplicate sections or keys the first copy counts, for reads and writes.
// - Bytes that are not valid in the file's encoding read as U+FFFD. A GBK
//   file's value is also given as exact text (Codepage::gbkToUtf8Exact),
//   which keeps those bytes as byte escapes; a section or key name holding
//   byte escapes finds exactly the name with those bytes. Such a name is only
//   found, never written anew (a new section or key holding it is refused).
//
// Writing rules:
// - A write that changes nothing returns Unchanged and produces no bytes.
// - Only the changed, added or removed lines change; every other byte stays.
// - A changed key keeps its place and its spelling and becomes "key=value";
//   the line keeps its line end.
// - A new key goes after the last non-blank line of its section; a new
//   section goes at the end of the file. New lines are "key=value" and
//   "[section]", each ended by CR LF; a missing final line end is added first.
// - Names and values are written trimmed of blanks at both ends.
// - Refused (nothing written): an empty section or key name; CR, LF or NUL in
//   a section, key or value (they would start new lines, even sections); a
//   key holding '=' or starting with '[' (it would read back as another key or
//   as a header); a text that the file's encoding cannot hold where it has to
//   be written.
class KVT_KIT_EXPORT Profile {
public:
    enum class Encoding {
        Gbk,   // no byte-order mark: the system code page of the data files
        Utf8,  // starts with EF BB BF, kept and written as UTF-8
        Utf16, // starts with FF FE: UTF-16LE, worked on as its UTF-8 equivalent;
               // one that would not convert back byte for byte is never changed
    };

    struct Value {
        bool found = false;     // the section holds an entry with that key
        std::string text;       // UTF-8: trimmed, unquoted, cut to fit the buffer
        std::string exact;      // the same bytes as exact text: equal to text unless
                                // a GBK file holds bytes that are not GBK there
        std::size_t length = 0; // bytes the text takes up in a GBK buffer
    };

    enum class Edit {
        Unchanged, // the file already says so; nothing to write
        Changed,   // the new file bytes are in the result
        Refused,   // the arguments cannot be written; nothing to write
    };

    // The encoding that a file with these first bytes is read and written in.
    static Encoding encodingOf(std::string_view file);

    // GetPrivateProfileString: the value of key in the first section named
    // section. It is cut to at most bufferSize - 1 bytes counted in GBK (the
    // code page a Windows caller receives it in), never inside a double-byte
    // character: a character that would straddle the limit is left out, so a
    // 144-byte buffer may give 142 bytes. A bufferSize of 0 or 1 gives "".
    // A missing section or key gives found = false and "".
    static Value getString(std::string_view file, std::string_view section, std::string_view key,
                           std::size_t bufferSize);

    // WritePrivateProfileString with a key: sets key in section to value,
    // adding the key or the section (or starting the file) as needed;
    // std::nullopt as value removes the first entry of key (and only it),
    // leaving the section's header even when it becomes empty. On Changed,
    // result holds the whole new file.
    static Edit writeString(std::string_view file, std::string_view section, std::string_view key,
                            std::optional<std::string_view> value, std::string& result);

    // WritePrivateProfileString without a key: removes the first section named
    // section, from its header up to the next header, comments and blank lines
    // included. A later duplicate then becomes the visible one.
    static Edit deleteSection(std::string_view file, std::string_view section, std::string& result);

    // Whether a write of these names and value passes the checks that do not
    // depend on the file: names not empty after trimming, no CR, LF or NUL,
    // no '=' in the key and no '[' at its start. value is absent for deletes,
    // key too for section deletes.
    static bool acceptable(std::string_view section, std::optional<std::string_view> key,
                           std::optional<std::string_view> value);

    // The blanks of the format trimmed off both ends.
    static std::string_view trimBlanks(std::string_view text);
    // The blanks of the format: space, tab, \v, \f and ^Z.
    static bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\x1A'; }

    // Whether two names (UTF-8) find the same section or key: blanks around
    // them ignored, ASCII letters in either case, every other character
    // compared as it is. The rule by which every function here finds a name.
    static bool sameName(std::string_view a, std::string_view b);
};
