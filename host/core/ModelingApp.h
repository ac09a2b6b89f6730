#pragma once
// One loaded model plug-in: its library and its five bound entry points.

#include "Library.h"
#include "PluginInterface.h"

#include <memory>
#include <string>

class tModelingApp {
public:
    // Loads the plug-in from its sealed copy and binds its entry points;
    // raises on any failure, leaving nothing loaded.
    explicit tModelingApp(platform::LibraryImage image);
    virtual ~tModelingApp();
    tModelingApp(const tModelingApp&) = delete;
    tModelingApp& operator=(const tModelingApp&) = delete;

    // pmDone when bound, then the library is unloaded; a second call does nothing.
    void Unload();
    std::uint8_t GetKind() const { return kind_; }
    std::string GetLibraryName(bool fullPath) const;

    TpmGetName pmGetName = nullptr;
    TpmInit pmInit = nullptr;
    TpmDone pmDone = nullptr;
    TpmRun pmRun = nullptr;
    TpmGetHandle pmGetHandle = nullptr;

private:
    template <typename Entry>
    void Bind(Entry& entry, const std::string& name);

    std::unique_ptr<tLibrary> library_;
    std::uint8_t kind_ = kPxType;
};
