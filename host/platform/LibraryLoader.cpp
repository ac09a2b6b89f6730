/*
 * Reads an ELF file's list of needed libraries straight from its descriptor, then loads the
 * library through its /proc/self/fd path so the loader maps the file already open. Needed
 * libraries found in the library's own folder are opened first and closed again once the library
 * holds them. Handles are then used with GetLibraryProc and released with FreeLibraryHandle.
 */
#include "LibraryLoader.h"

#include "SystemError.h"

#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {
namespace {

bool ReadAt(int fd, void* buffer, std::size_t size, std::uint64_t offset)
{
    auto* out = static_cast<char*>(buffer);
    // pread may return fewer bytes than asked, so the loop goes on. End of file (0) or an error
    // before size bytes are read gives false.
    while (size > 0) {
        ssize_t got = pread(fd, out, size, off_t(offset));
        if (got <= 0)
            return false;
        out += got;
        size -= std::size_t(got);
        offset += std::uint64_t(got);
    }
    return true;
}

std::string ProcPath(int fd)
{
    return "/proc/self/fd/" + std::to_string(fd);
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to)
{
    // The search resumes after the inserted text, so a replacement that contains from is not
    // replaced again.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

} // namespace

std::vector<std::string> ReadNeededLibraries(int fd)
{
    constexpr std::size_t kMaxHeaders = 4096;
    constexpr std::size_t kMaxDynamic = 65536;
    constexpr std::size_t kMaxName = 4096;

    Elf64_Ehdr header;
    // Only a 64-bit ELF whose program headers have the expected size, and at most kMaxHeaders of
    // them, is read. These limits bound the memory allocated from values in the file.
    if (!ReadAt(fd, &header, sizeof header, 0) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
        header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_phentsize != sizeof(Elf64_Phdr) ||
        header.e_phnum > kMaxHeaders)
        return {};

    std::vector<Elf64_Phdr> segments(header.e_phnum);
    if (!segments.empty() &&
        !ReadAt(fd, segments.data(), segments.size() * sizeof(Elf64_Phdr), header.e_phoff))
        return {};

    const Elf64_Phdr* dynamic = nullptr;
    for (const Elf64_Phdr& segment : segments)
        if (segment.p_type == PT_DYNAMIC)
            dynamic = &segment;
    if (!dynamic || dynamic->p_filesz / sizeof(Elf64_Dyn) > kMaxDynamic)
        return {};

    std::vector<Elf64_Dyn> entries(dynamic->p_filesz / sizeof(Elf64_Dyn));
    if (!entries.empty() && !ReadAt(fd, entries.data(), entries.size() * sizeof(Elf64_Dyn), dynamic->p_offset))
        return {};

    std::uint64_t stringTable = 0, stringTableSize = 0;
    bool haveTable = false;
    std::vector<std::uint64_t> needed;
    for (const Elf64_Dyn& entry : entries) {
        // DT_NULL ends the dynamic array, and later entries are ignored. DT_NEEDED values are
        // offsets into the string table and are kept until the table's place is known.
        if (entry.d_tag == DT_NULL)
            break;
        if (entry.d_tag == DT_NEEDED)
            needed.push_back(entry.d_un.d_val);
        else if (entry.d_tag == DT_STRTAB)
            stringTable = entry.d_un.d_ptr, haveTable = true;
        else if (entry.d_tag == DT_STRSZ)
            stringTableSize = entry.d_un.d_val;
    }
    if (!haveTable)
        return {};

    // The string table is given by address: find its place in the file.
    std::uint64_t tableOffset = 0;
    bool mapped = false;
    for (const Elf64_Phdr& segment : segments) {
        if (segment.p_type == PT_LOAD && stringTable >= segment.p_vaddr &&
            stringTable - segment.p_vaddr < segment.p_filesz) {
            // Example: a PT_LOAD at address 0x1000, stored at file offset 0x800, maps a table at
            // address 0x1200 to file offset 0xA00.
            tableOffset = segment.p_offset + (stringTable - segment.p_vaddr);
            mapped = true;
            break;
        }
    }
    if (!mapped)
        return {};

    std::vector<std::string> names;
    for (std::uint64_t offset : needed) {
        if (offset >= stringTableSize)
            continue;
        char buffer[kMaxName];
        // At most kMaxName bytes are read, fewer near the end of the table. A name with no
        // terminating zero inside that window, or an empty one, is skipped.
        std::size_t size = std::size_t(std::min<std::uint64_t>(kMaxName, stringTableSize - offset));
        if (!ReadAt(fd, buffer, size, tableOffset + offset))
            continue;
        std::size_t length = strnlen(buffer, size);
        if (length > 0 && length < size)
            names.emplace_back(buffer, length);
    }
    return names;
}

void* LoadLibraryFromFile(FileHandle& file, const std::string& path, std::string& errorText)
{
    if (!file.IsOpen()) {
        errorText = path + ": " + SystemErrorText(file.Error());
        return nullptr;
    }
    // The loader would open the name again: only a plain file is handed to it.
    struct stat opened;
    if (fstat(file.Descriptor(), &opened) != 0 || !S_ISREG(opened.st_mode)) {
        errorText = path + ": " + SystemErrorText(S_ISDIR(opened.st_mode) ? EISDIR : ENOEXEC);
        return nullptr;
    }

    // Dependencies beside the library come first; the library's own load
    // then finds them among the loaded objects by name.
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "./" : path.substr(0, slash + 1);
    std::vector<void*> dependencies;
    // Names with a slash are left to the loader. A bare name that exists as a regular file in the
    // folder is loaded now; a failed load is ignored.
    for (const std::string& name : ReadNeededLibraries(file.Descriptor())) {
        if (name.find('/') != std::string::npos)
            continue;
        struct stat info;
        const std::string candidate = folder + name;
        if (stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode))
            if (void* handle = dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL))
                dependencies.push_back(handle);
    }

    // The loader knows objects by the name they were loaded with. When the
    // name of this descriptor still belongs to a loaded object (one that
    // cannot be unloaded), the file moves to a higher descriptor.
    while (void* stale = dlopen(ProcPath(file.Descriptor()).c_str(), RTLD_LAZY | RTLD_NOLOAD)) {
        dlclose(stale);
        if (!file.MoveAbove(file.Descriptor()))
            break;
    }

    const std::string procPath = ProcPath(file.Descriptor());
    void* handle = dlopen(procPath.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* text = dlerror();
        errorText = text ? text : "";
        // The loader's message names the /proc path, so it is rewritten to show the caller's path.
        ReplaceAll(errorText, procPath, path);
    }
    // The loaded library holds its own references to them.
    for (void* dependency : dependencies)
        dlclose(dependency);
    return handle;
}

void* GetLibraryProc(void* handle, const std::string& name)
{
    return handle ? dlsym(handle, name.c_str()) : nullptr;
}

bool FreeLibraryHandle(void* handle)
{
    return handle && dlclose(handle) == 0;
}

} // namespace platform
