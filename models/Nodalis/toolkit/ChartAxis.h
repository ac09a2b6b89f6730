#pragma once
// A fixed chart axis: range, label increment, label pattern, and for a
// horizontal axis the height (in percent of the plot, from the bottom) at
// which its line is drawn; its ticks and labels stay below the plot, where
// no curve runs.

#include "Geometry.h"

#include <functional>
#include <string>
#include <vector>

namespace nodalis {

class ChartAxis {
public:
    enum class Orientation { Horizontal, Vertical };

    explicit ChartAxis(Orientation orientation) : orientation_(orientation) {}

    double minimum() const { return minimum_; }
    double maximum() const { return maximum_; }
    void setMinMax(double minimum, double maximum);
    double increment() const { return increment_; }
    void setIncrement(double increment);
    // The pattern labels are written with; without one set, fixed decimals
    // as many as the increment needs.
    std::string labelPattern() const;
    void setLabelPattern(std::string pattern);
    double positionPercent() const { return positionPercent_; }
    void setPositionPercent(double percent);

    // Pixel of a value and value of a pixel, within the plot rectangle.
    double pixelOf(double value, const Rect& plot) const;
    double valueAt(double pixel, const Rect& plot) const;
    // The multiples of the increment within the range (at most 1000).
    std::vector<double> labelValues() const;

    void setOnChange(std::function<void()> handler) { onChange_ = std::move(handler); }

private:
    void changed();

    Orientation orientation_;
    double minimum_ = 0;
    double maximum_ = 1;
    double increment_ = 0.1;
    std::string labelPattern_;
    double positionPercent_ = 0;
    std::function<void()> onChange_;
};

}  // namespace nodalis
