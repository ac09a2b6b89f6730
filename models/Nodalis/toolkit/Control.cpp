/*
 * Places a GTK widget in its parent panel's GtkLayout and holds its own reference to it until
 * destruction. setBounds carries every move and resize. It clamps sizes, skips calls that change
 * nothing, and moves and sizes the widget. On a size change it then calls resized(), the resize
 * handler and, for an aligned control, the parent's realign.
 */
#include "Control.h"

#include "Panel.h"

#include <algorithm>
#include <cmath>

namespace nodalis {

Control::Control(Panel* parent, GtkWidget* widget) : widget_(widget), parent_(parent)
{
    // Sinking the floating reference makes the control an owner, so the widget outlives its
    // container until the unref in the destructor.
    g_object_ref_sink(widget_);
    if (parent_) {
        gtk_layout_put(GTK_LAYOUT(parent_->container()), widget_, 0, 0);
        gtk_widget_set_size_request(widget_, 0, 0);
    }
    gtk_widget_show(widget_);
}

Control::~Control()
{
    // Destroying the widget can still emit its signals (a spin box formats
    // its value once more); the handlers a control connected to its own
    // widget carry it as their data and must not see it half destroyed.
    g_signal_handlers_disconnect_by_data(widget_, this);
    // The widget leaves its layout here, while the control's own reference keeps the object until
    // the unref below.
    gtk_widget_destroy(widget_);
    g_object_unref(widget_);
}

void Control::setBounds(const Rect& requested)
{
    Rect bounds = requested;
    // A negative width or height becomes 0 before it is compared with the stored bounds.
    bounds.width = std::max(0.0, bounds.width);
    bounds.height = std::max(0.0, bounds.height);
    const bool moved = bounds.x != bounds_.x || bounds.y != bounds_.y;
    const bool sized = bounds.width != bounds_.width || bounds.height != bounds_.height;
    if (!moved && !sized)
        return;
    bounds_ = bounds;
    if (parent_) {
        gtk_layout_move(GTK_LAYOUT(parent_->container()), widget_, static_cast<int>(std::lround(bounds.x)),
                        static_cast<int>(std::lround(bounds.y)));
        gtk_widget_set_size_request(widget_, static_cast<int>(std::lround(bounds.width)),
                                    static_cast<int>(std::lround(bounds.height)));
    }
    // A pure move calls neither resized nor the handler, and does not realign the parent.
    if (!sized)
        return;
    resized();
    if (onResize_)
        onResize_();
    // Only an aligned control's size change makes its parent realign.
    if (parent_ && align_ != Align::None)
        parent_->realign();
}

void Control::setPosition(double x, double y)
{
    setBounds({x, y, bounds_.width, bounds_.height});
}

void Control::setWidth(double width)
{
    setBounds({bounds_.x, bounds_.y, width, bounds_.height});
}

void Control::setHeight(double height)
{
    setBounds({bounds_.x, bounds_.y, bounds_.width, height});
}

void Control::setAlign(Align align)
{
    align_ = align;
    if (parent_)
        parent_->realign();
}

bool Control::enabled() const
{
    return gtk_widget_get_sensitive(widget_);
}

void Control::setEnabled(bool enabled)
{
    gtk_widget_set_sensitive(widget_, enabled);
}

bool Control::screenOrigin(int& x, int& y) const
{
    GdkWindow* window = gtk_widget_get_window(gtk_widget_get_toplevel(widget_));
    if (!window)
        return false;
    gdk_window_get_origin(window, &x, &y);
    // Adds the offset of each control up the parent chain, the root panel's included, to the
    // window origin. For example, a control at (10, 5) in a panel at (20, 30), in a root at (0,
    // 0), in a window at (100, 200), gives (130, 235).
    for (const Control* control = this; control; control = control->parent_) {
        x += static_cast<int>(std::lround(control->x()));
        y += static_cast<int>(std::lround(control->y()));
    }
    return true;
}

}  // namespace nodalis
