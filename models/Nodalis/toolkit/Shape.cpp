/*
 * Stores a figure's bounds and asks the parent panel to invalidate on each change; pointer input
 * is ignored by default.
 */
#include "Shape.h"

#include "Panel.h"

namespace nodalis {

void Shape::setBounds(const Rect& bounds)
{
    bounds_ = bounds;
    invalidate();
}

bool Shape::press(double, double)
{
    return false;
}

void Shape::move(double, double) {}

void Shape::release() {}

void Shape::invalidate() const
{
    parent_.invalidate();
}

}  // namespace nodalis
