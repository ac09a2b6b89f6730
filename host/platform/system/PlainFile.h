#pragma once
// Opening a file that must be a plain one (not a folder, pipe, device or,
// when asked, a symbolic link), without ever waiting.

#include <string>

namespace platform {

// Opens path with the open flags (O_NONBLOCK and O_CLOEXEC are added, and
// taken off again once the file is open). Returns the descriptor, or -1 with
// the reason in reason. O_NOFOLLOW in flags refuses a symbolic link.
int OpenPlainFile(const std::string& path, int flags, std::string& reason);

}  // namespace platform
