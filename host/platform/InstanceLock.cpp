/*
 * Opens a lock file in a folder that only the current user can reach, then takes or gives up an
 * exclusive flock on it. The file is never removed, and closing it in the destructor drops any
 * lock still held.
 */
#include "InstanceLock.h"

#include "../HostError.h"
#include "../HostMessages.h"
#include "SystemError.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

bool IsPrivateFolder(const std::string& path)
{
    struct stat info {};
    // lstat does not follow a link, so a symbolic link to a folder fails. The folder must belong
    // to this user and give no rights to group or others.
    return lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == getuid() &&
           (info.st_mode & 077) == 0;
}

// The session's runtime folder, or a private per-user folder in /tmp.
std::string LockFolder(int& error)
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && *runtime && IsPrivateFolder(runtime))
        return runtime;
    const std::string folder = "/tmp/modeling-" + std::to_string(getuid());
    // A folder that already exists is accepted here and then checked by the same private-folder
    // test below.
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        error = errno;
        return {};
    }
    if (!IsPrivateFolder(folder)) {
        error = EACCES;
        return {};
    }
    return folder;
}

} // namespace

InstanceLock::InstanceLock(const std::string& name, const std::string& operationText)
{
    int error = 0;
    const std::string folder = LockFolder(error);
    if (!folder.empty()) {
        fd_ = ::open((folder + "/" + name).c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        error = errno;
    }
    if (fd_ < 0)
        throw EHostError(SystemErrorMessage(operationText, SystemErrorText(error)));
}

InstanceLock::~InstanceLock()
{
    Release();
    ::close(fd_);
}

bool InstanceLock::TryAcquire()
{
    if (flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        held_ = true;
        return true;
    }
    // EWOULDBLOCK means another process holds the lock. Any other error returns true with held_
    // left false, so Release will not unlock.
    return errno != EWOULDBLOCK;
}

void InstanceLock::Release()
{
    if (held_)
        flock(fd_, LOCK_UN);
    held_ = false;
}

} // namespace platform
