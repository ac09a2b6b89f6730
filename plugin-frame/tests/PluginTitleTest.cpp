/*
 * Checks writePluginTitle, which copies a UTF-16 title into a byte buffer as little-endian pairs
 * with a two-byte terminator and sets the size to the bytes written, terminator included. 255
 * characters fill the 512-byte buffer and 256 are refused with 1, as are null arguments.
 */
#include "PluginTitle.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

TEST(PluginTitle, WritesUtf16LittleEndianWithTerminatorAndByteCount)
{
    std::array<unsigned char, 512> buffer;
    // The 0xAA fill shows that no byte past the terminator is written.
    buffer.fill(0xAA);
    std::int32_t size = 256;
    ASSERT_EQ(writePluginTitle(u"Ab Ж", buffer.data(), &size), 0);
    EXPECT_EQ(size, 10);
    const unsigned char expected[] = {'A', 0, 'b', 0, ' ', 0, 0x16, 0x04, 0, 0, 0xAA};
    for (std::size_t i = 0; i < sizeof expected; ++i)
        EXPECT_EQ(buffer[i], expected[i]) << "byte " << i;
}

TEST(PluginTitle, TheIncomingSizeIsNotRead)
{
    std::array<unsigned char, 512> buffer{};
    std::int32_t size = 2;  // what the previous plug-in wrote
    ASSERT_EQ(writePluginTitle(u"Электродинамика", buffer.data(), &size), 0);
    EXPECT_EQ(size, 32);
}

TEST(PluginTitle, RefusesWhatDoesNotFitTheHostsBufferAndNullArguments)
{
    std::array<unsigned char, 512> buffer{};
    std::int32_t size = 256;
    const std::u16string longest(255, u'ы');
    ASSERT_EQ(writePluginTitle(longest, buffer.data(), &size), 0);
    EXPECT_EQ(size, 512);

    buffer.fill(0);
    size = 256;
    EXPECT_EQ(writePluginTitle(longest + u'ы', buffer.data(), &size), 1);
    // On refusal the size and the buffer are left as they were.
    EXPECT_EQ(size, 256);
    EXPECT_EQ(buffer[0], 0);
    EXPECT_EQ(writePluginTitle(u"x", nullptr, &size), 1);
    EXPECT_EQ(writePluginTitle(u"x", buffer.data(), nullptr), 1);
}

}  // namespace
