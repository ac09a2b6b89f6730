#pragma once
// The model title as pmGetName hands it to the host.

#include <cstddef>
#include <cstdint>
#include <string_view>

// The host's title buffer: 512 bytes, 256 UTF-16 units.
constexpr std::size_t kTitleBufferUnits = 256;

// Writes the title as UTF-16LE with a terminating zero unit into the buffer
// and the number of bytes written, terminator included, into size; the
// incoming size is not read. Returns 0, or 1 without writing anything when an
// argument is null or the title and its terminator do not fit the buffer.
std::int32_t writePluginTitle(std::u16string_view title, void* buffer, std::int32_t* size);
