#pragma once
// Layout of a signed plug-in file:
//   content | CMS signature (DER, detached, over the content) | length | magic
// where length is the size of the signature as a 32-bit big-endian number.

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace platform {

constexpr char kSignatureMagic[] = "~Modeling plug-in signature~\n";
constexpr std::size_t kSignatureMagicSize = sizeof(kSignatureMagic) - 1;
constexpr std::size_t kSignatureTrailerSize = 4 + kSignatureMagicSize;

inline void EncodeSignatureLength(std::uint32_t length, unsigned char out[4])
{
    out[0] = static_cast<unsigned char>(length >> 24);
    out[1] = static_cast<unsigned char>(length >> 16);
    out[2] = static_cast<unsigned char>(length >> 8);
    out[3] = static_cast<unsigned char>(length);
}

inline std::uint32_t DecodeSignatureLength(const unsigned char in[4])
{
    return (std::uint32_t(in[0]) << 24) | (std::uint32_t(in[1]) << 16) | (std::uint32_t(in[2]) << 8) |
           std::uint32_t(in[3]);
}

inline bool HasSignatureMagic(const unsigned char* trailer)
{
    return std::memcmp(trailer + 4, kSignatureMagic, kSignatureMagicSize) == 0;
}

}  // namespace platform
