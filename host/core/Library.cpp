/*
 * Loads one shared library through the platform loader and turns a failed load into an EHostError.
 * Export lookups and the release at destruction use the same handle.
 */
#include "Library.h"

#include "HostError.h"
#include "HostMessages.h"
#include "platform/system/LibraryLoader.h"
#include "platform/system/TextEncoding.h"

#include <utility>

// fileName_ is declared before image_, so it copies the path before the image is moved in.
tLibrary::tLibrary(platform::LibraryImage image) : fileName_(image.path), image_(std::move(image))
{
    std::string systemText;
    handle_ = platform::LoadLibraryImage(image_, systemText);
    if (!handle_)
        throw EHostError(LoadMessage(msg::SystemError) + FormatMessage(msg::CannotLoadLibrary,
                                                                       platform::PrintableText(fileName_),
                                                                       platform::PrintableText(systemText)));
}

tLibrary::~tLibrary()
{
    if (platform::FreeLibraryHandle(handle_))
        handle_ = nullptr;
}

void* tLibrary::GetProc(const std::string& name) const
{
    return platform::GetLibraryProc(handle_, name);
}
