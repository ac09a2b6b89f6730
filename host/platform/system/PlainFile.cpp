/*
 * Opens a path and keeps the descriptor only when it refers to a regular file, turning each
 * failure into a reason text.
 */
#include "PlainFile.h"

#include "SystemError.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace platform {
namespace {

const char kNotPlain[] = "Это не обычный файл";
const char kLink[] = "Это символическая ссылка";

}  // namespace

int OpenPlainFile(const std::string& path, int flags, std::string& reason)
{
    // O_NONBLOCK keeps the open of a FIFO from waiting for a writer. The 0644 mode applies only
    // when flags include O_CREAT.
    const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644);
    if (fd < 0) {
        const int error = errno;
        struct stat info;
        // After a failed open, the path is inspected again to pick the reason: a link refused by
        // O_NOFOLLOW, a non-plain kind of file, or else the system's text.
        if (lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode) && (flags & O_NOFOLLOW))
            reason = kLink;
        else if (error != EISDIR && stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode))
            reason = kNotPlain;
        else
            reason = SystemErrorText(error);
        return -1;
    }
    struct stat info;
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        reason = SystemErrorText(errno);
        if (fstat(fd, &info) == 0)
            reason = S_ISDIR(info.st_mode) ? SystemErrorText(EISDIR) : kNotPlain;
        ::close(fd);
        return -1;
    }
    // Blocking mode is restored for the caller's reads and writes.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

}  // namespace platform
