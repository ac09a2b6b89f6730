#include "SelectionPoint.h"

#include "Color.h"

#include <cmath>

namespace nodalis {

void SelectionPoint::setGripSize(double gripSize)
{
    gripSize_ = gripSize;
    invalidate();
}

void SelectionPoint::setScale(double scale)
{
    scale_ = scale;
    invalidate();
}

void SelectionPoint::draw(cairo_t* cr) const
{
    cairo_arc(cr, bounds().x, bounds().y, gripRadius(), 0, 2 * M_PI);
    setSourceColor(cr, 0xFFFFFF);
    cairo_fill_preserve(cr);
    setSourceColor(cr, 0x1E90FF);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

bool SelectionPoint::press(double x, double y)
{
    return std::hypot(x - bounds().x, y - bounds().y) <= gripRadius() + 2;
}

// The grip is moved before the handler runs, so that the handler sees it at
// the pointer, and again to where the handler put the position.
void SelectionPoint::move(double x, double y)
{
    setPosition(x, y);
    if (!onTrack_)
        return;
    onTrack_(*this, x, y);
    setPosition(x, y);
}

}  // namespace nodalis
