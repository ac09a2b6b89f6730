/*
 * Hosts a model's X window inside a GTK socket and keeps it sized to the panel. FitWindow places
 * the child inside a 2-pixel border, Reattach pulls a shown child out to the root and back in
 * before fitting, and on_size_allocate reports each allocation so that callers can refit. on_draw
 * paints the border the child leaves uncovered.
 */
#include "EmbedPanel.h"

#include "XErrorTrap.h"

#include <X11/Xlib.h>
#include <gdk/gdkx.h>

namespace platform {
namespace {

constexpr int kBorder = 2;

Display* XDisplayOf(Gtk::Widget& widget)
{
    return gdk_x11_display_get_xdisplay(widget.get_display()->gobj());
}

}  // namespace

EmbedPanel::EmbedPanel()
{
    set_can_focus(true);
}

unsigned long EmbedPanel::NativeHandle()
{
    // The X window exists only once the widget is realised, so realising first lets this be called
    // before the panel is shown.
    realize();
    return gdk_x11_window_get_xid(get_window()->gobj());
}

void EmbedPanel::FitWindow(unsigned long window, bool repaint)
{
    Display* x = XDisplayOf(*this);
    XErrorTrap trap(get_display()->gobj());
    const int width = get_allocated_width() - 2 * kBorder;
    const int height = get_allocated_height() - 2 * kBorder;
    // For a 100 by 50 allocation the child is 96 by 46 at 2, 2; sizes below 1, as for a 3 by 3
    // allocation, are raised to 1, since X rejects a zero size.
    XMoveResizeWindow(x, window, kBorder, kBorder, unsigned(width > 1 ? width : 1), unsigned(height > 1 ? height : 1));
    if (repaint)
        XClearArea(x, window, 0, 0, 0, 0, True);
    trap.Finish();
}

void EmbedPanel::Reattach(unsigned long window)
{
    Display* x = XDisplayOf(*this);
    const Window panel = NativeHandle();
    XErrorTrap trap(get_display()->gobj());
    // A window that hid itself stays hidden: taken in again, the panel's
    // socket would map it.
    XWindowAttributes attributes{};
    const bool shown = XGetWindowAttributes(x, window, &attributes) && attributes.map_state != IsUnmapped;
    if (shown) {
        // Unmapped while it is top-level, so no window manager takes it.
        XUnmapWindow(x, window);
        // Reparented to the root and then back to the panel, the window is taken into the panel
        // again at the border's offset.
        XReparentWindow(x, window, DefaultRootWindow(x), 0, 0);
        XReparentWindow(x, window, panel, kBorder, kBorder);
    }
    trap.Finish();
    FitWindow(window, false);
    // Mapped only after fitting, and under its own trap, so the window appears at its new size.
    if (shown) {
        XErrorTrap mapTrap(get_display()->gobj());
        XMapWindow(x, window);
        mapTrap.Finish();
    }
}

void EmbedPanel::FocusNative()
{
    grab_focus();
}

bool EmbedPanel::on_draw(const Cairo::RefPtr<Cairo::Context>& cr)
{
    const double w = get_allocated_width();
    const double h = get_allocated_height();
    const auto edge = [&](double inset, double topLeft, double bottomRight) {
        cr->set_line_width(1);
        cr->set_source_rgb(topLeft, topLeft, topLeft);
        // Half-pixel offsets put each one-pixel line on pixel centres; the top and left edges take
        // topLeft, the bottom and right bottomRight.
        cr->move_to(inset + 0.5, h - inset - 1);
        cr->line_to(inset + 0.5, inset + 0.5);
        cr->line_to(w - inset - 1, inset + 0.5);
        cr->stroke();
        cr->set_source_rgb(bottomRight, bottomRight, bottomRight);
        cr->move_to(w - inset - 0.5, inset);
        cr->line_to(w - inset - 0.5, h - inset - 0.5);
        cr->line_to(inset, h - inset - 0.5);
        cr->stroke();
    };
    cr->set_source_rgb(0.94, 0.94, 0.94);
    cr->paint();
    edge(0, 0.63, 1.0);  // outer bevel, lowered
    edge(1, 1.0, 0.63);  // inner bevel, raised
    return true;
}

bool EmbedPanel::on_plug_removed()
{
    // The panel stays for the next model.
    return true;
}

void EmbedPanel::on_size_allocate(Gtk::Allocation& allocation)
{
    Gtk::Socket::on_size_allocate(allocation);
    const bool changed = allocation.get_width() != width_ || allocation.get_height() != height_;
    width_ = allocation.get_width();
    height_ = allocation.get_height();
    // The first allocation counts as a change, as the stored size starts at 0 by 0.
    allocated_.emit(changed);
}

}  // namespace platform
