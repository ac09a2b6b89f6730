#pragma once

#include <cstdint>

// The X window of the program's top level that holds the given (embedded)
// window: the client window the window manager manages (the highest ancestor
// with WM_STATE), or without a window manager the ancestor just below the
// root. 0 when there is none or the X server cannot tell.
std::uint32_t programTopLevelWindow(std::uint32_t window);
