/*
 * Allocates length-prefixed UTF-16 strings and converts between UTF-16 and UTF-8. A BSTR points at
 * its characters, with the byte length stored just in front, so allocation, length query and
 * release must agree on that layout. The allocating helpers go through SysAllocStringLen, and each
 * string has to be given back through SysFreeString. The conversions replace malformed input they
 * detect with U+FFFD instead of failing.
 */
#include "platform/com/bstr.h"

#include <atomic>
#include <cstdlib>
#include <cstring>

namespace com {

namespace {
// Goes up with each allocation and down with each release of a non-null string, so a lasting rise
// points to strings not freed.
std::atomic<long> g_live{0};

// Valid only for a non-null pointer made by SysAllocStringLen; other memory has no length in front
// of it.
std::uint32_t *header(BSTR s) { return reinterpret_cast<std::uint32_t *>(s) - 1; }
} // namespace

BSTR SysAllocStringLen(const OLECHAR *pch, unsigned cch)
{
    const std::size_t bytes = std::size_t(cch) * sizeof(OLECHAR);
    // Keeps the byte count within the 32-bit prefix.
    if (bytes > 0xFFFFFFF0u)
        return nullptr;
    // Room for prefix, text and terminator: three characters take 4 + 6 + 2 = 12 bytes. A length
    // of 0 still yields a real, empty string and not nullptr.
    void *block = std::malloc(sizeof(std::uint32_t) + bytes + sizeof(OLECHAR));
    if (!block)
        return nullptr;
    auto *prefix = static_cast<std::uint32_t *>(block);
    *prefix = std::uint32_t(bytes);
    auto *chars = reinterpret_cast<OLECHAR *>(prefix + 1);
    // A null source with a length gives a zero-filled string that the caller can fill in.
    if (pch && cch)
        std::memcpy(chars, pch, bytes);
    else if (cch)
        std::memset(chars, 0, bytes);
    chars[cch] = 0;
    ++g_live;
    return chars;
}

BSTR SysAllocString(const OLECHAR *psz)
{
    if (!psz)
        return nullptr;
    return SysAllocStringLen(psz, unsigned(std::char_traits<char16_t>::length(psz)));
}

void SysFreeString(BSTR bstr)
{
    if (!bstr)
        return;
    --g_live;
    std::free(header(bstr));
}

unsigned SysStringByteLen(BSTR bstr) { return bstr ? *header(bstr) : 0; }
unsigned SysStringLen(BSTR bstr) { return SysStringByteLen(bstr) / sizeof(OLECHAR); }
long liveStringCount() { return g_live.load(); }

BSTR allocString(std::u16string_view text) { return SysAllocStringLen(text.data(), unsigned(text.size())); }
BSTR allocUtf8(std::string_view utf8) { return allocString(fromUtf8(utf8)); }
// The view borrows the characters and must not outlive the string.
std::u16string_view view(BSTR bstr) { return bstr ? std::u16string_view(bstr, SysStringLen(bstr)) : std::u16string_view(); }

std::string toUtf8(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            // The pair D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            // Half of a surrogate pair on its own has no UTF-8 form.
            c = 0xFFFD;
        }
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xF0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3F));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::u16string fromUtf8(std::string_view utf8)
{
    std::u16string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        // Stays in force for a byte that cannot start a sequence, which is then skipped alone.
        char32_t c = 0xFFFD;
        std::size_t n = 1;
        if (b < 0x80) {
            c = b;
        } else if ((b & 0xE0) == 0xC0) {
            n = 2;
        } else if ((b & 0xF0) == 0xE0) {
            n = 3;
        } else if ((b & 0xF8) == 0xF0) {
            n = 4;
        }
        if (n > 1) {
            if (i + n > utf8.size()) {
                // A sequence cut off by the end of the input becomes one U+FFFD and ends the loop.
                n = utf8.size() - i;
            } else {
                // Keeps the payload bits of the lead byte: the mask is 0x1F, 0x0F or 0x07 for 2, 3
                // or 4 bytes.
                c = b & (0x7F >> n);
                for (std::size_t k = 1; k < n; ++k) {
                    const auto cb = static_cast<unsigned char>(utf8[i + k]);
                    if ((cb & 0xC0) != 0x80) {
                        c = 0xFFFD;
                        // Skips just the bytes before the offending one, which is then read as a
                        // new start: E2 41 gives U+FFFD and "A".
                        n = k;
                        break;
                    }
                    c = (c << 6) | (cb & 0x3F);
                }
            }
        }
        i += n;
        if (c >= 0x10000 && c <= 0x10FFFF) {
            c -= 0x10000;
            out += char16_t(0xD800 + (c >> 10));
            out += char16_t(0xDC00 + (c & 0x3FF));
        } else {
            out += char16_t(c > 0x10FFFF ? 0xFFFD : c);
        }
    }
    return out;
}

} // namespace com
