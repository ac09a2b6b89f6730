/*
 * Reads an ELF file's needed-library names from its sealed copy, copies the ones found in the
 * library's own folder (recursively, each name once), and loads the copies through their
 * /proc/self/fd names. ReadLibraryImage builds the LibraryImage that LoadLibraryImage consumes.
 * LoadLibraryImage opens the dependencies first, so the library's own DT_NEEDED lookups find
 * objects that are already loaded. It then rewrites the descriptor names in any loader error back
 * to the real paths.
 */
#include "LibraryLoader.h"

#include "SystemError.h"

#include <dlfcn.h>
#include <elf.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <set>

namespace platform {
namespace {

std::string ProcPath(int fd)
{
    return "/proc/self/fd/" + std::to_string(fd);
}

// Replaces every descriptor name fdName (not followed by another digit).
void ReplaceName(std::string& text, const std::string& fdName, const std::string& path)
{
    // Example: with fdName "/proc/self/fd/5", the text "/proc/self/fd/51" is skipped. The search
    // resumes after each inserted path, so a path that contains fdName is not replaced again.
    for (std::size_t at = text.find(fdName); at != std::string::npos; at = text.find(fdName, at)) {
        const std::size_t end = at + fdName.size();
        if (end < text.size() && text[end] >= '0' && text[end] <= '9') {
            at = end;
            continue;
        }
        text.replace(at, fdName.size(), path);
        at += path.size();
    }
}

}  // namespace

std::vector<std::string> ReadNeededLibraries(const SealedFile& file)
{
    constexpr std::size_t kMaxHeaders = 4096;
    constexpr std::size_t kMaxDynamic = 65536;
    constexpr std::size_t kMaxName = 4096;

    Elf64_Ehdr header;
    // Only a 64-bit ELF is read, and only when its program header size equals Elf64_Phdr and it
    // has at most kMaxHeaders headers; anything else gives an empty list.
    if (file.ReadAt(0, &header, sizeof header) != 0 || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
        header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_phentsize != sizeof(Elf64_Phdr) ||
        header.e_phnum > kMaxHeaders)
        return {};

    std::vector<Elf64_Phdr> segments(header.e_phnum);
    if (!segments.empty() && file.ReadAt(header.e_phoff, segments.data(), segments.size() * sizeof(Elf64_Phdr)) != 0)
        return {};

    const Elf64_Phdr* dynamic = nullptr;
    // When several PT_DYNAMIC headers exist, the last one is used.
    for (const Elf64_Phdr& segment : segments)
        if (segment.p_type == PT_DYNAMIC)
            dynamic = &segment;
    // The entry count is capped before the vector is allocated, which bounds the allocation
    // whatever p_filesz says.
    if (!dynamic || dynamic->p_filesz / sizeof(Elf64_Dyn) > kMaxDynamic)
        return {};

    std::vector<Elf64_Dyn> entries(dynamic->p_filesz / sizeof(Elf64_Dyn));
    if (!entries.empty() && file.ReadAt(dynamic->p_offset, entries.data(), entries.size() * sizeof(Elf64_Dyn)) != 0)
        return {};

    std::uint64_t stringTable = 0, stringTableSize = 0;
    bool haveTable = false;
    std::vector<std::uint64_t> needed;
    // Entries after DT_NULL are ignored. Without DT_STRTAB no name can be read, so the result is
    // empty.
    for (const Elf64_Dyn& entry : entries) {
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
    // Example: DT_STRTAB 0x401000 inside a PT_LOAD with p_vaddr 0x400000, p_offset 0 and p_filesz
    // above 0x1000 maps to file offset 0x1000.
    for (const Elf64_Phdr& segment : segments) {
        if (segment.p_type == PT_LOAD && stringTable >= segment.p_vaddr &&
            stringTable - segment.p_vaddr < segment.p_filesz) {
            tableOffset = segment.p_offset + (stringTable - segment.p_vaddr);
            mapped = true;
            break;
        }
    }
    if (!mapped)
        return {};

    std::vector<std::string> names;
    for (std::uint64_t offset : needed) {
        // Offsets outside DT_STRSZ are skipped. When DT_STRSZ is absent the size stays 0, so every
        // name is skipped.
        if (offset >= stringTableSize)
            continue;
        char buffer[kMaxName];
        std::size_t size = std::size_t(std::min<std::uint64_t>(kMaxName, stringTableSize - offset));
        if (file.ReadAt(tableOffset + offset, buffer, size) != 0)
            continue;
        // A name is kept only when it is non-empty and its terminating zero lies within the bytes
        // read, so a name of 4096 bytes or more is dropped.
        std::size_t length = strnlen(buffer, size);
        if (length > 0 && length < size)
            names.emplace_back(buffer, length);
    }
    return names;
}

namespace {

void CollectDependencies(const SealedFile& file, const std::string& folder, std::set<std::string>& seen,
                         std::vector<LibraryImage::Dependency>& copies)
{
    for (const std::string& name : ReadNeededLibraries(file)) {
        // Names containing a slash are left to the loader. A name is marked seen before it is
        // looked up, so a name missing from the folder is not looked up again.
        if (name.find('/') != std::string::npos || !seen.insert(name).second)
            continue;
        struct stat info;
        const std::string candidate = folder + name;
        if (stat(candidate.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
            continue;
        // The copy is searched before it is appended, so every dependency lands after the ones it
        // needs. A failed copy is appended too, and loading then stops with its error.
        LibraryImage::Dependency copy{candidate, SealedFile::Copy(candidate, kMaxLibraryFileSize)};
        if (copy.content.IsOpen())
            CollectDependencies(copy.content, folder, seen, copies);
        copies.push_back(std::move(copy));
    }
}

std::string FailureText(const SealedFile& file, const std::string& path)
{
    return path + ": " + SystemErrorText(file.Error());
}

// Loads one copy by its descriptor's name.
void* OpenCopy(SealedFile& file, const std::string& path, std::string& errorText)
{
    if (!file.IsOpen()) {
        errorText = FailureText(file, path);
        return nullptr;
    }
    // The loader knows objects by the name they were loaded with. When the
    // name of this descriptor still belongs to a loaded object (one that
    // cannot be unloaded), the copy moves to a higher descriptor.
    while (void* stale = dlopen(ProcPath(file.Descriptor()).c_str(), RTLD_LAZY | RTLD_NOLOAD)) {
        // The RTLD_NOLOAD probe took an extra reference, and dlclose gives it back.
        dlclose(stale);
        // When the move fails, the loop stops and the load goes ahead on the current name.
        if (!file.MoveAbove(file.Descriptor()))
            break;
    }
    void* handle = dlopen(ProcPath(file.Descriptor()).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* text = dlerror();
        errorText = text ? text : "";
    }
    return handle;
}

}  // namespace

LibraryImage ReadLibraryImage(const std::string& path)
{
    LibraryImage image{path, SealedFile::Copy(path, kMaxLibraryFileSize), {}};
    const std::size_t slash = path.rfind('/');
    // With no slash the folder is "./". Otherwise the folder keeps its trailing slash, so folder +
    // name forms a path.
    const std::string folder = slash == std::string::npos ? "./" : path.substr(0, slash + 1);
    std::set<std::string> seen;
    if (image.file.IsOpen())
        CollectDependencies(image.file, folder, seen, image.dependencies);
    return image;
}

void* LoadLibraryImage(LibraryImage& image, std::string& errorText)
{
    SealedFile& file = image.file;
    const std::string& path = image.path;
    if (!file.IsOpen()) {
        errorText = FailureText(file, path);
        return nullptr;
    }
    std::vector<void*> loaded;
    void* handle = nullptr;
    bool ready = true;
    for (LibraryImage::Dependency& dependency : image.dependencies) {
        void* dependencyHandle = OpenCopy(dependency.content, dependency.path, errorText);
        if (!dependencyHandle) {
            ready = false;
            break;
        }
        loaded.push_back(dependencyHandle);
    }
    // The library is opened only when every dependency loaded, and errorText holds the first
    // failure. In either case the dlclose loop below gives up this function's references to the
    // dependencies.
    if (ready)
        handle = OpenCopy(file, path, errorText);
    // The loader's texts name the copies by their descriptors.
    ReplaceName(errorText, ProcPath(file.Descriptor()), path);
    for (const LibraryImage::Dependency& dependency : image.dependencies)
        if (dependency.content.IsOpen())
            ReplaceName(errorText, ProcPath(dependency.content.Descriptor()), dependency.path);
    // The loaded library holds its own references to them.
    for (void* dependencyHandle : loaded)
        dlclose(dependencyHandle);
    return handle;
}

void* GetLibraryProc(void* handle, const std::string& name)
{
    // A null handle yields null without calling dlsym.
    return handle ? dlsym(handle, name.c_str()) : nullptr;
}

bool FreeLibraryHandle(void* handle)
{
    return handle && dlclose(handle) == 0;
}

}  // namespace platform
