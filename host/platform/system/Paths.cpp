/*
 * String helpers for '/'-separated paths. ExpandFileName reads the working folder and FileExists
 * calls stat; the others work on the string alone.
 */
#include "Paths.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <vector>

namespace platform {

std::string NormalizeSeparators(const std::string& path)
{
    std::string result = path;
    for (char& c : result)
        if (c == '\\')
            c = '/';
    return result;
}

std::string ExpandFileName(const std::string& path)
{
    std::string full = NormalizeSeparators(path);
    // An empty path becomes the working folder, and "/" is the base when getcwd fails.
    if (full.empty() || full[0] != '/') {
        char cwd[PATH_MAX];
        std::string base = getcwd(cwd, sizeof cwd) ? cwd : "/";
        full = base + "/" + full;
    }
    std::vector<std::string> parts;
    std::size_t start = 0;
    // Example: cwd "/home/u" with "a/../b/./c/" gives the parts home, u, b, c and then
    // "/home/u/b/c/", with the trailing slash kept from the input. A ".." at the root is dropped,
    // so "/../x" gives "/x".
    while (start <= full.size()) {
        std::size_t end = full.find('/', start);
        if (end == std::string::npos)
            end = full.size();
        std::string part = full.substr(start, end - start);
        if (part == "..") {
            if (!parts.empty())
                parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    std::string result;
    for (const std::string& part : parts)
        result += "/" + part;
    // With no parts left, the result is the root "/".
    if (result.empty() || (!full.empty() && full.back() == '/'))
        result += "/";
    return result;
}

std::string IncludeTrailingPathDelimiter(const std::string& path)
{
    return (!path.empty() && path.back() == '/') ? path : path + "/";
}

std::string ExtractFileName(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string ChangeFileExt(const std::string& path, const std::string& extension)
{
    const std::size_t slash = path.rfind('/');
    const std::size_t dot = path.rfind('.');
    // A dot before the last slash belongs to a folder name: "v1.2/readme" with ".txt" gives
    // "v1.2/readme.txt", while "a.tar" gives "a.txt".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return path + extension;
    return path.substr(0, dot) + extension;
}

bool FileExists(const std::string& path)
{
    struct stat info;
    // stat follows links, so a dangling link counts as absent.
    return !path.empty() && stat(path.c_str(), &info) == 0;
}

}  // namespace platform
