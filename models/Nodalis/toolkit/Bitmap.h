#pragma once
// A picture in memory that a control and everything in it is painted into.

#include "Control.h"

#include <cairo.h>

namespace nodalis {

class Bitmap {
public:
    Bitmap(int width, int height);
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;
    ~Bitmap();

    int width() const;
    int height() const;
    cairo_surface_t* surface() const { return surface_; }
    // Paints the control with its children at the bitmap's top left corner.
    void paint(const Control& control);

private:
    cairo_surface_t* surface_;
};

}  // namespace nodalis
