#pragma once
// The test process's side of the plug-in: the real Nodalis.mdl loaded with
// dlopen, a host panel like the program's (a GTK socket in a window of its
// own), the main loop pumped while the plug-in works, and X queries.

#include "FormReferences.h"
#include "TfmMain.h"
#include "TfmSettings.h"
#include "MainLoop.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtk/gtk.h>

namespace nodalis::test {

class LoadedPlugin {
public:
    explicit LoadedPlugin(const std::string& path);
    ~LoadedPlugin();

    std::int32_t (*getName)(void*, std::int32_t*) = nullptr;
    std::int32_t (*init)(std::intptr_t) = nullptr;
    std::int32_t (*done)() = nullptr;
    std::int32_t (*run)(std::intptr_t) = nullptr;
    std::intptr_t (*getHandle)() = nullptr;

    TfmMain* mainForm() const { return *mainForm_; }
    TfmSettings* settings() const { return *settings_; }

private:
    void* handle_;
    TfmMain** mainForm_ = nullptr;
    TfmSettings** settings_ = nullptr;
};

// A top-level window whose whole client area is an embedding socket.
class HostPanel {
public:
    HostPanel(int width, int height);
    ~HostPanel();
    std::intptr_t window() const;
    // The X window of the panel's top level.
    std::intptr_t toplevelWindow() const;
    void resize(int width, int height);
    // What the program does on a resize: the model window to (2, 2, w - 4, h - 4).
    void fit(std::intptr_t window);

private:
    GtkWidget* toplevel_;
    GtkWidget* socket_;
};

std::string pluginPath();
// A click at (x, y) of the window, handled when this returns.
void click(std::intptr_t window, int x, int y);
void screenshot(const std::string& name);

using XWindow = unsigned long;

struct WindowState {
    XWindow parent = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool mapped = false;
};
WindowState windowState(std::intptr_t window);
// The X window of a realised widget.
std::intptr_t xidOf(GtkWidget* widget);
std::vector<XWindow> childrenOf(std::intptr_t window);
// Every window of the X server, for leak checks.
int windowCount();

}  // namespace nodalis::test
