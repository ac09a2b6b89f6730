/*
 * Draws its string centred in its bounds; a new string asks for a redraw.
 */
#include "Text.h"

#include "Panel.h"
#include "TextResources.h"

#include <pango/pangocairo.h>

namespace nodalis {

void Text::setText(const std::string& text)
{
    text_ = text;
    invalidate();
}

void Text::draw(cairo_t* cr) const
{
    PangoLayout* layout = gtk_widget_create_pango_layout(parent().container(), text_.c_str());
    pango_layout_set_font_description(layout, TextResources::sansSerif(8));
    int w = 0;
    int h = 0;
    pango_layout_get_pixel_size(layout, &w, &h);
    cairo_set_source_rgb(cr, 0, 0, 0);
    // Centring uses the text's pixel size: bounds 100 wide and text 40 wide start the text 30 in,
    // and text wider than the bounds starts left of them.
    cairo_move_to(cr, bounds().x + (bounds().width - w) / 2, bounds().y + (bounds().height - h) / 2);
    pango_cairo_show_layout(cr, layout);
    g_object_unref(layout);
}

}  // namespace nodalis
