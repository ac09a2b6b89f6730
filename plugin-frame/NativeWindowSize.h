#pragma once
// The size of an X window of another client (the host's panel).

#include <QSize>

#include <cstdint>

// The window's size from the X server; an invalid size when there is no
// such window or no X server.
QSize nativeWindowSize(std::intptr_t window);
