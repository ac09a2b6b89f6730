// The five plug-in entry points of a Qt model plug-in. Nothing a model
// raises unwinds into the host.

#include "ModelDefinition.h"
#include "PluginTitle.h"
#include "QtPluginModule.h"

#include <cstdint>

// Unmangled C names, exported even when the library hides its other symbols by default.
#define PLUGIN_EXPORT extern "C" __attribute__((visibility("default")))

PLUGIN_EXPORT std::int32_t pmGetName(void* titleBuffer, std::int32_t* size)
{
    try {
        return writePluginTitle(modelTitle(), titleBuffer, size);
    } catch (...) {
        // An exception counts as failure, just as a title that does not fit does.
        return 1;
    }
}

PLUGIN_EXPORT std::int32_t pmInit(std::intptr_t)
{
    try {
        return QtPluginModule::instance().init();
    } catch (...) {
        // A failed start is undone, so a later pmInit begins again from nothing.
        QtPluginModule::instance().done();
        return 1;
    }
}

PLUGIN_EXPORT std::intptr_t pmGetHandle()
{
    try {
        return QtPluginModule::instance().handle();
    } catch (...) {
        // -1, as when there is no window.
        return -1;
    }
}

PLUGIN_EXPORT std::int32_t pmRun(std::intptr_t parentWindow)
{
    try {
        QtPluginModule::instance().run(parentWindow);
    } catch (...) {
    }
    // The host always gets 0 from pmRun, whatever happened.
    return 0;
}

PLUGIN_EXPORT std::int32_t pmDone()
{
    try {
        QtPluginModule::instance().done();
    } catch (...) {
    }
    return 0;
}
