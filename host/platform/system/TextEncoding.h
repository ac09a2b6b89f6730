#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {

// UTF-16LE text up to its first zero unit (or count units) as UTF-8;
// unpaired surrogates become U+FFFD.
std::string Utf16ToUtf8(const std::uint16_t* text, std::size_t count);

// The text for one line of a log: invalid UTF-8 replaced by U+FFFD, control
// characters, line separators and bidirectional controls written as escapes
// (\r, \n, \t, \xHH, \uHHHH).
std::string PrintableText(const std::string& text);

}  // namespace platform
