/*
 * Draws the logo frame's pictures and the program icon with Cairo, each on a fresh transparent
 * ARGB surface per call. Small helpers each draw one emblem (an atom, a lens with rays, a standing
 * wave, a pendulum) or lay out centred text as a path. The public functions place these at fixed
 * coordinates and build gradients from four shared colours. Helpers leave the context's source and
 * line width changed, so each caller sets what it needs before drawing.
 */
#include "LogoPictures.h"

#include <cairomm/context.h>
#include <pango/pangocairo.h>

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Colour {
    double r, g, b;
};
constexpr Colour kDeepBlue{0.09, 0.22, 0.47};
constexpr Colour kBlue{0.16, 0.44, 0.78};
constexpr Colour kOrange{0.96, 0.55, 0.13};
constexpr Colour kTeal{0.05, 0.60, 0.58};

// Alpha defaults to opaque.
void SetColour(const Cairo::RefPtr<Cairo::Context>& cr, Colour c, double alpha = 1.0)
{
    cr->set_source_rgba(c.r, c.g, c.b, alpha);
}

Cairo::RefPtr<Cairo::ImageSurface> NewPicture(int width, int height)
{
    return Cairo::ImageSurface::create(Cairo::FORMAT_ARGB32, width, height);
}

// A text laid out with the given font, scaled down to fit the width and
// centred on (cx, cy); the path is left on the context.
void TextPath(const Cairo::RefPtr<Cairo::Context>& cr, const char* text, const char* font, double cx, double cy,
              double maxWidth)
{
    // Pango measures in units of PANGO_SCALE, so the ink rectangle is converted to pixels below
    // before scaling.
    PangoLayout* layout = pango_cairo_create_layout(cr->cobj());
    PangoFontDescription* description = pango_font_description_from_string(font);
    pango_layout_set_font_description(layout, description);
    pango_layout_set_text(layout, text, -1);
    PangoRectangle ink{};
    pango_layout_get_extents(layout, &ink, nullptr);
    const double width = ink.width / double(PANGO_SCALE);
    const double height = ink.height / double(PANGO_SCALE);
    // Only shrinks: a text 130 pixels wide with maxWidth 108 is scaled by about 0.83, while a
    // narrower one keeps its size.
    const double scale = width > maxWidth ? maxWidth / width : 1.0;
    cr->save();
    cr->translate(cx, cy);
    cr->scale(scale, scale);
    // Puts the centre of the ink box, not the layout's origin, on (cx, cy), since ink.x and ink.y
    // offset the drawn glyphs from the origin.
    cr->translate(-width / 2 - ink.x / double(PANGO_SCALE), -height / 2 - ink.y / double(PANGO_SCALE));
    // The path survives restore; only the transform used to build it is undone.
    pango_cairo_layout_path(cr->cobj(), layout);
    cr->restore();
    pango_font_description_free(description);
    g_object_unref(layout);
}

void Ellipse(const Cairo::RefPtr<Cairo::Context>& cr, double cx, double cy, double rx, double ry, double angle)
{
    // A unit circle under a rotated, non-uniform scale. Restoring before any stroke keeps the line
    // width even instead of stretched with the ellipse.
    cr->save();
    cr->translate(cx, cy);
    cr->rotate(angle);
    cr->scale(rx, ry);
    cr->arc(0, 0, 1, 0, 2 * kPi);
    cr->restore();
}

void Atom(const Cairo::RefPtr<Cairo::Context>& cr, double cx, double cy, double r)
{
    cr->set_line_width(2.2);
    for (int i = 0; i < 3; ++i) {
        // Three orbits rotated by 0, 60 and 120 degrees; the middle one is teal.
        Ellipse(cr, cx, cy, r, r * 0.36, i * kPi / 3);
        SetColour(cr, i == 1 ? kTeal : kBlue, 0.9);
        cr->stroke();
    }
    // Nucleus: a gradient whose bright centre sits slightly up and to the left, filling a disc of
    // radius 0.17 r.
    auto glow = Cairo::RadialGradient::create(cx - r * 0.06, cy - r * 0.06, 1, cx, cy, r * 0.2);
    glow->add_color_stop_rgb(0, 1.0, 0.85, 0.55);
    glow->add_color_stop_rgb(1, kOrange.r, kOrange.g * 0.8, kOrange.b);
    cr->arc(cx, cy, r * 0.17, 0, 2 * kPi);
    cr->set_source(glow);
    cr->fill();
    // One electron on each orbit.
    const double places[3] = {0.3, 2.4, 4.4};
    for (int i = 0; i < 3; ++i) {
        const double a = i * kPi / 3;
        // The point at angle places[i] on the unrotated ellipse is then rotated by the orbit's
        // angle a. For i = 0, a = 0, so the electron sits at about (0.96 r, 0.11 r) from the
        // centre.
        const double ex = r * std::cos(places[i]);
        const double ey = r * 0.36 * std::sin(places[i]);
        cr->arc(cx + ex * std::cos(a) - ey * std::sin(a), cy + ex * std::sin(a) + ey * std::cos(a), 3.6, 0, 2 * kPi);
        SetColour(cr, kDeepBlue);
        cr->fill();
    }
}

