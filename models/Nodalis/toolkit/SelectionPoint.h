#pragma once
// A round grip the user drags inside its panel. Its position is its centre.
// While it is dragged, the track handler gets the new position and may
// change it before the grip moves there.

#include "Shape.h"

#include <functional>

namespace nodalis {

class SelectionPoint : public Shape {
public:
    using TrackHandler = std::function<void(SelectionPoint& sender, double& x, double& y)>;

    explicit SelectionPoint(Panel& parent) : Shape(parent) {}

    void setGripSize(double gripSize);
    void setScale(double scale);
    double gripRadius() const { return gripSize_ * scale_; }

    const TrackHandler& onTrack() const { return onTrack_; }
    void setOnTrack(TrackHandler handler) { onTrack_ = std::move(handler); }

    void draw(cairo_t* cr) const override;
    bool press(double x, double y) override;
    void move(double x, double y) override;

private:
    double gripSize_ = 3;
    double scale_ = 1;
    TrackHandler onTrack_;
};

}  // namespace nodalis
