#include "HostFocus.h"

#include "FailureReport.h"
#include "Form.h"

#include <gdk/gdkx.h>

namespace nodalis {

HostFocus::HostFocus(Form& form, std::intptr_t parent) : form_(form)
{
    GdkWindow* window = gdk_x11_window_lookup_for_display(gdk_display_get_default(), static_cast<Window>(parent));
    gpointer owner = nullptr;
    if (window)
        gdk_window_get_user_data(window, &owner);
    if (!owner || !GTK_IS_WIDGET(owner))
        return;
    host_ = GTK_WIDGET(owner);
    g_object_add_weak_pointer(G_OBJECT(host_), reinterpret_cast<gpointer*>(&host_));
    g_signal_connect(host_, "focus", G_CALLBACK(&HostFocus::entered), this);
    g_signal_connect(host_, "focus-in-event", G_CALLBACK(&HostFocus::focusChanged), this);
    g_signal_connect(host_, "focus-out-event", G_CALLBACK(&HostFocus::focusChanged), this);
    g_signal_connect(host_, "key-press-event", G_CALLBACK(&HostFocus::keyEvent), this);
    g_signal_connect(host_, "key-release-event", G_CALLBACK(&HostFocus::keyEvent), this);
}

HostFocus::~HostFocus()
{
    if (!host_)
        return;
    g_signal_handlers_disconnect_by_data(host_, this);
    g_object_remove_weak_pointer(G_OBJECT(host_), reinterpret_cast<gpointer*>(&host_));
    if (gtk_widget_has_focus(host_))
        sendFocusChange(false);
}

void HostFocus::leave(bool forward)
{
    gtk_window_set_focus(form_.window(), nullptr);
    if (!host_)
        return;
    GtkWidget* toplevel = gtk_widget_get_toplevel(host_);
    gtk_widget_child_focus(toplevel, forward ? GTK_DIR_TAB_FORWARD : GTK_DIR_TAB_BACKWARD);
}

// The host's focus chain reached its widget: the focus goes to the form's
// first or last control, and the widget takes the host's focus even when
// none of them can take it, so that the next Tab leads on.
gboolean HostFocus::entered(GtkWidget* widget, GtkDirectionType direction, gpointer self)
{
    if (gtk_widget_is_focus(widget))
        return FALSE;
    auto* focus = static_cast<HostFocus*>(self);
    const bool forward = direction != GTK_DIR_TAB_BACKWARD && direction != GTK_DIR_UP && direction != GTK_DIR_LEFT;
    guarded("focus entry", [&] {
        gtk_window_set_focus(focus->form_.window(), nullptr);
        focus->form_.moveFocus(forward, false);
    });
    gtk_widget_grab_focus(widget);
    return TRUE;
}

// The form shows its focus while the host's widget has it; given the focus
// with none of its controls focused, it focuses its first one.
gboolean HostFocus::focusChanged(GtkWidget*, GdkEventFocus* event, gpointer self)
{
    auto* focus = static_cast<HostFocus*>(self);
    guarded("host focus", [&] {
        if (event->in && !gtk_window_get_focus(focus->form_.window()))
            focus->form_.moveFocus(true, false);
        focus->sendFocusChange(event->in);
    });
    return FALSE;
}

// The key goes to the form as if its own window had got it.
gboolean HostFocus::keyEvent(GtkWidget*, GdkEventKey* event, gpointer self)
{
    GdkWindow* target = gtk_widget_get_window(GTK_WIDGET(static_cast<HostFocus*>(self)->form_.window()));
    if (!target)
        return FALSE;
    GdkEvent* copy = gdk_event_copy(reinterpret_cast<GdkEvent*>(event));
    g_object_unref(copy->key.window);
    copy->key.window = GDK_WINDOW(g_object_ref(target));
    gtk_main_do_event(copy);
    gdk_event_free(copy);
    return TRUE;
}

void HostFocus::sendFocusChange(bool in)
{
    GtkWidget* window = GTK_WIDGET(form_.window());
    GdkWindow* native = gtk_widget_get_window(window);
    if (!native)
        return;
    GdkEvent* event = gdk_event_new(GDK_FOCUS_CHANGE);
    event->focus_change.window = GDK_WINDOW(g_object_ref(native));
    event->focus_change.send_event = TRUE;
    event->focus_change.in = in;
    gdk_event_set_device(event, gdk_seat_get_keyboard(gdk_display_get_default_seat(gtk_widget_get_display(window))));
    gtk_widget_send_focus_change(window, event);
    gdk_event_free(event);
}

}  // namespace nodalis
