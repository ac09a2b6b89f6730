#pragma once
// A figure drawn by its panel (lines, texts, selection points): no window of
// its own, so figures can overlap freely.

#include "Component.h"
#include "Geometry.h"

#include <cairo.h>

namespace nodalis {

class Panel;

class Shape : public Component {
public:
    explicit Shape(Panel& parent) : parent_(parent) {}

    Panel& parent() const { return parent_; }
    const Rect& bounds() const { return bounds_; }
    void setBounds(const Rect& bounds);
    void setPosition(double x, double y) { setBounds({x, y, bounds_.width, bounds_.height}); }
    void setWidth(double width) { setBounds({bounds_.x, bounds_.y, width, bounds_.height}); }
    void setHeight(double height) { setBounds({bounds_.x, bounds_.y, bounds_.width, height}); }

    virtual void draw(cairo_t* cr) const = 0;
    // Pointer input in the panel's coordinates; a shape that takes the press
    // gets the following moves and the release.
    virtual bool press(double x, double y);
    virtual void move(double x, double y);
    virtual void release();

protected:
    void invalidate() const;

private:
    Panel& parent_;
    Rect bounds_;
};

}  // namespace nodalis
