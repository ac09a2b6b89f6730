/*
 * Packs 0xRRGGBB into a cairo source colour; for example, 0xFF8000 gives red 1, green 128/255 and
 * blue 0.
 */
#pragma once
// Colours as 0xRRGGBB.

#include <cairo.h>

namespace nodalis {

inline void setSourceColor(cairo_t* cr, unsigned rgb, double alpha = 1.0)
{
    cairo_set_source_rgba(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha);
}

}  // namespace nodalis
