/*
 * Drives the default GLib main context by hand inside a test and runs outside programs without
 * blocking it. spawn starts a program found on PATH and leaves it unreaped, so runPumping and
 * startInBackground each reap it through a child watch. That watch is dispatched by the same
 * hand-run loop, so a child's end is only noticed while pump, pumpUntil or settle is running. pump
 * and pumpUntil drain every ready event, then sleep 2 ms before the next round, until their
 * deadline passes.
 */
#include "MainLoop.h"

#include <chrono>
#include <stdexcept>

#include <X11/Xlib.h>
#include <gdk/gdkx.h>
#include <glib.h>

namespace nodalis::test {

namespace {

GPid spawn(const std::vector<std::string>& argv)
{
    std::vector<char*> args;
    for (const auto& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    // g_spawn_async expects a null-terminated argv, so the terminator is appended after the
    // borrowed string pointers.
    args.push_back(nullptr);
    GPid pid = 0;
    GError* error = nullptr;
    // G_SPAWN_DO_NOT_REAP_CHILD keeps the pid alive for g_child_watch_add; without it the exit
    // status could never reach the watch.
    if (!g_spawn_async(nullptr, args.data(), nullptr,
                       static_cast<GSpawnFlags>(G_SPAWN_SEARCH_PATH | G_SPAWN_DO_NOT_REAP_CHILD), nullptr, nullptr,
                       &pid, &error)) {
        // The message is copied out before g_error_free releases the GError that owns it.
        std::string message = error->message;
        g_error_free(error);
        throw std::runtime_error(message);
    }
    return pid;
}

}  // namespace

void pump(int milliseconds)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (std::chrono::steady_clock::now() < end) {
        // FALSE makes each iteration non-blocking, so this drains everything ready and stops at
        // once when nothing is.
        while (g_main_context_iteration(nullptr, FALSE)) {
        }
        g_usleep(2000);
    }
}

bool pumpUntil(const std::function<bool()>& done, int timeoutMs)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < end) {
        while (g_main_context_iteration(nullptr, FALSE)) {
        }
        if (done())
            return true;
        g_usleep(2000);
    }
    // One last check after the deadline, so a condition that became true during the final sleep
    // still counts as success.
    return done();
}

void settle()
{
    // XSync makes the server handle all requests and send back its events, so the drain below
    // dispatches them.
    XSync(GDK_DISPLAY_XDISPLAY(gdk_display_get_default()), False);
    while (g_main_context_iteration(nullptr, FALSE)) {
    }
}

int runPumping(const std::vector<std::string>& argv)
{
    const GPid pid = spawn(argv);
    // -1 marks "not yet ended"; the watch overwrites it with the raw wait status, e.g. 0 for a
    // clean exit.
    int status = -1;
    bool finished = false;
    const guint watch = g_child_watch_add(
        pid,
        +[](GPid child, gint waitStatus, gpointer data) {
            *static_cast<int*>(data) = waitStatus;
            g_spawn_close_pid(child);
        },
        &status);
    finished = pumpUntil([&] { return status != -1; }, 30000);
    // status lives on this stack frame, so the watch must not outlive the call when the 30 s
    // timeout expires.
    if (!finished)
        g_source_remove(watch);
    return finished ? status : -1;
}

void startInBackground(const std::vector<std::string>& argv, std::function<void()> ended)
{
    // The callback is heap-allocated because this returns at once; the watch callback owns it and
    // deletes it after the single call.
    g_child_watch_add(
        spawn(argv),
        +[](GPid child, gint, gpointer data) {
            auto* callback = static_cast<std::function<void()>*>(data);
            // An empty std::function, the default argument, is allowed and is simply skipped.
            if (*callback)
                (*callback)();
            delete callback;
            g_spawn_close_pid(child);
        },
        new std::function<void()>(std::move(ended)));
}

}  // namespace nodalis::test
