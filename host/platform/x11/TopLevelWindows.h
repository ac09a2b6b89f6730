#pragma once
// The top-level X windows: the root window's children, topmost first.

#include <string>
#include <vector>

typedef struct _GdkDisplay GdkDisplay;

namespace platform {

std::vector<unsigned long> TopLevelWindowsTopFirst(GdkDisplay* display);

// A window is owned when WM_TRANSIENT_FOR is set on it.
bool HasOwner(GdkDisplay* display, unsigned long window);

enum class ClassNameRead { Read, WindowGone, Failed };
// The class part of WM_CLASS (at most 255 bytes; empty when it is not set).
ClassNameRead ReadWindowClassName(GdkDisplay* display, unsigned long window, std::string& className,
                                  std::string& errorText);

// _NET_WM_NAME, or WM_NAME without it (at most 255 bytes; empty on failure).
std::string ReadWindowCaption(GdkDisplay* display, unsigned long window);

}  // namespace platform