void Lens(const Cairo::RefPtr<Cairo::Context>& cr, double cx, double cy, double halfHeight, double width)
{
    // Rays start 50 pixels to the left of the lens centre and meet 40 pixels to its right.
    const double left = cx - 50;
    const double focus = cx + 40;
    // Rays from the left, bent to the focus.
    cr->set_line_width(1.6);
    SetColour(cr, kOrange);
    for (double dy : {-0.7, 0.0, 0.7}) {
        const double y = cy + dy * halfHeight;
        cr->move_to(left, y);
        cr->line_to(cx, y);
        cr->line_to(focus, cy);
        // Each ray continues past the focus by 0.35 of the focal distance, mirrored. With
        // halfHeight 28, the ray at 0.7 enters at cy + 19.6 and ends at (focus + 14, cy - 6.86).
        cr->line_to(focus + (focus - cx) * 0.35, cy - (y - cy) * 0.35);
    }
    // All three rays are stroked as one path, before the lens fill is drawn over their middle.
    cr->stroke();
    // The lens: two arcs filled with a glassy gradient.
    cr->move_to(cx, cy - halfHeight);
    // Control points at plus and minus width give the convex outline; width is 9 in the body
    // picture.
    cr->curve_to(cx + width, cy - halfHeight * 0.5, cx + width, cy + halfHeight * 0.5, cx, cy + halfHeight);
    cr->curve_to(cx - width, cy + halfHeight * 0.5, cx - width, cy - halfHeight * 0.5, cx, cy - halfHeight);
    cr->close_path();
    auto glass = Cairo::LinearGradient::create(cx - width, cy, cx + width, cy);
    glass->add_color_stop_rgba(0, 0.70, 0.86, 0.98, 0.85);
    glass->add_color_stop_rgba(0.5, 0.93, 0.97, 1.0, 0.75);
    glass->add_color_stop_rgba(1, 0.62, 0.80, 0.96, 0.85);
    cr->set_source(glass);
    // fill_preserve keeps the outline for the blue stroke that follows.
    cr->fill_preserve();
    cr->set_line_width(1.4);
    SetColour(cr, kBlue);
    cr->stroke();
    // Optical axis and focus.
    cr->set_line_width(0.8);
    cr->set_dash(std::vector<double>{3, 2}, 0);
    SetColour(cr, kDeepBlue, 0.6);
    cr->move_to(left, cy);
    cr->line_to(cx + 55, cy);
    cr->stroke();
    // The dash is cleared so later strokes are solid.
    cr->unset_dash();
    cr->arc(focus, cy, 2.4, 0, 2 * kPi);
    SetColour(cr, kDeepBlue);
    cr->fill();
}

void StandingWave(const Cairo::RefPtr<Cairo::Context>& cr, double left, double right, double cy, double amplitude)
{
    const double length = right - left;
    cr->set_line_width(2.0);
    // Four snapshots of one wave: the extreme ones, with phase magnitude 1, are opaque and the
    // middle ones faint.
    for (double phase : {1.0, 0.55, -0.55, -1.0}) {
        for (int i = 0; i <= 80; ++i) {
            const double x = left + length * i / 80.0;
            // 1.5 wavelengths over 80 steps, so the sine is zero at i = 0, 26.7, 53.3 and 80: the
            // two ends and two inner nodes.
            const double y = cy - phase * amplitude * std::sin(2 * kPi * i / 80.0 * 1.5);
            if (i == 0)
                cr->move_to(x, y);
            else
                cr->line_to(x, y);
        }
        SetColour(cr, kTeal, std::fabs(phase) > 0.9 ? 1.0 : 0.45);
        cr->stroke();
    }
    // The string's supports and its nodes.
    SetColour(cr, kDeepBlue);
    cr->rectangle(left - 3, cy - 9, 3, 18);
    cr->rectangle(right, cy - 9, 3, 18);
    cr->fill();
    // Dots at one and two thirds of the length match those zeros. In the body picture, with left
    // 10 and right 106, they fall at x = 42 and 74.
    for (int node = 1; node < 3; ++node) {
        cr->arc(left + length * node / 3.0, cy, 2.6, 0, 2 * kPi);
        cr->fill();
    }
}

