#include "Application.h"

#include "NativeWindow.h"

#include <gdk/gdkx.h>

namespace nodalis {

Application& Application::instance() {
    // Never destroyed: the forms it owns live until the process ends.
    static Application* application = new Application;
    return *application;
}

Application::Application() : window_(gtk_window_new(GTK_WINDOW_POPUP)) {
    g_object_ref_sink(window_);
    gtk_window_set_default_size(GTK_WINDOW(window_), 1, 1);
}

void Application::initialize() {
    if (gtk_widget_get_realized(window_)) return;
    gtk_widget_realize(window_);
    NativeWindow::declareUnmappedClient(nativeWindow());
}

std::intptr_t Application::nativeWindow() const { return NativeWindow::of(window_); }

void Application::releaseNativeWindows() {
    releaseOwnedNativeWindows();
    GdkDisplay* display = gtk_widget_get_display(window_);
    gdk_x11_display_error_trap_push(display);
    gtk_widget_unrealize(window_);
    gdk_x11_display_error_trap_pop_ignored(display);
}

}  // namespace nodalis
