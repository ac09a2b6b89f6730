// Two plug-ins whose classes have the same names and different layouts,
// loaded into one process: each keeps its own code and statics, and each is
// really unloaded when closed.

#include "PluginHarness.h"

#include <QLabel>

#include <dlfcn.h>

#include <gtest/gtest.h>

namespace {

// Runs one init/done cycle and returns the text of the model window's "descriptionLabel", or an
// empty string when no model window is found.
QString description(const PluginLibrary& plugin)
{
    EXPECT_EQ(plugin.init(), 0);
    QWidget* window = findModelWindow(plugin);
    const QString text = window ? findControl<QLabel>(*window, "descriptionLabel")->text() : QString();
    plugin.done();
    return text;
}

// With RTLD_NOLOAD, dlopen returns a handle only if the library is already in the process. The
// extra reference is dropped at once, so the check itself does not keep the library loaded.
bool isLoaded(const char* path)
{
    void* handle = dlopen(path, RTLD_NOW | RTLD_NOLOAD);
    if (handle)
        dlclose(handle);
    return handle != nullptr;
}

TEST(SymbolIsolation, SameNamedClassesOfTwoPluginsStaySeparate)
{
    QtMessageLog log;
    {
        PluginLibrary first(SAME_NAME_MODEL_1);
        PluginLibrary second(SAME_NAME_MODEL_2);
        EXPECT_EQ(first.title(), u"Одноимённые классы 1");
        EXPECT_EQ(second.title(), u"Одноимённые классы 2");
        // Calls alternate between the plug-ins, yet each plug-in's last number goes 1 then 2 on
        // its own, so neither sees the other's statics.
        EXPECT_EQ(description(first), "first 1.500000 1");
        EXPECT_EQ(description(second), "second 2 1");
        EXPECT_EQ(description(first), "first 1.500000 2");
        EXPECT_EQ(description(second), "second 2 2");
    }
    // Both PluginLibrary objects have left scope here, so neither library may still be loaded.
    EXPECT_FALSE(isLoaded(SAME_NAME_MODEL_1));
    EXPECT_FALSE(isLoaded(SAME_NAME_MODEL_2));
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join('\n').toStdString();
}

TEST(SymbolIsolation, OnlyThePluginInterfaceIsExported)
{
    PluginLibrary plugin(SAME_NAME_MODEL_1);
    void* handle = dlopen(SAME_NAME_MODEL_1, RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(handle, nullptr);
    for (const char* name : {"pmGetName", "pmInit", "pmDone", "pmRun", "pmGetHandle"})
        EXPECT_NE(dlsym(handle, name), nullptr) << name;
    // The mangled names of internal C++ symbols must not be found through the library's handle.
    for (const char* name : {"_ZN7rainbow7variantEv", "_ZN6Widget16staticMetaObjectE", "_Z17createModelWindowv",
                             "_ZN13QtPluginModule8instanceEv"})
        EXPECT_EQ(dlsym(handle, name), nullptr) << name;
    dlclose(handle);
}

}  // namespace
