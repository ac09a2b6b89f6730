#pragma once
// A model plug-in file loaded with dlopen as the host loads it, with its five
// exports bound. The destructor calls pmDone and unloads the library.

#include <cstdint>
#include <string>

class PluginLibrary {
public:
    // Loads and binds; throws std::runtime_error naming what failed.
    explicit PluginLibrary(const std::string& path);
    ~PluginLibrary();
    PluginLibrary(const PluginLibrary&) = delete;
    PluginLibrary& operator=(const PluginLibrary&) = delete;

    // The exports, called as the host calls them.
    std::int32_t getName(void* titleBuffer, std::int32_t* size) const;
    std::int32_t init() const;
    std::intptr_t getHandle() const;
    std::int32_t run(std::intptr_t parentWindow) const;
    std::int32_t done() const;

    // The title from pmGetName in the host's 512-byte buffer; throws when
    // pmGetName fails or leaves no terminator in the buffer.
    std::u16string title() const;
    const std::string& path() const { return path_; }

private:
    void* symbol(const char* name) const;

    std::string path_;
    void* handle_ = nullptr;
    std::int32_t (*getName_)(void*, std::int32_t*) = nullptr;
    std::int32_t (*init_)(std::intptr_t) = nullptr;
    std::intptr_t (*getHandle_)() = nullptr;
    std::int32_t (*run_)(std::intptr_t) = nullptr;
    std::int32_t (*done_)() = nullptr;
};
