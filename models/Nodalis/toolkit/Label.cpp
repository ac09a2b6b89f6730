/*
 * A one-line text label placed inside a windowless event box, which catches button presses so that
 * a click can move the focus to the control given to setFocusControl. Both a text change and
 * turning auto-size on run fitText, which widens the control to the natural width of its text.
 */
#include "Label.h"

#include "TextResources.h"

namespace nodalis {

Label::Label(Panel* parent, const std::string& text, TextAlign align)
    : Control(parent, gtk_event_box_new()), label_(gtk_label_new(text.c_str()))
{
    // Leading maps to 0, Center to 0.5 and Trailing to 1, as GTK's horizontal alignment fraction.
    const float xalign = align == TextAlign::Leading ? 0.0f : align == TextAlign::Center ? 0.5f : 1.0f;
    gtk_label_set_xalign(GTK_LABEL(label_), xalign);
    gtk_label_set_yalign(GTK_LABEL(label_), 0.5f);
    gtk_label_set_ellipsize(GTK_LABEL(label_), PANGO_ELLIPSIZE_END);
    PangoAttrList* attributes = TextResources::controlText();
    gtk_label_set_attributes(GTK_LABEL(label_), attributes);
    pango_attr_list_unref(attributes);
    gtk_event_box_set_visible_window(GTK_EVENT_BOX(widget()), FALSE);
    gtk_container_add(GTK_CONTAINER(widget()), label_);
    gtk_widget_show(label_);
    g_signal_connect(widget(), "button-press-event", G_CALLBACK(&Label::clicked), this);
}

void Label::setText(const std::string& text)
{
    gtk_label_set_text(GTK_LABEL(label_), text.c_str());
    fitText();
}

void Label::setAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    fitText();
}

void Label::fitText()
{
    if (!autoSize_)
        return;
    // The measurement is taken with ellipsizing switched off. Ellipsizing is then restored before
    // setWidth, so a later narrowing of the control still ends in an ellipsis.
    gtk_label_set_ellipsize(GTK_LABEL(label_), PANGO_ELLIPSIZE_NONE);
    int natural = 0;
    gtk_widget_get_preferred_width(label_, nullptr, &natural);
    gtk_label_set_ellipsize(GTK_LABEL(label_), PANGO_ELLIPSIZE_END);
    setWidth(natural);
}

gboolean Label::clicked(GtkWidget*, GdkEventButton*, gpointer self)
{
    auto* label = static_cast<Label*>(self);
    // With no focus target the handler returns FALSE and the press goes on to other handlers.
    // Returning TRUE stops it once focus has moved.
    if (!label->focusControl_)
        return FALSE;
    gtk_widget_grab_focus(label->focusControl_->widget());
    return TRUE;
}

}  // namespace nodalis
