#pragma once
// The module state of a Qt model plug-in and what its exports do with it:
// one application object and one model window, both made by init() and
// deleted by done(), window first. No thread and no event loop of its own:
// the host's GLib main loop delivers every Qt event.

#include <cstdint>
#include <memory>

class HostTransientParent;
class QApplication;
class QWidget;
class QWindow;

class QtPluginModule {
public:
    // The state of this plug-in library.
    static QtPluginModule& instance();

    // Creates the application object and the model window (hidden, frameless,
    // stays-on-bottom, maximised). 0 when the model window exists afterwards;
    // 1 when Qt's platform cannot start.
    std::int32_t init();
    // The model window's X window id, created on demand; -1 without a window.
    std::intptr_t handle();
    // Shows the model window as a child of the given X window, fitted at
    // (2, 2) with the parent's size less 4; its dialogs and popups are kept
    // transient for the host's top-level window. Does nothing without a window.
    void run(std::intptr_t parentWindow);
    // Deletes the model window, then the application object.
    void done();

private:
    QtPluginModule() = default;

    // The application keeps a reference to its argument count.
    int argumentCount_ = 0;
    std::unique_ptr<QApplication> application_;
    // The host's window the model window is embedded in.
    std::unique_ptr<QWindow> hostWindow_;
    std::unique_ptr<QWidget> window_;
    // The model's other windows transient for the host's top level.
    std::unique_ptr<HostTransientParent> hostTransients_;
};
