#pragma once
// File name helpers. A path from the settings may use '\' as separator
// (ExpandFileName); elsewhere '\' is an ordinary character of a name.

#include <string>

namespace platform {

// The path with every '\' turned into '/'.
std::string NormalizeSeparators(const std::string& path);

// An absolute path: relative ones are taken against the working folder;
// "." and ".." components are resolved by name (links are not followed).
std::string ExpandFileName(const std::string& path);

std::string IncludeTrailingPathDelimiter(const std::string& path);

// The part after the last '/'.
std::string ExtractFileName(const std::string& path);

// The path with the extension of its last component replaced (or added).
std::string ChangeFileExt(const std::string& path, const std::string& extension);

// True when something of that name exists (a folder counts).
bool FileExists(const std::string& path);

}  // namespace platform
