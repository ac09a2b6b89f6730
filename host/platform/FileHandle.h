#pragma once
// An owned file descriptor; an invalid one keeps the errno of its failure.

#include <string>

namespace platform {

class FileHandle {
public:
    FileHandle() = default;
    // Opens the file for reading; never waits (a pipe of that name opens at once).
    static FileHandle OpenForReading(const std::string& path);

    FileHandle(FileHandle&& other) noexcept;
    FileHandle& operator=(FileHandle&& other) noexcept;
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle();

    bool IsOpen() const { return fd_ >= 0; }
    int Descriptor() const { return fd_; }
    int Error() const { return error_; }

    // Moves the file to a descriptor above the given one; false on failure.
    bool MoveAbove(int descriptor);

private:
    int fd_ = -1;
    int error_ = 0;
};

} // namespace platform
