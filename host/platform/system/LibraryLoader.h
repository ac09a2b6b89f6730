#pragma once
// Loading shared libraries from sealed copies (see SealedFile.h), so that the
// content that was checked is the content that is loaded.

#include "SealedFile.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// No real plug-in or library beside one comes near this size; a larger file
// is refused before it is copied.
constexpr std::uint64_t kMaxLibraryFileSize = std::uint64_t(256) << 20;

// Names of the libraries an ELF file needs (DT_NEEDED), read from its copy
// with every offset checked; empty for a file that is not a 64-bit ELF
// shared object or is malformed.
std::vector<std::string> ReadNeededLibraries(const SealedFile& file);

// A library's sealed copy, with the copies of the libraries it needs that
// lie in its own folder.
struct LibraryImage {
    struct Dependency {
        std::string path;
        SealedFile content;
    };
    std::string path;
    SealedFile file;
    // Every one after the ones it needs.
    std::vector<Dependency> dependencies;
};

// Copies the library at path and the libraries in its folder that it needs,
// directly or through one another, each once (each of at most
// kMaxLibraryFileSize bytes). Names that are not plain
// files there are left to the system's paths.
LibraryImage ReadLibraryImage(const std::string& path);

// Loads the dependencies in their order, then the library; the library's
// own load finds them among the loaded objects by name, like a search of the
// library's own folder before the system's. The copies must stay open while
// the library is loaded (the loader knows them by their descriptors).
// Returns the handle, or null with the loader's text in errorText.
void* LoadLibraryImage(LibraryImage& image, std::string& errorText);

void* GetLibraryProc(void* handle, const std::string& name);

// True when the system reports that the library was released.
bool FreeLibraryHandle(void* handle);

}  // namespace platform
