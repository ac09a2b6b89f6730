#pragma once
// The keyboard of an embedded form whose window lies in a widget of the
// host in this process. The host's focus chain passes through that widget:
// entering it focuses the form's first control (its last, going backward),
// and while it has the focus its keys go to the form. Tab past either end
// of the form's tab order moves the host's focus on from the widget. A
// parent window that belongs to no widget of this process is left alone.

#include <cstdint>

#include <gtk/gtk.h>

namespace nodalis {

class Form;

class HostFocus {
public:
    HostFocus(Form& form, std::intptr_t parent);
    HostFocus(const HostFocus&) = delete;
    HostFocus& operator=(const HostFocus&) = delete;
    ~HostFocus();

    // Whether the parent window belongs to a widget of this process.
    bool tied() const { return host_ != nullptr; }
    // Takes the focus from the form's controls and moves the host's focus
    // to the widget after the host's (before it, backward).
    void leave(bool forward);

private:
    static gboolean entered(GtkWidget* widget, GtkDirectionType direction, gpointer self);
    static gboolean focusChanged(GtkWidget* widget, GdkEventFocus* event, gpointer self);
    static gboolean keyEvent(GtkWidget* widget, GdkEventKey* event, gpointer self);
    void sendFocusChange(bool in);

    Form& form_;
    // Emptied by GTK when the host destroys the widget.
    GtkWidget* host_ = nullptr;
};

}  // namespace nodalis
