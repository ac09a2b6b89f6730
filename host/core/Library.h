#pragma once
// One shared library loaded from a file.

#include "platform/system/LibraryLoader.h"

#include <string>

class tLibrary {
public:
    // Loads the library from its sealed copy (and those of the libraries it
    // needs from its folder). Raises the system error of message 1013 with
    // the image's path when it cannot be loaded.
    explicit tLibrary(platform::LibraryImage image);
    virtual ~tLibrary();
    tLibrary(const tLibrary&) = delete;
    tLibrary& operator=(const tLibrary&) = delete;

    // The address of the named export, or null.
    void* GetProc(const std::string& name) const;
    const std::string& GetFileName() const { return fileName_; }
    operator void*() const { return handle_; }

private:
    void* handle_ = nullptr;
    std::string fileName_;
    platform::LibraryImage image_;  // stays open while the library is loaded
};
