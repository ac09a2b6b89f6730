#pragma once
// A straight line across its bounds, from the top left to the bottom right
// corner, turned by a rotation angle (degrees, clockwise) about its top left
// corner.

#include "Shape.h"

namespace nodalis {

class Line : public Shape {
public:
    explicit Line(Panel& parent) : Shape(parent) {}

    void setColor(unsigned rgb);
    void setThickness(double thickness);
    void setRotationAngle(double degrees);

    void draw(cairo_t* cr) const override;

private:
    unsigned color_ = 0x000000;
    double thickness_ = 1;
    double rotationAngle_ = 0;
};

}  // namespace nodalis
