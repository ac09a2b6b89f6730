/*
 * Loads a shared library from a file that is already open and looks up its exports. The file
 * handle is kept as a member, so the file stays open while the library is loaded.
 */
#include "Library.h"

#include "HostError.h"
#include "HostMessages.h"
#include "platform/LibraryLoader.h"

#include <utility>

tLibrary::tLibrary(const std::string& path, platform::FileHandle file)
    : fileName_(path), file_(std::move(file))
{
    std::string systemText;
    // The loader fills systemText with the system's reason, which becomes part of the error
    // message.
    handle_ = platform::LoadLibraryFromFile(file_, path, systemText);
    if (!handle_)
        throw EHostError(LoadMessage(msg::SystemError) + FormatMessage(msg::CannotLoadLibrary, path, systemText));
}

tLibrary::~tLibrary()
{
    // handle_ is cleared only when the platform reports that it released the library.
    if (platform::FreeLibraryHandle(handle_))
        handle_ = nullptr;
}

void* tLibrary::GetProc(const std::string& name) const
{
    return platform::GetLibraryProc(handle_, name);
}
