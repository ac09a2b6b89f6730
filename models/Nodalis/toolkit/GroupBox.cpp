#include "GroupBox.h"

#include "TextResources.h"

namespace nodalis {

namespace {

// A frame with the caption under a layout of the same size that holds the
// controls.
GtkWidget* framedOverlay(const std::string& caption, GtkWidget* layout)
{
    GtkWidget* overlay = gtk_overlay_new();
    GtkWidget* frame = gtk_frame_new(caption.c_str());
    gtk_container_add(GTK_CONTAINER(overlay), frame);
    gtk_overlay_add_overlay(GTK_OVERLAY(overlay), layout);
    PangoAttrList* attributes = TextResources::controlText();
    gtk_label_set_attributes(GTK_LABEL(gtk_frame_get_label_widget(GTK_FRAME(frame))), attributes);
    pango_attr_list_unref(attributes);
    gtk_widget_show(frame);
    return overlay;
}

}  // namespace

GroupBox::GroupBox(Panel* parent, const std::string& caption)
    : Panel(parent, [&caption] {
          GtkWidget* layout = gtk_layout_new(nullptr, nullptr);
          return Widgets{framedOverlay(caption, layout), layout};
      }())
{
}

}  // namespace nodalis
