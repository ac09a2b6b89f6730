/*
 * Finds a folder only this user can use, opens a lock file there at construction, and takes or
 * drops an exclusive flock on it. LockFolder prefers XDG_RUNTIME_DIR when it is a private folder;
 * otherwise it makes <cache>/modeling with mode 0700 and checks it the same way. NameForDisplay
 * builds the file name from a display string. The descriptor lives as long as the object, and
 * TryAcquire and Release only change the lock held on it.
 */
#include "InstanceLock.h"

#include "core/HostError.h"
#include "core/HostMessages.h"
#include "SystemError.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <glib.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// lstat is used rather than stat, so a link to a folder does not count. The group and other
// permission bits must all be clear.
bool IsPrivateFolder(const std::string& path)
{
    struct stat info {};
    return lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == getuid() &&
           (info.st_mode & 077) == 0;
}

// The user's own cache folder: XDG_CACHE_HOME, or .cache in the home folder.
std::string CacheFolder()
{
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && cache[0] == '/')
        return cache;
    const char* home = std::getenv("HOME");
    if (!home || home[0] != '/') {
        const passwd* user = getpwuid(getuid());
        home = user ? user->pw_dir : nullptr;
    }
    return home && home[0] == '/' ? std::string(home) + "/.cache" : std::string();
}

// The session's runtime folder, or a private folder in the user's cache
// folder, which no other user can have made.
std::string LockFolder(int& error)
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && *runtime && IsPrivateFolder(runtime))
        return runtime;
    const std::string cache = CacheFolder();
    if (cache.empty()) {
        error = ENOENT;
        return {};
    }
    const std::string folder = cache + "/modeling";
    if (g_mkdir_with_parents(folder.c_str(), 0700) != 0) {
        error = errno;
        return {};
    }
    if (!IsPrivateFolder(folder)) {
        error = EACCES;
        return {};
    }
    return folder;
}

}  // namespace

std::string InstanceLock::NameForDisplay(const std::string& name, const std::string& display)
{
    // host:number.screen: the screen does not matter, nor "unix" as host.
    std::string key = display;
    // Example: "unix:1.0" loses ".0" and the "unix" host, giving "name-:1"; ":0.0" gives
    // "name-:0", since an empty host never equals "unix".
    const std::size_t colon = key.rfind(':');
    if (colon != std::string::npos) {
        const std::size_t dot = key.find('.', colon);
        if (dot != std::string::npos)
            key.erase(dot);
        if (key.compare(0, colon, "unix") == 0)
            key.erase(0, colon);
    }
    for (char& c : key)
        if (c == '/')
            c = '_';
    return name + "-" + key;
}

InstanceLock::InstanceLock(const std::string& name, const std::string& operationText)
{
    int error = 0;
    const std::string folder = LockFolder(error);
    if (!folder.empty()) {
        // O_NOFOLLOW refuses a symbolic link at that name.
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
    // EWOULDBLOCK means another open file holds the lock. Any other error returns true with held_
    // left false, so Release then does nothing.
    return errno != EWOULDBLOCK;
}

void InstanceLock::Release()
{
    if (held_)
        flock(fd_, LOCK_UN);
    held_ = false;
}

}  // namespace platform
