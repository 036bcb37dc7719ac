#pragma once

#include "kit/KitExport.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The GBK code page (Windows code page 936) on top of glibc's iconv. The data
// files of both programs hold GBK text; the rest of the program works in
// Unicode. Qt can convert GBK too (QStringConverter through ICU, where Qt is
// built with it), but the profile layer below it uses no Qt at all, so that
// the fuzz build (clang, without Qt) builds and instruments it alone; and
// this is the one GBK check of both programs (the text boxes ask it too), so
// what a box takes is exactly what a file can hold. Text on this side of the
// codec is UTF-8 in std::string.
//
// GBK as seen here (glibc's table, which equals code page 936 for every
// assigned character and round-trips all 21,791 double-byte ones):
// - 0x00-0x7F is ASCII and 0x80 is the euro sign;
// - a lead byte 0x81-0xFE followed by a trail byte 0x40-0x7E or 0x80-0xFE is
//   one double-byte character; trail bytes may be '[' ']' '\\' and ASCII letters;
// - anything else (0xFF, a lead byte without a trail byte, a pair that is not
//   assigned, such as the user-defined areas) is not GBK.
// All functions are safe to call from several threads; each thread keeps its
// own converters.
class KVT_KIT_EXPORT Codepage {
public:
    // Bytes taken up by the GBK character that starts at text[at]: 2 for a
    // lead byte followed by a trail byte (assigned or not), else 1. Scanners
    // step with it so that a trail byte is never taken for an ASCII character.
    static std::size_t gbkCharLength(std::string_view text, std::size_t at)
    {
        const auto lead = static_cast<unsigned char>(text[at]);
        if (lead < 0x81 || lead == 0xFF || at + 1 >= text.size())
            return 1;
        const auto trail = static_cast<unsigned char>(text[at + 1]);
        return (trail >= 0x40 && trail != 0x7F && trail != 0xFF) ? 2 : 1;
    }

    // GBK bytes to UTF-8. Every byte that is not GBK becomes U+FFFD: one
    // U+FFFD for an unassigned pair, one per byte otherwise. Never fails.
    static std::string gbkToUtf8(std::string_view gbk);

    // UTF-8 to GBK; std::nullopt when the text is not valid UTF-8 or holds a
    // character that GBK lacks (U+FFFD and byte escapes included). Nothing is
    // replaced by '?'.
    static std::optional<std::string> utf8ToGbk(std::string_view utf8);

    // Exact text: GBK bytes to UTF-8 that keeps every byte, so that a name
    // read from a file can find the same bytes again. As gbkToUtf8, but each
    // byte of a character that is not GBK becomes a byte escape, the code
    // point ByteEscapeBase + the byte, instead of one U+FFFD for the character.
    // The escapes lie in the private use plane 16, which GBK has nothing of;
    // only bytes 0x40 to 0xFF are ever escaped (a byte below 0x40 is always
    // ASCII on its own), so no escape stands for a line end, NUL or '='.
    static constexpr char32_t ByteEscapeBase = 0x10FE00;
    static constexpr bool isByteEscape(char32_t codePoint)
    {
        return codePoint >= ByteEscapeBase + 0x40 && codePoint <= ByteEscapeBase + 0xFF;
    }
    static std::string gbkToUtf8Exact(std::string_view gbk);

    // The bytes of exact text: byte escapes as their bytes, the rest as
    // utf8ToGbk. exactToGbk(gbkToUtf8Exact(bytes)) == bytes for any bytes.
    // std::nullopt when the rest cannot be converted.
    static std::optional<std::string> exactToGbk(std::string_view exact);

    // Exact text as shown to the user: as gbkToUtf8 shows its bytes.
    static std::string shownText(std::string_view exact);

    // Whether utf8ToGbk would succeed: the check to make before storing a
    // user's text in a GBK file.
    static bool gbkCanHold(std::string_view utf8);

    // Bytes the UTF-8 text takes up in GBK, counting 1 for a character GBK
    // lacks (the '?' a Windows conversion would put in its place).
    static std::size_t gbkLength(std::string_view utf8);

    // Valid UTF-8 from arbitrary bytes: each maximal invalid sequence becomes
    // U+FFFD (the usual practice for a UTF-8 decoder).
    static std::string repairUtf8(std::string_view bytes);

    // Whether the bytes are valid UTF-8 (no surrogates, no overlong forms).
    static bool isValidUtf8(std::string_view bytes);

    // UTF-16LE bytes (no byte-order mark) to UTF-8. With repair, an odd last
    // byte and unpaired surrogates become U+FFFD; without it they give
    // std::nullopt, so that what comes back converts back byte for byte.
    static std::optional<std::string> utf16leToUtf8(std::string_view utf16, bool repair);

    // Valid UTF-8 to UTF-16LE (no byte-order mark); invalid sequences become U+FFFD.
    static std::string utf8ToUtf16le(std::string_view utf8);

    // Code point and byte length of the UTF-8 sequence at text[at]; the
    // length of an invalid sequence is its maximal invalid prefix (at least 1)
    // and its code point is U+FFFD.
    static std::size_t utf8Decode(std::string_view text, std::size_t at, char32_t& codePoint);
};
