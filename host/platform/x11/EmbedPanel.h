#pragma once
// A panel whose native X window takes in a model's window (GTK's XEmbed
// socket, so the embedded window gets the keyboard). It draws a lowered
// outer and a raised inner bevel, one pixel each, around the embedded area.

#include <gtkmm/socket.h>

namespace platform {

class EmbedPanel : public Gtk::Socket {
public:
    EmbedPanel();

    // The panel's native window (realised on demand).
    unsigned long NativeHandle();
    // Moves the window to 2, 2 with the panel's size less 4 each way.
    void FitWindow(unsigned long window, bool repaint);
    // Makes the window top-level, then a child of the panel again, fitted;
    // a window that hid itself is only fitted.
    void Reattach(unsigned long window);
    void FocusNative();

    // After every allocation: true when the size changed.
    sigc::signal<void, bool>& signal_allocated() { return allocated_; }

protected:
    bool on_draw(const Cairo::RefPtr<Cairo::Context>& cr) override;
    bool on_plug_removed() override;
    void on_size_allocate(Gtk::Allocation& allocation) override;

private:
    sigc::signal<void, bool> allocated_;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace platform
