#pragma once
// One shared library loaded from a file.

#include "platform/FileHandle.h"

#include <string>

class tLibrary {
public:
    // Loads the library from the open file, which was opened from path.
    // Raises the system error of message 1013 when it cannot be loaded.
    tLibrary(const std::string& path, platform::FileHandle file);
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
    platform::FileHandle file_;  // stays open while the library is loaded
};
