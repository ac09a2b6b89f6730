#pragma once
// A file written beside the one it replaces: the new contents go to a new
// file in the same folder, which is flushed to the disk and renamed over the
// old one only once all of it is written. On any failure the old file stays
// as it was and the new one is removed. Every failure raises
// "Не удалось записать файл <path>: <the system's reason>".

#include <cstddef>
#include <string>

namespace nodalis {

class FileReplacement {
public:
    // Creates the new file.
    explicit FileReplacement(std::string path);
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;
    // Removes the new file unless it was committed.
    ~FileReplacement();

    void write(const char* data, std::size_t size);
    void write(const std::string& data) { write(data.data(), data.size()); }
    // Flushes the new file and renames it over the old one.
    void commit();

private:
    std::string path_;
    std::string temporaryPath_;
    int fd_ = -1;
    bool committed_ = false;
};

}  // namespace nodalis
