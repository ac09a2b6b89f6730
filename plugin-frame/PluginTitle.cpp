/*
 * Copies a title into the host's buffer as UTF-16LE.
 */
#include "PluginTitle.h"

std::int32_t writePluginTitle(std::u16string_view title, void* buffer, std::int32_t* size)
{
    // A title of 255 units plus its terminator fills all 256 units, 512 bytes; a title of 256
    // units is refused.
    if (!buffer || !size || title.size() + 1 > kTitleBufferUnits)
        return 1;
    auto* bytes = static_cast<unsigned char*>(buffer);
    std::size_t written = 0;
    // Low byte first, so the output is little-endian on any host.
    auto put = [&](char16_t unit) {
        bytes[written++] = static_cast<unsigned char>(unit & 0xFF);
        bytes[written++] = static_cast<unsigned char>(unit >> 8);
    };
    for (char16_t unit : title)
        put(unit);
    put(u'\0');
    *size = static_cast<std::int32_t>(written);
    return 0;
}
