#pragma once
// Loading shared libraries from an open file, so that the file that was
// checked is the file that is loaded.

#include "FileHandle.h"

#include <string>
#include <vector>

namespace platform {

// Names of the libraries an ELF file needs (DT_NEEDED), read from the open
// file with every offset checked; empty for a file that is not a 64-bit ELF
// shared object or is malformed.
std::vector<std::string> ReadNeededLibraries(int fd);

// Loads the library open as file, which was opened from path. Libraries it
// needs that lie in path's own folder are loaded from there first, like a
// search of the library's own folder before the system's. The file must stay
// open while the library is loaded (the loader knows it by its descriptor).
// Returns the handle, or null with the loader's text in errorText.
void* LoadLibraryFromFile(FileHandle& file, const std::string& path, std::string& errorText);

void* GetLibraryProc(void* handle, const std::string& name);

// True when the system reports that the library was released.
bool FreeLibraryHandle(void* handle);

} // namespace platform
