/*
 * Converts between GBK bytes and UTF-8 with per-thread iconv descriptors, and decodes UTF-8 and
 * UTF-16LE by hand. decodeGbk drives both GBK decoders, which differ only in the callback that
 * writes the bytes iconv rejects. exactToGbk reverses the exact form by cutting at byte escapes
 * and handing each run between them to utf8ToGbk. utf8Decode is the one UTF-8 step that
 * isValidUtf8, repairUtf8, gbkLength, shownText and utf8ToUtf16le share, so they all agree on
 * where a sequence ends.
 */
#include "profile/Codepage.h"

#include <cerrno>
#include <iconv.h>

namespace {

// U+FFFD in UTF-8. isValidUtf8 accepts these three bytes when they are really present, so text
// that holds it is still valid.
constexpr std::string_view ReplacementUtf8 = "\xEF\xBF\xBD";

// One iconv descriptor per direction and thread: opening one costs far more
// than a conversion, and a descriptor holds state, so threads must not share it.
class Converter {
public:
    Converter(const char* to, const char* from) : m_cd(iconv_open(to, from)) {}
    ~Converter()
    {
        if (ok())
            iconv_close(m_cd);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // iconv_open returns (iconv_t)-1 when it cannot open the pair, so the destructor and every
    // caller test this before using m_cd.
    bool ok() const { return m_cd != reinterpret_cast<iconv_t>(-1); }

    // Converts as much of in as it can into out (which must be large enough
    // for the worst case); returns the bytes left unconverted and errno's value.
    struct Result {
        std::size_t consumed;
        std::size_t produced;
        int error; // 0, EILSEQ or EINVAL
    };
    Result run(std::string_view in, char* out, std::size_t outSize)
    {
        // Called with null input, iconv returns the descriptor to its initial state, so a run that
        // stopped at a bad byte leaves nothing behind for the next run.
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        char* inPtr = const_cast<char*>(in.data());
        std::size_t inLeft = in.size();
        char* outPtr = out;
        std::size_t outLeft = outSize;
        const std::size_t r = iconv(m_cd, &inPtr, &inLeft, &outPtr, &outLeft);
        // errno is read right after the call, before anything else can change it. iconv returns
        // (size_t)-1 only when it stops early, and that stop may also be E2BIG.
        const int error = r == static_cast<std::size_t>(-1) ? errno : 0;
        return {in.size() - inLeft, outSize - outLeft, error};
    }

private:
    iconv_t m_cd;
};

Converter& decoder()
{
    // Built on this thread's first call and closed when the thread ends, so no descriptor is ever
    // shared between threads.
    thread_local Converter c("UTF-8", "GBK");
    return c;
}

Converter& encoder()
{
    thread_local Converter c("GBK", "UTF-8");
    return c;
}

bool isAscii(std::string_view text)
{
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

// Expects cp below 0x110000. Example: the escape 0x10FE81 gives F4 8F BA 81.
void appendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

} // namespace

namespace {

// GBK bytes to UTF-8; each character that is not GBK (an unassigned pair, or
// a single byte) goes to undecodable with its bytes.
template <typename Undecodable> std::string decodeGbk(std::string_view gbk, Undecodable&& undecodable)
{
    // Pure ASCII is the same in GBK and UTF-8. 0x80 is not ASCII here, so the euro byte goes
    // through iconv.
    if (isAscii(gbk))
        return std::string(gbk);
    std::string out;
    Converter& conv = decoder();
    if (!conv.ok()) {
        // Without the converter only ASCII can be told; the rest is marked, not dropped.
        for (std::size_t i = 0; i < gbk.size();) {
            // Stepping by GBK characters keeps a trail byte such as '[' from being copied as
            // ASCII, and a whole pair reaches undecodable in a single call.
            const std::size_t n = Codepage::gbkCharLength(gbk, i);
            if (static_cast<unsigned char>(gbk[i]) < 0x80)
                out += gbk[i];
            else
                undecodable(out, gbk.substr(i, n));
            i += n;
        }
        return out;
    }
    // A GBK byte never grows beyond 4 UTF-8 bytes (an escape is 4).
    out.resize(gbk.size() * 4);
    std::size_t written = 0;
    std::size_t at = 0;
    while (at < gbk.size()) {
        const auto r = conv.run(gbk.substr(at), out.data() + written, out.size() - written);
        at += r.consumed;
        written += r.produced;
        // No error means iconv took all of the rest of the input.
        if (r.error == 0)
            break;
        // The output buffer ran out. It is doubled, and the loop goes on from at, keeping what was
        // already written.
        if (r.error == E2BIG) {
            out.resize(out.size() * 2);
            continue;
        }
        // iconv stops at the first byte that is not GBK; mark it and go on
        // with the structure the parser sees (an unassigned pair is one character).
        const std::size_t skip = Codepage::gbkCharLength(gbk, at);
        // The buffer is cut back to what was written so that the callback appends in the right
        // place, then regrown for the worst case of the bytes still left.
        out.resize(written);
        undecodable(out, gbk.substr(at, skip));
        written = out.size();
        out.resize(written + (gbk.size() - at) * 4);
        at += skip;
    }
    out.resize(written);
    return out;
}

} // namespace

std::string Codepage::gbkToUtf8(std::string_view gbk)
{
    // Only one U+FFFD per rejected character: a pair gives one, and a single byte gives one.
    return decodeGbk(gbk, [](std::string& out, std::string_view) { out += ReplacementUtf8; });
}

std::string Codepage::gbkToUtf8Exact(std::string_view gbk)
{
    return decodeGbk(gbk, [](std::string& out, std::string_view bytes) {
        for (const char b : bytes)
            appendUtf8(out, ByteEscapeBase + static_cast<unsigned char>(b));
    });
}

std::optional<std::string> Codepage::exactToGbk(std::string_view exact)
{
    std::string out;
    std::size_t run = 0; // start of the text since the last escape
    // Converts the unescaped run [run, end) in one call. If any run fails, the whole result is
    // std::nullopt.
    const auto flush = [&](std::size_t end) {
        if (end == run)
            return true;
        const auto part = utf8ToGbk(exact.substr(run, end - run));
        if (!part)
            return false;
        out += *part;
        return true;
    };
    for (std::size_t at = 0; at < exact.size();) {
        // ASCII bytes stay in the current run; only multi-byte sequences can be escapes.
        if (static_cast<unsigned char>(exact[at]) < 0x80) {
            ++at;
            continue;
        }
        char32_t cp = 0;
        const std::size_t n = utf8Decode(exact, at, cp);
        // At an escape, the text before it is flushed, the raw byte is written, and the next run
        // starts after the escape's 4 bytes.
        if (isByteEscape(cp)) {
            if (!flush(at))
                return std::nullopt;
            out += static_cast<char>(cp - ByteEscapeBase);
            run = at + n;
        }
        at += n;
    }
    if (!flush(exact.size()))
        return std::nullopt;
    return out;
}

std::string Codepage::shownText(std::string_view exact)
{
    // As the bytes read: one U+FFFD for an unassigned pair.
    if (const auto gbk = exactToGbk(exact))
        return gbkToUtf8(*gbk);
    // This is reached only when the text outside the escapes cannot be converted. Each escape is
    // shown as one U+FFFD, so an escaped pair shows two here instead of one.
    std::string out;
    out.reserve(exact.size());
    for (std::size_t at = 0; at < exact.size();) {
        char32_t cp = 0;
        const std::size_t n = utf8Decode(exact, at, cp);
        if (isByteEscape(cp))
            out += ReplacementUtf8;
        else
            out.append(exact.substr(at, n));
        at += n;
    }
    return out;
}

std::optional<std::string> Codepage::utf8ToGbk(std::string_view utf8)
{
    if (isAscii(utf8))
        return std::string(utf8);
    // iconv accepts encoded surrogates in some versions; GBK has none anyway,
    // but the input must be proper UTF-8 before it is trusted.
    if (!isValidUtf8(utf8))
        return std::nullopt;
    Converter& conv = encoder();
    if (!conv.ok())
        return std::nullopt;
    // No UTF-8 sequence grows in GBK.
    std::string out(utf8.size(), '\0');
    const auto r = conv.run(utf8, out.data(), out.size());
    // Any stop, including at a character GBK lacks, fails the whole text; no partial result is
    // returned.
    if (r.error != 0 || r.consumed != utf8.size())
        return std::nullopt;
    out.resize(r.produced);
    return out;
}

bool Codepage::gbkCanHold(std::string_view utf8)
{
    return utf8ToGbk(utf8).has_value();
}

std::size_t Codepage::gbkLength(std::string_view utf8)
{
    if (const auto whole = utf8ToGbk(utf8))
        return whole->size();
    // Counted one character at a time. Example: "a" followed by U+FFFD cannot convert as a whole,
    // so 'a' counts 1 and U+FFFD counts 1, for a length of 2. An invalid sequence also counts 1.
    std::size_t length = 0;
    for (std::size_t at = 0; at < utf8.size();) {
        char32_t cp = 0;
        const std::size_t n = utf8Decode(utf8, at, cp);
        if (cp < 0x80) {
            length += 1;
        } else {
            const auto one = utf8ToGbk(utf8.substr(at, n));
            length += one ? one->size() : 1;
        }
        at += n;
    }
    return length;
}

std::size_t Codepage::utf8Decode(std::string_view text, std::size_t at, char32_t& codePoint)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char b0 = byte(at);
    // Preset so that every early return reports U+FFFD.
    codePoint = 0xFFFD;
    if (b0 < 0x80) {
        codePoint = b0;
        return 1;
    }
    std::size_t need = 0;
    char32_t cp = 0;
    unsigned char lo = 0x80;
    unsigned char hi = 0xBF;
    // C0 and C1 could only begin overlong forms. They, F5 to FF and stray continuation bytes all
    // take the final branch and give length 1.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        need = 1;
        cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        need = 2;
        cp = b0 & 0x0F;
        if (b0 == 0xE0)
            lo = 0xA0; // overlong
        if (b0 == 0xED)
            hi = 0x9F; // surrogates
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        need = 3;
        cp = b0 & 0x07;
        if (b0 == 0xF0)
            lo = 0x90; // overlong
        if (b0 == 0xF4)
            hi = 0x8F; // beyond U+10FFFF
    } else {
        return 1;
    }
    std::size_t i = 1;
    for (; i <= need; ++i) {
        // The length returned is the bytes checked so far. Example: E4 B8 41 gives 2, so U+FFFD
        // covers E4 B8 and 'A' is decoded next.
        if (at + i >= text.size())
            return i;
        const unsigned char b = byte(at + i);
        // Only the second byte has a narrowed range; later bytes just need to be 80 to BF.
        const unsigned char low = i == 1 ? lo : 0x80;
        const unsigned char high = i == 1 ? hi : 0xBF;
        if (b < low || b > high)
            return i;
        cp = (cp << 6) | (b & 0x3F);
    }
    codePoint = cp;
    return i;
}