void Pendulum(const Cairo::RefPtr<Cairo::Context>& cr, double cx, double top, double length)
{
    SetColour(cr, kDeepBlue);
    cr->rectangle(cx - 26, top - 4, 52, 4);
    cr->fill();
    cr->set_line_width(1.0);
    const double swing = 0.42;
    // The swing's arc and a faint earlier position.
    cr->set_dash(std::vector<double>{2, 2}, 0);
    SetColour(cr, kBlue, 0.55);
    // Cairo's y axis points down, so angles around π/2 lie below the pivot and the arc spans the
    // swing beneath it.
    cr->arc(cx, top, length, kPi / 2 - swing, kPi / 2 + swing);
    cr->stroke();
    cr->unset_dash();
    const double faintX = cx - length * std::sin(swing);
    const double faintY = top + length * std::cos(swing);
    SetColour(cr, kBlue, 0.25);
    cr->move_to(cx, top);
    cr->line_to(faintX, faintY);
    cr->stroke();
    cr->arc(faintX, faintY, 6.5, 0, 2 * kPi);
    cr->fill();
    // The bob mirrors the faint position: length 58 and swing 0.42 put it about 23.7 right of and
    // 53 below the pivot.
    const double bobX = cx + length * std::sin(swing);
    const double bobY = top + length * std::cos(swing);
    cr->set_line_width(1.3);
    SetColour(cr, kDeepBlue);
    cr->move_to(cx, top);
    cr->line_to(bobX, bobY);
    cr->stroke();
    auto shine = Cairo::RadialGradient::create(bobX - 2.5, bobY - 2.5, 1, bobX, bobY, 8);
    shine->add_color_stop_rgb(0, 1.0, 0.86, 0.6);
    shine->add_color_stop_rgb(1, kOrange.r * 0.9, kOrange.g * 0.7, kOrange.b);
    cr->arc(bobX, bobY, 7.5, 0, 2 * kPi);
    cr->set_source(shine);
    cr->fill();
}

}  // namespace

Cairo::RefPtr<Cairo::ImageSurface> DrawProductLettering()
{
    const int width = 120;
    const int height = 103;
    auto picture = NewPicture(width, height);
    auto cr = Cairo::Context::create(picture);
    // An orbit sweeping behind the word, with a bright particle on it.
    cr->set_line_width(2.0);
    // Orbit around the middle of the 120 x 103 picture, tilted slightly. Its gradient is faint at
    // the left and brightest at 0.6 of the width.
    Ellipse(cr, 60, 50, 54, 19, -0.16);
    auto orbit = Cairo::LinearGradient::create(6, 0, 114, 0);
    orbit->add_color_stop_rgba(0, kOrange.r, kOrange.g, kOrange.b, 0.15);
    orbit->add_color_stop_rgba(0.6, kOrange.r, kOrange.g, kOrange.b, 0.9);
    orbit->add_color_stop_rgba(1, kOrange.r, kOrange.g, kOrange.b, 0.3);
    cr->set_source(orbit);
    cr->stroke();
    cr->arc(101, 37, 4, 0, 2 * kPi);
    SetColour(cr, kOrange);
    cr->fill();

    // The lettering is scaled to at most 108 wide and centred at (60, 52), then filled with a
    // vertical gradient and outlined in translucent white.
    TextPath(cr, "Опытариум", "DejaVu Sans Bold 15", 60, 52, 108);
    auto ink = Cairo::LinearGradient::create(0, 40, 0, 64);
    ink->add_color_stop_rgb(0, kBlue.r, kBlue.g, kBlue.b);
    ink->add_color_stop_rgb(1, kDeepBlue.r, kDeepBlue.g, kDeepBlue.b);
    cr->set_source(ink);
    cr->fill_preserve();
    cr->set_line_width(0.6);
    cr->set_source_rgba(1, 1, 1, 0.6);
    cr->stroke();

    // A thin rule under the lettering.
    auto rule = Cairo::LinearGradient::create(14, 0, 106, 0);
    rule->add_color_stop_rgba(0, kBlue.r, kBlue.g, kBlue.b, 0);
    rule->add_color_stop_rgba(0.5, kBlue.r, kBlue.g, kBlue.b, 0.8);
    rule->add_color_stop_rgba(1, kBlue.r, kBlue.g, kBlue.b, 0);
    // The 92-wide rule fades to transparent at both ends.
    cr->rectangle(14, 84, 92, 1.5);
    cr->set_source(rule);
    cr->fill();
    return picture;
}

