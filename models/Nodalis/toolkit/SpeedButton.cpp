/*
 * Binds a flat GTK toggle button to an Action. The picture, tooltip and accessible name are taken
 * from the action once. The sensitive and pressed state are read again by refresh on each action
 * change, on setPressed and setStaysPressed, and after each click. A click runs the action with
 * the tooltip hidden.
 */
#include "SpeedButton.h"

#include "FailureReport.h"

namespace nodalis {

namespace {

// Every '&' is dropped, so "&Save" gives "Save" and "&&" leaves nothing.
std::string withoutAccelerator(const std::string& text)
{
    std::string plain;
    for (char c : text)
        if (c != '&')
            plain += c;
    return plain;
}

}  // namespace

SpeedButton::SpeedButton(Panel* parent, Action& action, const ImageList& images)
    : Control(parent, gtk_toggle_button_new()), action_(action)
{
    gtk_button_set_relief(GTK_BUTTON(widget()), GTK_RELIEF_NONE);
    gtk_widget_set_focus_on_click(widget(), FALSE);
    if (GdkPixbuf* picture = images.picture(action.imageIndex())) {
        GtkWidget* image = gtk_image_new_from_pixbuf(picture);
        gtk_button_set_image(GTK_BUTTON(widget()), image);
        gtk_button_set_always_show_image(GTK_BUTTON(widget()), TRUE);
    }
    gtk_widget_set_tooltip_text(widget(), action.hint().c_str());
    atk_object_set_name(gtk_widget_get_accessible(widget()), withoutAccelerator(action.text()).c_str());
    g_signal_connect(widget(), "clicked", G_CALLBACK(&SpeedButton::clicked), this);
    action.addChangeListener([this] { refresh(); });
    refresh();
}

void SpeedButton::setStaysPressed(bool staysPressed)
{
    staysPressed_ = staysPressed;
    refresh();
}

void SpeedButton::setPressed(bool pressed)
{
    pressed_ = pressed;
    refresh();
}

void SpeedButton::refresh()
{
    gtk_widget_set_sensitive(widget(), action_.enabled());
    // Blocking the click handler lets refresh set the toggle state without running the action
    // again.
    g_signal_handlers_block_by_func(widget(), reinterpret_cast<gpointer>(&SpeedButton::clicked), this);
    // The button looks pressed only when it both stays pressed and is pressed, which also undoes
    // the toggle GTK made on the click.
    gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(widget()), staysPressed_ && pressed_);
    g_signal_handlers_unblock_by_func(widget(), reinterpret_cast<gpointer>(&SpeedButton::clicked), this);
}

// The hint goes while the action runs: a dialog it opens nests the main
// loop, and GTK would keep the hint on the screen above it.
void SpeedButton::clicked(GtkButton*, gpointer self)
{
    auto* button = static_cast<SpeedButton*>(self);
    GtkWidget* widget = button->widget();
    gtk_widget_set_has_tooltip(widget, FALSE);
    gtk_tooltip_trigger_tooltip_query(gtk_widget_get_display(widget));
    guarded("button", [button] { button->action_.execute(); });
    gtk_widget_set_has_tooltip(widget, TRUE);
    button->refresh();
}

}  // namespace nodalis
