/*
 * Draws each button glyph's picture strip with Cairo, one kGlyphSize square per state in the order
 * up, disabled, pressed, hot. DrawGlyphStates clips and translates to each square and calls
 * DrawState. DrawState works out the state's tint, draws the shape with a vertical gradient and an
 * outline, and then draws the symbol on top.
 */
#include "ButtonGlyphs.h"

#include <cairomm/context.h>

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Tint {
    double r, g, b;
};

// The glyph's shape, filled, in a square of kGlyphSize.
void Shape(const Cairo::RefPtr<Cairo::Context>& cr, GlyphKind kind)
{
    const double s = kGlyphSize;
    switch (kind) {
        case GlyphKind::Start:
        case GlyphKind::Back:
            // The 1.5 inset leaves room for the outline and for the one-pixel shift of the pressed
            // state.
            cr->arc(s / 2, s / 2, s / 2 - 1.5, 0, 2 * kPi);
            break;
        case GlyphKind::Exit:
            cr->rectangle(4, 2, s - 8, s - 4);
            break;
    }
}

void Symbol(const Cairo::RefPtr<Cairo::Context>& cr, GlyphKind kind)
{
    const double s = kGlyphSize;
    switch (kind) {
        case GlyphKind::Start:
            cr->move_to(s * 0.40, s * 0.28);
            cr->line_to(s * 0.74, s * 0.5);
            cr->line_to(s * 0.40, s * 0.72);
            cr->close_path();
            cr->fill();
            break;
        case GlyphKind::Back:
            cr->set_line_width(2.6);
            cr->move_to(s * 0.70, s * 0.5);
            cr->line_to(s * 0.32, s * 0.5);
            cr->stroke();
            cr->move_to(s * 0.22, s * 0.5);
            cr->line_to(s * 0.46, s * 0.30);
            cr->line_to(s * 0.46, s * 0.70);
            cr->close_path();
            cr->fill();
            break;
        case GlyphKind::Exit:
            // An open door with an arrow leaving through it.
            cr->move_to(8, 4);
            cr->line_to(15, 6.5);
            cr->line_to(15, s - 4.5);
            cr->line_to(8, s - 2);
            cr->close_path();
            cr->fill();
            cr->set_line_width(2.4);
            cr->move_to(12, s / 2);
            cr->line_to(s - 1.5, s / 2);
            cr->stroke();
            // The arrow's tip lies half a pixel past the square, where the state's clip cuts it.
            cr->move_to(s + 0.5, s / 2);
            cr->line_to(s - 5.5, s / 2 - 4.5);
            cr->line_to(s - 5.5, s / 2 + 4.5);
            cr->close_path();
            cr->fill();
            break;
    }
}

Tint BaseTint(GlyphKind kind)
{
    switch (kind) {
        case GlyphKind::Start:
            return {0.18, 0.62, 0.24};
        case GlyphKind::Back:
            return {0.16, 0.44, 0.78};
        case GlyphKind::Exit:
            return {0.78, 0.20, 0.16};
    }
    // Reached only for a value outside the three kinds.
    return {0, 0, 0};
}

void DrawState(const Cairo::RefPtr<Cairo::Context>& cr, GlyphKind kind, int state)
{
    Tint tint = BaseTint(kind);
    if (state == 1) {
        // Disabled: the tint's luminance, pressed into 0.35 to 0.95; for Start (0.18, 0.62, 0.24)
        // it is 0.446, giving grey 0.618.
        const double grey = 0.3 * tint.r + 0.59 * tint.g + 0.11 * tint.b;
        tint = {grey * 0.6 + 0.35, grey * 0.6 + 0.35, grey * 0.6 + 0.35};
    } else if (state == 3) {
        // Hot: each channel moves 22% of the way to white, so Exit's red 0.78 becomes 0.828.
        tint = {tint.r + (1 - tint.r) * 0.22, tint.g + (1 - tint.g) * 0.22, tint.b + (1 - tint.b) * 0.22};
    }
    // Pressed keeps the tint and shifts the whole drawing one pixel right and down.
    const double shift = state == 2 ? 1.0 : 0.0;
    cr->save();
    cr->translate(shift, shift);
    Shape(cr, kind);
    // The top stop is 35% of the way toward white; the bottom stop is 80% of the tint.
    auto body = Cairo::LinearGradient::create(0, 0, 0, kGlyphSize);
    body->add_color_stop_rgb(0, tint.r + (1 - tint.r) * 0.35, tint.g + (1 - tint.g) * 0.35,
                             tint.b + (1 - tint.b) * 0.35);
    body->add_color_stop_rgb(1, tint.r * 0.8, tint.g * 0.8, tint.b * 0.8);
    if (kind == GlyphKind::Exit) {
        // The door frame is drawn as an outline.
        cr->set_line_width(2);
        cr->set_source(body);
        // stroke consumes the rectangle, so the door symbol starts a fresh path, drawn in a darker
        // tint.
        cr->stroke();
        cr->set_source_rgb(tint.r * 0.85, tint.g * 0.85, tint.b * 0.85);
    } else {
        cr->set_source(body);
        // fill_preserve keeps the circle's path for the dark outline that follows; the symbol is
        // then white.
        cr->fill_preserve();
        cr->set_line_width(1);
        cr->set_source_rgb(tint.r * 0.6, tint.g * 0.6, tint.b * 0.6);
        cr->stroke();
        cr->set_source_rgb(1, 1, 1);
    }
    Symbol(cr, kind);
    cr->restore();
}

}  // namespace

Cairo::RefPtr<Cairo::ImageSurface> DrawGlyphStates(GlyphKind kind)
{
    auto strip = Cairo::ImageSurface::create(Cairo::FORMAT_ARGB32, 4 * kGlyphSize, kGlyphSize);
    auto cr = Cairo::Context::create(strip);
    cr->set_line_cap(Cairo::LINE_CAP_ROUND);
    cr->set_line_join(Cairo::LINE_JOIN_ROUND);
    for (int state = 0; state < 4; ++state) {
        // save and restore keep each square's translation and clip from reaching the next one.
        cr->save();
        cr->translate(state * kGlyphSize, 0);
        cr->rectangle(0, 0, kGlyphSize, kGlyphSize);
        cr->clip();
        DrawState(cr, kind, state);
        cr->restore();
    }
    return strip;
}
