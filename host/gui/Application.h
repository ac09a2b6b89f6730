#pragma once
// The application object: GTK, the application window and the main form,
// which it destroys last, after the main routine has returned.

#include "TfmModeling.h"
#include "platform/x11/ApplicationWindow.h"
#include "platform/system/SessionEnd.h"

#include <gtkmm/main.h>

#include <functional>
#include <memory>

class tApplication {
public:
    tApplication(int& argc, char**& argv);
    // Destroys the main form (releasing the plug-ins), then the application window.
    ~tApplication();
    tApplication(const tApplication&) = delete;
    tApplication& operator=(const tApplication&) = delete;

    platform::ApplicationWindow& Window() { return *window_; }
    // Exceptions escaping event handlers are shown in a box; the loop goes on.
    void Initialize();
    void CreateMainForm();
    // Runs the message loop until the main form is closed.
    void Run();
    // What the main routine does after the loop (the stop line, the log and
    // the lock), for a session that ends inside a nested loop.
    void SetSessionEndHandler(std::function<void()> handler) { sessionEnded_ = std::move(handler); }

private:
    static void ShowHandlerError();
    void QueryEndSession();
    void EndSession(bool ending);
    [[noreturn]] void EndSessionNow();

    // First of all: the end of the session is handled from the program's
    // start; it reaches the main form once that exists.
    platform::SessionEnd sessionEnd_;
    Gtk::Main main_;
    std::unique_ptr<platform::ApplicationWindow> window_;
    std::unique_ptr<TfmModeling> mainForm_;
    std::function<void()> sessionEnded_;
    // The main form has closed or the session's end runs: the program ends.
    bool ending_ = false;
};
