/*
 * Carries out the replacement with POSIX calls: the constructor creates a uniquely named hidden
 * file beside the target, write() appends to its descriptor, commit() syncs, closes and renames
 * it, and the destructor closes and unlinks whatever was not committed. Every failure goes through
 * fail(), which throws std::runtime_error.
 */
#include "FileReplacement.h"

#include <cerrno>
#include <stdexcept>

#include <fcntl.h>
#include <glib/gstdio.h>
#include <glib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace nodalis {

namespace {

std::string folderOf(const std::string& path)
{
    gchar* folder = g_path_get_dirname(path.c_str());
    std::string text = folder;
    g_free(folder);
    return text;
}

std::string nameOf(const std::string& path)
{
    gchar* name = g_path_get_basename(path.c_str());
    std::string text = name;
    g_free(name);
    return text;
}

// The text the user is shown, with the system's reason in UTF-8 as GTK takes it.
[[noreturn]] void fail(const std::string& path, int error)
{
    throw std::runtime_error("Не удалось записать файл " + path + ": " + g_strerror(error));
}

}  // namespace

// A file replaced keeps its permissions; a new one gets the usual ones.
FileReplacement::FileReplacement(std::string path) : path_(std::move(path))
{
    temporaryPath_ = folderOf(path_) + "/." + nameOf(path_) + ".XXXXXX";
    // g_mkstemp_full fills in the XXXXXX in place, so temporaryPath_ holds the real name
    // afterwards; on failure it is cleared so the destructor unlinks nothing.
    fd_ = g_mkstemp_full(&temporaryPath_[0], O_RDWR | O_CLOEXEC, 0666);
    if (fd_ < 0) {
        const int error = errno;
        temporaryPath_.clear();
        fail(path_, error);
    }
    struct stat old {};
    // Only a regular file's permission bits are copied; with no target the mode stays 0666 less
    // the umask.
    if (stat(path_.c_str(), &old) == 0 && S_ISREG(old.st_mode))
        fchmod(fd_, old.st_mode & 07777);
}

FileReplacement::~FileReplacement()
{
    if (fd_ >= 0)
        close(fd_);
    if (!committed_ && !temporaryPath_.empty())
        g_unlink(temporaryPath_.c_str());
}

void FileReplacement::write(const char* data, std::size_t size)
{
    while (size > 0) {
        // A write may take fewer bytes than asked, so the loop goes on from where it stopped;
        // EINTR retries, and a zero-byte write is reported as ENOSPC so the loop cannot spin.
        const ssize_t written = ::write(fd_, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            fail(path_, written < 0 ? errno : ENOSPC);
        data += written;
        size -= static_cast<std::size_t>(written);
    }
}

void FileReplacement::commit()
{
    // The data reach the disk before the rename, so the target name never points at a partly
    // written file.
    if (fsync(fd_) != 0)
        fail(path_, errno);
    const int closed = close(fd_);
    // fd_ is dropped before close() is checked, so the destructor never closes it a second time.
    fd_ = -1;
    if (closed != 0)
        fail(path_, errno);
    if (g_rename(temporaryPath_.c_str(), path_.c_str()) != 0)
        fail(path_, errno);
    // From here the temporary name is the target, so the destructor must not unlink it; a failed
    // folder sync below is ignored.
    committed_ = true;
    // The rename itself reaches the disk with the folder.
    const int folder = open(folderOf(path_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        fsync(folder);
        close(folder);
    }
}

}  // namespace nodalis
