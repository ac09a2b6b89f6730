#pragma once
// A line series drawn in index order (never sorted). With a capacity it
// keeps only the newest samples, in a ring, so that dropping the oldest
// costs nothing.

#include "Component.h"

#include <cstddef>
#include <vector>

namespace nodalis {

class LineChart;

class FastLineSeries : public Component {
public:
    explicit FastLineSeries(std::size_t capacity = 0) : capacity_(capacity) {}

    unsigned color() const { return color_; }
    void setColor(unsigned rgb);
    double penWidth() const { return penWidth_; }
    void setPenWidth(double width);
    bool active() const { return active_; }
    void setActive(bool active);

    // Changes between these do not redraw the chart; the last end does.
    void beginUpdate() { ++updateDepth_; }
    void endUpdate();

    std::size_t count() const { return xs_.size(); }
    double x(std::size_t index) const { return xs_[slot(index)]; }
    double y(std::size_t index) const { return ys_[slot(index)]; }
    void setX(std::size_t index, double value);
    // Appends; at capacity the oldest sample goes.
    void add(double x, double y);
    // Appends `count` samples at once, as many adds would.
    void addSamples(const double* xs, const double* ys, std::size_t count);
    void clear();
    // Takes over the samples of another series.
    void assignValues(const FastLineSeries& other);
    double maxX() const;

    // The chart it is drawn in, set by the chart.
    LineChart* chart() const { return chart_; }
    void attachTo(LineChart* chart) { chart_ = chart; }
    // Horizontal pixel of a value and value of a horizontal pixel, through
    // the chart's bottom axis (0 without a chart).
    double calcXPos(double value) const;
    double xScreenToValue(double pixel) const;

private:
    std::size_t slot(std::size_t index) const
    {
        const std::size_t position = head_ + index;
        return position >= xs_.size() ? position - xs_.size() : position;
    }
    void changed();

    std::size_t capacity_;
    std::vector<double> xs_;
    std::vector<double> ys_;
    std::size_t head_ = 0;
    unsigned color_ = 0x000000;
    double penWidth_ = 1;
    bool active_ = true;
    int updateDepth_ = 0;
    LineChart* chart_ = nullptr;
};

}  // namespace nodalis
