/*
 * Loads the plug-in with dlopen and binds its entry points and form pointers, hosts its window in
 * a GTK socket, and wraps the X11 queries and the xdotool and import runs the tests use.
 * LoadedPlugin's constructor throws std::runtime_error when dlopen or any single export lookup
 * fails. HostPanel waits in pumpUntil until the socket is mapped and sized, so callers start from
 * a settled geometry. Every X call goes through GDK's default display; fit and windowState trap X
 * errors, so a window that has vanished yields no change or a zeroed state instead of ending the
 * process.
 */
#include "PluginProcess.h"

#include <stdexcept>

#include <dlfcn.h>
#include <X11/Xlib.h>
#include <gdk/gdkx.h>
#include <gtk/gtkx.h>

namespace nodalis::test {

namespace {

// T is a pointer type; a null dlsym result is treated as a missing symbol and throws.
template <typename T>
void bind(void* handle, T& target, const char* name)
{
    target = reinterpret_cast<T>(dlsym(handle, name));
    if (!target)
        throw std::runtime_error(std::string("missing export ") + name);
}

Display* xDisplay()
{
    return GDK_DISPLAY_XDISPLAY(gdk_display_get_default());
}

// Counts every descendant below window, not the window itself: a root with two children that each
// have one child gives 4. A failed XQueryTree counts as 0.
int countBelow(Display* display, Window window)
{
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count))
        return 0;
    int total = static_cast<int>(count);
    for (unsigned i = 0; i < count; ++i)
        total += countBelow(display, children[i]);
    if (children)
        XFree(children);
    return total;
}

}  // namespace

// RTLD_NOW makes unresolved symbols fail here rather than at the first call; RTLD_LOCAL keeps the
// plug-in's symbols out of the global namespace.
LoadedPlugin::LoadedPlugin(const std::string& path) : handle_(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL))
{
    if (!handle_)
        throw std::runtime_error(dlerror());
    bind(handle_, getName, "_pmGetName");
    bind(handle_, init, "_pmInit");
    bind(handle_, done, "_pmDone");
    bind(handle_, run, "_pmRun");
    bind(handle_, getHandle, "_pmGetHandle");
    // _fmMain and _fmSettings resolve to the addresses of the plug-in's pointer variables, so
    // mainForm() and settings() dereference them on each call and see the current forms.
    bind(handle_, mainForm_, "_fmMain");
    bind(handle_, settings_, "_fmSettings");
}

LoadedPlugin::~LoadedPlugin()
{
    // done runs while the library is still mapped, because after dlclose the bound function
    // pointers are no longer valid.
    done();
    dlclose(handle_);
}

HostPanel::HostPanel(int width, int height) : toplevel_(gtk_window_new(GTK_WINDOW_TOPLEVEL)), socket_(gtk_socket_new())
{
    gtk_window_set_default_size(GTK_WINDOW(toplevel_), width, height);
    gtk_window_move(GTK_WINDOW(toplevel_), 0, 0);
    gtk_container_add(GTK_CONTAINER(toplevel_), socket_);
    // The socket stays when a model's window leaves it.
    g_signal_connect(socket_, "plug-removed", G_CALLBACK(+[](GtkSocket*, gpointer) -> gboolean { return TRUE; }),
                     nullptr);
    gtk_widget_show_all(toplevel_);
    // Waits until the socket fills the toplevel's width and is mapped, so window() names a usable
    // embedding parent.
    pumpUntil([this] {
        return gtk_widget_get_allocated_width(socket_) == gtk_widget_get_allocated_width(toplevel_) &&
               gtk_widget_get_mapped(socket_);
    });
}

HostPanel::~HostPanel()
{
    gtk_widget_destroy(toplevel_);
}

std::intptr_t HostPanel::window() const
{
    return static_cast<std::intptr_t>(gdk_x11_window_get_xid(gtk_widget_get_window(socket_)));
}

std::intptr_t HostPanel::toplevelWindow() const
{
    return xidOf(toplevel_);
}

void HostPanel::resize(int width, int height)
{
    gtk_window_resize(GTK_WINDOW(toplevel_), width, height);
    // The pumpUntil result is ignored; after its 30 s default the panel may still have the old
    // size.
    pumpUntil([&] {
        return gtk_widget_get_allocated_width(socket_) == width && gtk_widget_get_allocated_height(socket_) == height;
    });
}

void HostPanel::fit(std::intptr_t window)
{
    // The model window may already be gone; the trap keeps the resulting BadWindow from aborting
    // the process.
    gdk_x11_display_error_trap_push(gdk_display_get_default());
    // A 2-pixel border on each side: a 400×300 socket gives the model window 396×296 at (2, 2).
    XMoveResizeWindow(xDisplay(), static_cast<Window>(window), 2, 2,
                      static_cast<unsigned>(gtk_widget_get_allocated_width(socket_) - 4),
                      static_cast<unsigned>(gtk_widget_get_allocated_height(socket_) - 4));
    // XSync makes any error arrive while the trap is still pushed.
    XSync(xDisplay(), False);
    gdk_x11_display_error_trap_pop_ignored(gdk_display_get_default());
}

std::string pluginPath()
{
    return NODALIS_PLUGIN_PATH;
}

void click(std::intptr_t window, int x, int y)
{
    // --window makes x and y relative to that window; settle then delivers the click before
    // returning.
    runPumping({"xdotool", "mousemove", "--window", std::to_string(window), std::to_string(x), std::to_string(y),
                "click", "1"});
    settle();
}

void screenshot(const std::string& name)
{
    runPumping({"import", "-window", "root", std::string(NODALIS_ARTEFACTS) + "/" + name + ".png"});
}

WindowState windowState(std::intptr_t window)
{
    WindowState state;
    Display* display = xDisplay();
    gdk_x11_display_error_trap_push(gdk_display_get_default());
    XWindowAttributes attributes{};
    // On failure the state stays all zeros with mapped false.
    if (XGetWindowAttributes(display, static_cast<Window>(window), &attributes)) {
        state.x = attributes.x;
        state.y = attributes.y;
        state.width = attributes.width;
        state.height = attributes.height;
        // IsUnviewable counts as mapped: the window is mapped even though an ancestor is not.
        state.mapped = attributes.map_state != IsUnmapped;
        Window root = 0;
        Window* children = nullptr;
        unsigned count = 0;
        // Only the parent is kept; the children list is freed at once.
        if (XQueryTree(display, static_cast<Window>(window), &root, &state.parent, &children, &count) && children)
            XFree(children);
    }
    gdk_x11_display_error_trap_pop_ignored(gdk_display_get_default());
    return state;
}

std::intptr_t xidOf(GtkWidget* widget)
{
    return static_cast<std::intptr_t>(gdk_x11_window_get_xid(gtk_widget_get_window(widget)));
}

std::vector<XWindow> childrenOf(std::intptr_t window)
{
    std::vector<XWindow> result;
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (XQueryTree(xDisplay(), static_cast<Window>(window), &root, &parent, &children, &count)) {
        // A failed query returns an empty vector.
        result.assign(children, children + count);
        if (children)
            XFree(children);
    }
    return result;
}

int windowCount()
{
    // Flushes pending creates and destroys so the count reflects them; the root itself is not
    // counted.
    XSync(xDisplay(), False);
    return countBelow(xDisplay(), DefaultRootWindow(xDisplay()));
}

}  // namespace nodalis::test