bool Codepage::isValidUtf8(std::string_view bytes)
{
    for (std::size_t at = 0; at < bytes.size();) {
        if (static_cast<unsigned char>(bytes[at]) < 0x80) {
            ++at;
            continue;
        }
        char32_t cp = 0;
        const std::size_t n = utf8Decode(bytes, at, cp);
        // U+FFFD is also what a bad sequence decodes to, so it counts as an error unless the bytes
        // are exactly EF BF BD.
        if (cp == 0xFFFD && bytes.substr(at, n) != ReplacementUtf8)
            return false;
        at += n;
    }
    return true;
}

std::string Codepage::repairUtf8(std::string_view bytes)
{
    if (isValidUtf8(bytes))
        return std::string(bytes);
    std::string out;
    out.reserve(bytes.size() + 8);
    for (std::size_t at = 0; at < bytes.size();) {
        char32_t cp = 0;
        const std::size_t n = utf8Decode(bytes, at, cp);
        // Each maximal invalid prefix becomes exactly one U+FFFD.
        appendUtf8(out, cp);
        at += n;
    }
    return out;
}

std::optional<std::string> Codepage::utf16leToUtf8(std::string_view utf16, bool repair)
{
    std::string out;
    out.reserve(utf16.size() * 3 / 2);
    const std::size_t units = utf16.size() / 2;
    const auto unit = [&](std::size_t i) {
        return static_cast<char16_t>(static_cast<unsigned char>(utf16[2 * i]) |
                                     (static_cast<unsigned char>(utf16[2 * i + 1]) << 8));
    };
    for (std::size_t i = 0; i < units; ++i) {
        const char16_t u = unit(i);
        // Example: D83D followed by DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600.
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units && unit(i + 1) >= 0xDC00 && unit(i + 1) <= 0xDFFF) {
            appendUtf8(out, 0x10000 + ((char32_t(u) - 0xD800) << 10) + (char32_t(unit(i + 1)) - 0xDC00));
            ++i;
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            if (!repair)
                return std::nullopt;
            appendUtf8(out, 0xFFFD);
        } else {
            appendUtf8(out, u);
        }
    }
    // An odd last byte cannot form a unit, so the loop above never read it.
    if (utf16.size() % 2 != 0) {
        if (!repair)
            return std::nullopt;
        appendUtf8(out, 0xFFFD);
    }
    return out;
}

std::string Codepage::utf8ToUtf16le(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size() * 2);
    const auto put = [&](char32_t u) {
        out += static_cast<char>(u & 0xFF);
        out += static_cast<char>((u >> 8) & 0xFF);
    };
    for (std::size_t at = 0; at < utf8.size();) {
        char32_t cp = 0;
        at += utf8Decode(utf8, at, cp);
        // Example: U+1F600 minus 0x10000 is 0xF600, giving D83D and DE00. An invalid sequence
        // arrives here as U+FFFD from utf8Decode.
        if (cp >= 0x10000) {
            put(0xD800 + ((cp - 0x10000) >> 10));
            put(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            put(cp);
        }
    }
    return out;
}
