/*
 * Loads a model plug-in with dlopen, binds its five pm exports and forwards calls to them, and
 * decodes its title from UTF-16; the destructor calls pmDone and closes the library.
 */
#include "PluginLibrary.h"

#include <dlfcn.h>

#include <array>
#include <stdexcept>

PluginLibrary::PluginLibrary(const std::string& path) : path_(path)
{
    // RTLD_NOW resolves every symbol at load, so an unresolved dependency fails here rather than
    // at a later call; RTLD_LOCAL keeps the library's symbols from resolving those of libraries
    // loaded later.
    handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_)
        throw std::runtime_error("cannot load " + path + ": " + dlerror());
    // A missing export throws from symbol, and the handle is closed before rethrowing, since no
    // destructor runs for a constructor that throws.
    try {
        getName_ = reinterpret_cast<decltype(getName_)>(symbol("pmGetName"));
        init_ = reinterpret_cast<decltype(init_)>(symbol("pmInit"));
        done_ = reinterpret_cast<decltype(done_)>(symbol("pmDone"));
        run_ = reinterpret_cast<decltype(run_)>(symbol("pmRun"));
        getHandle_ = reinterpret_cast<decltype(getHandle_)>(symbol("pmGetHandle"));
    } catch (...) {
        dlclose(handle_);
        throw;
    }
}

PluginLibrary::~PluginLibrary()
{
    // pmDone is called here whether or not init or done was called before.
    done_();
    dlclose(handle_);
}

void* PluginLibrary::symbol(const char* name) const
{
    void* address = dlsym(handle_, name);
    if (!address)
        throw std::runtime_error(path_ + " does not export " + name);
    return address;
}

std::int32_t PluginLibrary::getName(void* titleBuffer, std::int32_t* size) const
{
    return getName_(titleBuffer, size);
}

std::int32_t PluginLibrary::init() const
{
    // pmInit is called with 0.
    return init_(0);
}

std::intptr_t PluginLibrary::getHandle() const
{
    return getHandle_();
}

std::int32_t PluginLibrary::run(std::intptr_t parentWindow) const
{
    return run_(parentWindow);
}

std::int32_t PluginLibrary::done() const
{
    return done_();
}

std::u16string PluginLibrary::title() const
{
    // The buffer is zeroed, so a pmGetName that writes nothing gives an empty title.
    std::array<unsigned char, 512> buffer{};
    // The size is given as 256, the buffer's length in UTF-16 units.
    std::int32_t size = 256;
    if (getName_(buffer.data(), &size) != 0)
        throw std::runtime_error("pmGetName of " + path_ + " failed");
    std::u16string title;
    for (std::size_t i = 0; i + 1 < buffer.size(); i += 2) {
        // Units are read little-endian: the bytes 0x41, 0x00 give u'A'.
        const char16_t unit = static_cast<char16_t>(buffer[i] | (buffer[i + 1] << 8));
        if (unit == u'\0')
            return title;
        title.push_back(unit);
    }
    // Reached when all 256 units are non-zero.
    throw std::runtime_error("pmGetName of " + path_ + " left no terminator");
}
