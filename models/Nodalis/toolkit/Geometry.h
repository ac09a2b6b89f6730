#pragma once
// Rectangles, paddings and alignments of controls, in pixels.

namespace nodalis {

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool contains(double px, double py) const { return px >= x && px < right() && py >= y && py < bottom(); }
};

struct Padding {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

// How a control is laid out in its parent panel. The most-top and
// most-bottom controls take the whole width before any other.
enum class Align { None, MostTop, MostBottom, Top, Bottom, Left, Right, Client };

}  // namespace nodalis
