/*
 * Keeps the colour, thickness and rotation of a line shape, and each setter calls invalidate so
 * the change repaints. draw strokes a round-capped line across the shape's bounds.
 */
#include "Line.h"

#include "Color.h"

#include <cmath>

namespace nodalis {

void Line::setColor(unsigned rgb)
{
    color_ = rgb;
    invalidate();
}

void Line::setThickness(double thickness)
{
    thickness_ = thickness;
    invalidate();
}

void Line::setRotationAngle(double degrees)
{
    rotationAngle_ = degrees;
    invalidate();
}

void Line::draw(cairo_t* cr) const
{
    cairo_translate(cr, bounds().x, bounds().y);
    // The angle is converted from degrees to radians, so 90 becomes π/2.
    cairo_rotate(cr, rotationAngle_ * M_PI / 180.0);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, bounds().width, bounds().height);
    setSourceColor(cr, color_);
    cairo_set_line_width(cr, thickness_);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

}  // namespace nodalis
