#pragma once
// The program's application window: a top-level X window that is never
// mapped. It carries the product name as its caption and the program's own
// class name, so that a second instance can find it and ask it to restore
// the running program.

#include <functional>
#include <string>

typedef struct _GdkDisplay GdkDisplay;

namespace platform {

class ApplicationWindow {
public:
    // Called on the running instance when another one asks it to restore.
    using RestoreHandler = std::function<void()>;

    explicit ApplicationWindow(GdkDisplay* display);
    ~ApplicationWindow();
    ApplicationWindow(const ApplicationWindow&) = delete;
    ApplicationWindow& operator=(const ApplicationWindow&) = delete;

    unsigned long Handle() const { return window_; }
    // Both return false with the X server's error text on failure.
    bool SetCaption(const std::string& caption, std::string& errorText);
    bool ReadClassName(std::string& className, std::string& errorText) const;

    void SetRestoreHandler(RestoreHandler handler) { restore_ = std::move(handler); }
    // Asks the application window of another instance to restore its program.
    static void RequestRestore(GdkDisplay* display, unsigned long window);

private:
    static int FilterEvent(void* xevent, void* event, void* self);

    GdkDisplay* display_;
    unsigned long window_ = 0;
    RestoreHandler restore_;
};

}  // namespace platform