Cairo::RefPtr<Cairo::ImageSurface> DrawBodyPicture()
{
    const int width = 116;
    const int height = 300;
    auto picture = NewPicture(width, height);
    auto cr = Cairo::Context::create(picture);
    cr->set_line_cap(Cairo::LINE_CAP_ROUND);
    cr->set_line_join(Cairo::LINE_JOIN_ROUND);
    // Four emblems are stacked down the 300-high picture, all centred at x = 58.
    Pendulum(cr, 58, 10, 58);
    Atom(cr, 58, 126, 44);
    Lens(cr, 58, 208, 28, 9);
    StandingWave(cr, 10, 106, 272, 13);
    return picture;
}

Cairo::RefPtr<Cairo::ImageSurface> DrawMakerLogo()
{
    const int width = 120;
    const int height = 84;
    auto picture = NewPicture(width, height);
    auto cr = Cairo::Context::create(picture);
    // The mark: a hexagon with a wave crossing it.
    const double cx = 60;
    const double cy = 28;
    const double r = 20;
    // Hexagon vertices every 60 degrees, starting from the rightmost point.
    cr->move_to(cx + r, cy);
    for (int i = 1; i < 6; ++i)
        cr->line_to(cx + r * std::cos(i * kPi / 3), cy + r * std::sin(i * kPi / 3));
    cr->close_path();
    auto fill = Cairo::LinearGradient::create(cx, cy - r, cx, cy + r);
    fill->add_color_stop_rgb(0, kBlue.r, kBlue.g, kBlue.b);
    fill->add_color_stop_rgb(1, kDeepBlue.r, kDeepBlue.g, kDeepBlue.b);
    cr->set_source(fill);
    cr->fill();
    cr->set_line_width(2.4);
    cr->set_line_cap(Cairo::LINE_CAP_ROUND);
    cr->set_source_rgb(1, 1, 1);
    for (int i = 0; i <= 40; ++i) {
        const double x = cx - 14 + 28 * i / 40.0;
        // One full sine period across 28 pixels, damped by exp(-1.6 |t - 0.5|) so its swings
        // shrink towards both ends. It ends at the orange dot at cx + 14.
        const double y = cy - 7 * std::sin(2 * kPi * i / 40.0) * std::exp(-1.6 * std::fabs(i / 40.0 - 0.5));
        if (i == 0)
            cr->move_to(x, y);
        else
            cr->line_to(x, y);
    }
    cr->stroke();
    cr->arc(cx + 14, cy, 2.6, 0, 2 * kPi);
    SetColour(cr, kOrange);
    cr->fill();

    // Text below the mark, centred at x = 60 and fitted to at most 104 wide.
    TextPath(cr, "Квантикон", "DejaVu Sans Bold 12", 60, 63, 104);
    SetColour(cr, kDeepBlue);
    cr->fill();
    return picture;
}

Cairo::RefPtr<Cairo::ImageSurface> DrawProgramIcon()
{
    const int size = 48;
    auto picture = NewPicture(size, size);
    auto cr = Cairo::Context::create(picture);
    // A white disc of radius 23 in the 48-pixel square, outlined, with an atom of radius 19 on
    // top.
    cr->arc(24, 24, 23, 0, 2 * kPi);
    cr->set_source_rgb(1, 1, 1);
    cr->fill_preserve();
    cr->set_line_width(1.5);
    SetColour(cr, kDeepBlue);
    cr->stroke();
    Atom(cr, 24, 24, 19);
    return picture;
}
