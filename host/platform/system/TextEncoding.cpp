/*
 * Converts text for the host: UTF-16 code units to UTF-8, and arbitrary bytes to one printable log
 * line. Utf16ToUtf8 pairs surrogates itself and writes each code point through AppendUtf8.
 * PrintableText lets GLib repair invalid UTF-8 first, then walks the repaired copy one character
 * at a time, escaping the ones a log line must not carry raw.
 */
#include "TextEncoding.h"

#include <glib.h>

#include <cstdio>
#include <cstring>

namespace platform {
namespace {
// Writes one code point as one to four UTF-8 bytes, chosen by its size: for example U+00E9 is
// below 0x800, so it becomes 0xC3 0xA9 (0xC0 | 0x03, then 0x80 | 0x29).
void AppendUtf8(std::string& out, std::uint32_t code)
{
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        out += char(0xC0 | (code >> 6));
        out += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += char(0xE0 | (code >> 12));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    } else {
        out += char(0xF0 | (code >> 18));
        out += char(0x80 | ((code >> 12) & 0x3F));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    }
}
}  // namespace

std::string Utf16ToUtf8(const std::uint16_t* text, std::size_t count)
{
    std::string out;
    for (std::size_t i = 0; i < count && text[i] != 0; ++i) {
        std::uint32_t unit = text[i];
        // A high surrogate followed by a low one within count: for D83D DE00 the code is 0x10000 +
        // (0x3D << 10) + 0x200 = 0x1F600, and the low unit is skipped by the extra increment.
        if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < count && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000) {
            AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else if (unit >= 0xD800 && unit < 0xE000) {
            AppendUtf8(out, 0xFFFD);
        } else {
            AppendUtf8(out, unit);
        }
    }
    return out;
}

std::string PrintableText(const std::string& text)
{
    gchar* valid = g_utf8_make_valid(text.data(), gssize(text.size()));
    // The repaired copy is NUL-terminated, so its end is found by its length; the loop then steps
    // one whole UTF-8 character at a time.
    const gchar* end = valid + std::strlen(valid);
    std::string out;
    out.reserve(text.size());
    for (const gchar* at = valid; at < end; at = g_utf8_next_char(at)) {
        const gunichar code = g_utf8_get_char(at);
        char escape[12];  // room for any unsigned value, as the compiler checks
        if (code == '\r') {
            out += "\\r";
        } else if (code == '\n') {
            out += "\\n";
        } else if (code == '\t') {
            out += "\\t";
        } else if (code < 0x20 || code == 0x7F || (code >= 0x80 && code < 0xA0)) {
            std::snprintf(escape, sizeof escape, "\\x%02X", unsigned(code));
            out += escape;
        } else if ((code >= 0x2028 && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069)) {
            // Line separators and the controls that reorder text.
            std::snprintf(escape, sizeof escape, "\\u%04X", unsigned(code));
            out += escape;
        } else {
            // Any other character is copied as its own bytes from the repaired copy.
            out.append(at, std::size_t(g_utf8_next_char(at) - at));
        }
    }
    g_free(valid);
    return out;
}

}  // namespace platform
