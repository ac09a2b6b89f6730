/*
 * Wraps a POSIX descriptor that closes itself. Moves hand ownership over and leave the source at
 * -1, so only one object closes it.
 */
#include "FileHandle.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include <utility>

namespace platform {

FileHandle FileHandle::OpenForReading(const std::string& path)
{
    FileHandle file;
    file.fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    // errno is read at once, before another call can change it; a handle that opened keeps 0.
    file.error_ = file.fd_ < 0 ? errno : 0;
    return file;
}

FileHandle::FileHandle(FileHandle&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), error_(other.error_)
{
}

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept
{
    if (this != &other) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
        error_ = other.error_;
    }
    return *this;
}

bool FileHandle::MoveAbove(int descriptor)
{
    // F_DUPFD_CLOEXEC returns the lowest free descriptor at or above descriptor + 1. On failure
    // the old descriptor stays in place.
    int moved = fcntl(fd_, F_DUPFD_CLOEXEC, descriptor + 1);
    if (moved < 0)
        return false;
    ::close(fd_);
    fd_ = moved;
    return true;
}

FileHandle::~FileHandle()
{
    if (fd_ >= 0)
        ::close(fd_);
}

} // namespace platform
