#pragma once
// The five entry points every model plug-in exports (C calling convention).

#include <cstdint>

using TpmGetName = std::int32_t (*)(void* titleBuffer, std::int32_t* size);
using TpmInit = std::int32_t (*)(std::intptr_t applicationWindow);
using TpmDone = std::int32_t (*)();
using TpmRun = std::int32_t (*)(std::intptr_t parentWindow);
using TpmGetHandle = std::intptr_t (*)();

// The naming kind of a plug-in library.
enum : std::uint8_t {
    kPxType = 0,  // plain names: pmGetName, pmInit, ...
    kBcType = 1,  // the same names with a leading underscore
};
