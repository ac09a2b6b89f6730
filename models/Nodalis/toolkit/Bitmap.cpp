/*
 * Wraps a cairo ARGB32 image surface; a control is painted into it over the background of its top
 * level's style.
 */
#include "Bitmap.h"

namespace nodalis {

// A width or height of zero or less is raised to 1 pixel.
Bitmap::Bitmap(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width > 0 ? width : 1, height > 0 ? height : 1))
{
}

Bitmap::~Bitmap()
{
    cairo_surface_destroy(surface_);
}

int Bitmap::width() const
{
    return cairo_image_surface_get_width(surface_);
}

int Bitmap::height() const
{
    return cairo_image_surface_get_height(surface_);
}

void Bitmap::paint(const Control& control)
{
    cairo_t* cr = cairo_create(surface_);
    GtkStyleContext* style = gtk_widget_get_style_context(gtk_widget_get_toplevel(control.widget()));
    gtk_render_background(style, cr, 0, 0, width(), height());
    // The background covers the whole bitmap first, so areas the widget leaves unpainted are not
    // left transparent.
    gtk_widget_draw(control.widget(), cr);
    cairo_destroy(cr);
}

}  // namespace nodalis
