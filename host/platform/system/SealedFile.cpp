/*
 * Copies a regular file into a memfd inside the kernel, then seals it against writes, size changes
 * and further seal changes. Copy is the only way to fill a SealedFile. On any failure it returns
 * an object with no descriptor and error_ set, and OwnedDescriptor closes whatever was opened. The
 * object owns its descriptor, and a move hands it to the target.
 */
#include "SealedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace platform {
namespace {

constexpr unsigned kSeals = F_SEAL_WRITE | F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_SEAL;
constexpr std::size_t kMaxMemoryFileName = 200;

class OwnedDescriptor {
public:
    explicit OwnedDescriptor(int fd) : fd_(fd) {}
    ~OwnedDescriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    OwnedDescriptor(const OwnedDescriptor&) = delete;
    OwnedDescriptor& operator=(const OwnedDescriptor&) = delete;
    int Get() const { return fd_; }
    int Take() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

// Copies size bytes of source into the memory file, in the kernel; EIO
// when the source ends early or goes on beyond them.
int CopyContent(int source, int target, std::size_t size)
{
    std::size_t done = 0;
    while (done < size) {
        // A null offset makes sendfile advance the source's own file offset, so each pass
        // continues where the last one ended. A return of 0 means the source ended early.
        const ssize_t sent = sendfile(target, source, nullptr, size - done);
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent <= 0)
            return sent < 0 ? errno : EIO;
        done += std::size_t(sent);
    }
    char more;
    // After size bytes the source must be at its end; one more byte, or a read error, gives EIO.
    return ::read(source, &more, 1) == 0 ? 0 : EIO;
}

std::string MemoryFileName(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // Only the last path component, cut to 200 characters, names the memfd.
    return name.substr(0, kMaxMemoryFileName);
}

}  // namespace

SealedFile SealedFile::Copy(const std::string& path, std::uint64_t maxSize)
{
    SealedFile copy;
    // O_NONBLOCK keeps the open of a FIFO from waiting, and the FIFO is then refused as not a
    // regular file.
    OwnedDescriptor source(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    struct stat info;
    if (source.Get() < 0 || fstat(source.Get(), &info) != 0) {
        copy.error_ = errno;
        return copy;
    }
    if (!S_ISREG(info.st_mode)) {
        copy.plain_ = false;
        // plain_ is cleared only here; every other failure leaves it true.
        copy.error_ = S_ISDIR(info.st_mode) ? EISDIR : ENOEXEC;
        return copy;
    }
    if (std::uint64_t(info.st_size) > maxSize) {
        copy.error_ = EFBIG;
        return copy;
    }
    OwnedDescriptor memory(memfd_create(MemoryFileName(path).c_str(), MFD_CLOEXEC | MFD_ALLOW_SEALING));
    if (memory.Get() < 0) {
        copy.error_ = errno;
        return copy;
    }
    const std::size_t size = std::size_t(info.st_size);
    if (const int error = CopyContent(source.Get(), memory.Get(), size)) {
        copy.error_ = error;
        return copy;
    }
    // F_SEAL_SEAL forbids any later change to the seals.
    if (fcntl(memory.Get(), F_ADD_SEALS, kSeals) != 0) {
        copy.error_ = errno;
        return copy;
    }
    copy.size_ = size;
    copy.fd_ = memory.Take();
    return copy;
}

// A moved-from object has no descriptor and size 0 but keeps its error_ and plain_ values.
SealedFile::SealedFile(SealedFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      error_(other.error_),
      plain_(other.plain_),
      size_(std::exchange(other.size_, 0))
{
}

SealedFile& SealedFile::operator=(SealedFile&& other) noexcept
{
    if (this != &other) {
        Release();
        fd_ = std::exchange(other.fd_, -1);
        error_ = other.error_;
        plain_ = other.plain_;
        size_ = std::exchange(other.size_, 0);
    }
    return *this;
}

SealedFile::~SealedFile()
{
    Release();
}

void SealedFile::Release()
{
    if (fd_ >= 0)
        ::close(fd_);
    size_ = 0;
    fd_ = -1;
}

int SealedFile::ReadAt(std::uint64_t offset, void* buffer, std::size_t size) const
{
    auto* out = static_cast<char*>(buffer);
    while (size > 0) {
        const ssize_t got = pread(fd_, out, size, off_t(offset));
        if (got < 0 && errno == EINTR)
            continue;
        // pread returns 0 at the end of the file, so a range that reaches past the end fails with
        // EIO.
        if (got <= 0)
            return got < 0 ? errno : EIO;
        out += got;
        size -= std::size_t(got);
        offset += std::uint64_t(got);
    }
    return 0;
}

bool SealedFile::MoveAbove(int descriptor)
{
    // The duplicate takes the lowest free descriptor at or above descriptor + 1. The old
    // descriptor is closed only once the duplicate exists, so on failure the copy stays where it
    // was.
    const int moved = fcntl(fd_, F_DUPFD_CLOEXEC, descriptor + 1);
    if (moved < 0)
        return false;
    ::close(fd_);
    fd_ = moved;
    return true;
}

}  // namespace platform
