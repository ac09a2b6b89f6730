#pragma once
// Searches one folder for the names matching a pattern, in the order the
// system returns them; entries of every kind (folders included) count.

#include <dirent.h>
#include <string>

namespace platform {

class DirectorySearch {
public:
    DirectorySearch() = default;
    DirectorySearch(const DirectorySearch&) = delete;
    DirectorySearch& operator=(const DirectorySearch&) = delete;
    ~DirectorySearch() { Close(); }

    // Starts the search for folder + namePattern ('*' and '?' wildcards).
    // Returns 0 and sets Name() to the first match, or an errno value
    // (ENOENT when nothing matches).
    int FindFirst(const std::string& folder, const std::string& namePattern);
    // Returns 0 and moves to the next match, or ENOENT when there is none.
    int FindNext();
    const std::string& Name() const { return name_; }
    void Close();

private:
    DIR* dir_ = nullptr;
    std::string pattern_;
    std::string name_;
};

}  // namespace platform
