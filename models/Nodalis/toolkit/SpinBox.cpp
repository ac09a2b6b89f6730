#include "SpinBox.h"

#include "FailureReport.h"
#include "NumberFormat.h"
#include "TextResources.h"

namespace nodalis {

namespace {

// Narrow arrows, so that the field fits the small boxes of the forms.
void makeCompact(GtkWidget* widget)
{
    GtkCssProvider* css = gtk_css_provider_new();
    gtk_css_provider_load_from_data(css,
                                    "spinbutton button { min-width: 14px; padding: 0 2px; }"
                                    "spinbutton entry, spinbutton { min-height: 18px; }"
                                    "spinbutton entry { padding-left: 4px; padding-right: 2px; }",
                                    -1, nullptr);
    gtk_style_context_add_provider(gtk_widget_get_style_context(widget), GTK_STYLE_PROVIDER(css),
                                   GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    g_object_unref(css);
}

}  // namespace

SpinBox::SpinBox(Panel* parent, const Settings& settings)
    : Control(parent, gtk_spin_button_new_with_range(settings.min, settings.max, settings.increment)),
      decimals_(settings.decimals),
      repeatClick_(settings.repeatClick)
{
    gtk_spin_button_set_digits(spin(), static_cast<guint>(settings.decimals));
    gtk_spin_button_set_numeric(spin(), FALSE);
    gtk_entry_set_width_chars(GTK_ENTRY(spin()), 1);
    makeCompact(widget());
    PangoAttrList* attributes = TextResources::controlText();
    gtk_entry_set_attributes(GTK_ENTRY(spin()), attributes);
    pango_attr_list_unref(attributes);
    g_signal_connect(spin(), "output", G_CALLBACK(&SpinBox::output), this);
    g_signal_connect(spin(), "input", G_CALLBACK(&SpinBox::input), this);
    g_signal_connect(spin(), "button-press-event", G_CALLBACK(&SpinBox::pressed), this);
    gtk_spin_button_set_value(spin(), settings.value);
    output(spin(), this);
}

double SpinBox::value() const
{
    gtk_spin_button_update(spin());
    return gtk_spin_button_get_value(spin());
}

gboolean SpinBox::output(GtkSpinButton* spin, gpointer self)
{
    guarded("spin box", [&] {
        const auto* box = static_cast<SpinBox*>(self);
        const std::string text = NumberFormat::user().fixed(gtk_spin_button_get_value(spin), box->decimals_);
        if (text != gtk_entry_get_text(GTK_ENTRY(spin)))
            gtk_entry_set_text(GTK_ENTRY(spin), text.c_str());
    });
    return TRUE;
}

// Text that is no number keeps the value (GTK would take an input error for
// 0); a number beyond the range is clamped to it by GTK.
gint SpinBox::input(GtkSpinButton* spin, gdouble* value, gpointer)
{
    *value = gtk_spin_button_get_value(spin);
    guarded("spin box", [&] {
        if (const auto parsed = NumberFormat::user().parse(gtk_entry_get_text(GTK_ENTRY(spin))))
            *value = *parsed;
    });
    return TRUE;
}

// Without repeat, a press on an arrow steps once and is not passed on, so
// that holding it does not start GTK's auto-repeat. The arrows lie right of
// the text area, "-" before "+".
gboolean SpinBox::pressed(GtkWidget* widget, GdkEventButton* event, gpointer self)
{
    auto* box = static_cast<SpinBox*>(self);
    if (box->repeatClick_ || event->type != GDK_BUTTON_PRESS || event->button != GDK_BUTTON_PRIMARY)
        return FALSE;
    GtkAllocation allocation;
    gtk_widget_get_allocation(widget, &allocation);
    int windowX = 0;
    int windowY = 0;
    gdk_window_get_position(event->window, &windowX, &windowY);
    const double x = windowX + event->x - allocation.x;
    GdkRectangle text;
    gtk_entry_get_text_area(GTK_ENTRY(widget), &text);
    const double arrowsStart = text.x + text.width;
    if (x < arrowsStart || !gtk_widget_is_sensitive(widget))
        return FALSE;
    const bool up = x >= (arrowsStart + allocation.width) / 2;
    gtk_widget_grab_focus(widget);
    guarded("spin box",
            [&] { gtk_spin_button_spin(box->spin(), up ? GTK_SPIN_STEP_FORWARD : GTK_SPIN_STEP_BACKWARD, 0); });
    return TRUE;
}

}  // namespace nodalis
