#pragma once
// A sealed in-memory copy of a file's content. The file is read once; the
// copy can then neither be written nor change its size, so the content that
// is checked is the content that is loaded, and reading it never fails short.

#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {

class SealedFile {
public:
    SealedFile() = default;
    // Copies the file at path. Never waits (a pipe of that name opens at
    // once) and copies only a plain file of at most maxSize bytes (a larger
    // one fails with EFBIG before anything is copied). A file whose size
    // changes while it is read fails with EIO.
    static SealedFile Copy(const std::string& path, std::uint64_t maxSize);

    SealedFile(SealedFile&& other) noexcept;
    SealedFile& operator=(SealedFile&& other) noexcept;
    SealedFile(const SealedFile&) = delete;
    SealedFile& operator=(const SealedFile&) = delete;
    ~SealedFile();

    bool IsOpen() const { return fd_ >= 0; }
    // The errno of a failed copy: EISDIR for a folder, ENOEXEC for another
    // kind of file that is not a plain one.
    int Error() const { return error_; }
    bool IsPlainFile() const { return plain_; }
    int Descriptor() const { return fd_; }
    std::size_t Size() const { return size_; }
    // Reads size bytes at offset into buffer: 0, or the errno of the read
    // (EIO for bytes beyond the end).
    int ReadAt(std::uint64_t offset, void* buffer, std::size_t size) const;

    // Moves the copy to a descriptor above the given one; false on failure.
    bool MoveAbove(int descriptor);

private:
    void Release();

    int fd_ = -1;
    int error_ = 0;
    bool plain_ = true;
    std::size_t size_ = 0;
};

}  // namespace platform
