/*
 * Paints each tool bar picture with cairo on a fresh, fully transparent 24 x 24 ARGB surface and
 * copies it into a GdkPixbuf. fill adds the pictures to the image list in a fixed order. Each
 * painter draws in the surface's pixel coordinates, and coordinates ending in .5 put the thin
 * outlines on pixel centres so they stay sharp. fillAndOutline gives every shape a dark border,
 * and stepBack reuses stepForward mirrored.
 */
#include "ToolBarImages.h"

#include "toolkit/Color.h"

#include <cmath>
#include <functional>

#include <gdk/gdk.h>

namespace nodalis {

namespace {

using Painter = std::function<void(cairo_t*)>;

// The surface is destroyed once its pixels are copied, so only the returned pixbuf outlives the
// call.
GdkPixbuf* picture(const Painter& paint)
{
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, ToolBarImages::kSize, ToolBarImages::kSize);
    cairo_t* cr = cairo_create(surface);
    // Round joins are set once per picture and hold for every outline that painter strokes.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    paint(cr);
    cairo_destroy(cr);
    GdkPixbuf* pixbuf = gdk_pixbuf_get_from_surface(surface, 0, 0, ToolBarImages::kSize, ToolBarImages::kSize);
    cairo_surface_destroy(surface);
    return pixbuf;
}

void fillAndOutline(cairo_t* cr, unsigned fill, unsigned outline)
{
    setSourceColor(cr, fill);
    // fill_preserve keeps the path for the stroke that follows; a plain fill would clear it and
    // leave no outline.
    cairo_fill_preserve(cr);
    setSourceColor(cr, outline);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

// The apex lies at mid-height on the right edge, so the triangle points right.
void triangle(cairo_t* cr, double left, double right, double top, double bottom)
{
    cairo_move_to(cr, left, top);
    cairo_line_to(cr, right, (top + bottom) / 2);
    cairo_line_to(cr, left, bottom);
    cairo_close_path(cr);
}

void start(cairo_t* cr)
{
    triangle(cr, 6.5, 19.5, 4.5, 19.5);
    fillAndOutline(cr, 0x3CB043, 0x1E6B24);
}

void stop(cairo_t* cr)
{
    cairo_rectangle(cr, 5.5, 5.5, 13, 13);
    fillAndOutline(cr, 0xD9403A, 0x8A1F1B);
}

void pause(cairo_t* cr)
{
    cairo_rectangle(cr, 6.5, 5.5, 4, 13);
    cairo_rectangle(cr, 13.5, 5.5, 4, 13);
    fillAndOutline(cr, 0x3A7BD5, 0x1F4A85);
}

void stepForward(cairo_t* cr)
{
    triangle(cr, 4.5, 14.5, 5.5, 18.5);
    fillAndOutline(cr, 0x3A7BD5, 0x1F4A85);
    cairo_rectangle(cr, 16.5, 5.5, 3, 13);
    fillAndOutline(cr, 0x3A7BD5, 0x1F4A85);
}

void stepBack(cairo_t* cr)
{
    cairo_save(cr);
    // x maps to 24 - x: the bar at 16.5..19.5 lands at 4.5..7.5 and the triangle at 9.5..19.5.
    // save and restore keep the flip from leaking into later drawing.
    cairo_translate(cr, 24, 0);
    cairo_scale(cr, -1, 1);
    stepForward(cr);
    cairo_restore(cr);
}

void exportPicture(cairo_t* cr)
{
    cairo_rectangle(cr, 3.5, 5.5, 17, 13);
    fillAndOutline(cr, 0xFFFFFF, 0x505050);
    cairo_move_to(cr, 4.5, 17.5);
    cairo_line_to(cr, 9.5, 10.5);
    cairo_line_to(cr, 13, 15);
    cairo_line_to(cr, 15.5, 12.5);
    cairo_line_to(cr, 19.5, 17.5);
    cairo_close_path(cr);
    fillAndOutline(cr, 0x5DA85D, 0x2F6B2F);
    // The previous stroke cleared the path, so the arc starts with no current point and draws no
    // joining line.
    cairo_arc(cr, 16.5, 8.8, 1.6, 0, 2 * M_PI);
    setSourceColor(cr, 0xF2B01E);
    cairo_fill(cr);
}

void exportText(cairo_t* cr)
{
    cairo_move_to(cr, 5.5, 2.5);
    cairo_line_to(cr, 14.5, 2.5);
    cairo_line_to(cr, 18.5, 6.5);
    cairo_line_to(cr, 18.5, 21.5);
    cairo_line_to(cr, 5.5, 21.5);
    cairo_close_path(cr);
    fillAndOutline(cr, 0xFFFFFF, 0x505050);
    setSourceColor(cr, 0x3A7BD5);
    cairo_set_line_width(cr, 1.4);
    // This draws four text lines at y = 9, 12, 15 and 18, all stroked together below.
    for (double y = 9; y <= 18; y += 3) {
        cairo_move_to(cr, 8, y);
        cairo_line_to(cr, 16, y);
    }
    cairo_stroke(cr);
}

void properties(cairo_t* cr)
{
    cairo_set_line_width(cr, 1.6);
    const double knobs[] = {8, 15, 11};
    for (int i = 0; i < 3; ++i) {
        // The rails fall at y = 6.5, 12 and 17.5, and each knob is centred on its rail at its
        // knobs entry.
        const double y = 6.5 + 5.5 * i;
        setSourceColor(cr, 0x505050);
        cairo_move_to(cr, 4, y);
        cairo_line_to(cr, 20, y);
        cairo_stroke(cr);
        cairo_rectangle(cr, knobs[i] - 2, y - 3, 4, 6);
        fillAndOutline(cr, 0xF2B01E, 0x8A6410);
        // fillAndOutline leaves the width at 1.2, so it is reset here; without this the second and
        // third rails would be thinner.
        cairo_set_line_width(cr, 1.6);
    }
}

}  // namespace

void ToolBarImages::fill(ImageList& images)
{
    // Pictures are added in this list's order, which has to match the image indices the actions
    // use.
    for (const Painter& paint : {Painter(start), Painter(stop), Painter(pause), Painter(stepForward), Painter(stepBack),
                                 Painter(exportPicture), Painter(exportText), Painter(properties)})
        images.add(picture(paint));
}

}  // namespace nodalis
