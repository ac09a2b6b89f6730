/*
 * Walks one directory stream and returns the entries whose names match a shell wildcard pattern.
 * FindFirst opens the stream and closes it again when nothing matches, and FindNext continues from
 * the current position.
 */
#include "DirectorySearch.h"

#include <cerrno>
#include <fnmatch.h>

namespace platform {

int DirectorySearch::FindFirst(const std::string& folder, const std::string& namePattern)
{
    Close();
    dir_ = opendir(folder.c_str());
    if (!dir_)
        return errno ? errno : ENOENT;
    pattern_ = namePattern;
    int result = FindNext();
    if (result != 0)
        Close();
    return result;
}

int DirectorySearch::FindNext()
{
    if (!dir_)
        return ENOENT;
    while (dirent* entry = readdir(dir_)) {
        // With flags 0, '*' also matches names that begin with '.', including "." and "..".
        if (fnmatch(pattern_.c_str(), entry->d_name, 0) == 0) {
            name_ = entry->d_name;
            return 0;
        }
    }
    return ENOENT;
}

void DirectorySearch::Close()
{
    if (dir_)
        closedir(dir_);
    dir_ = nullptr;
}

}  // namespace platform
