/*
 * Holds an axis's range, increment, label pattern and line height, calling one change handler
 * after every setter, even one that changes nothing. It maps values to pixels and back within a
 * plot rectangle.
 */
#include "ChartAxis.h"

#include <algorithm>
#include <cmath>

namespace nodalis {

void ChartAxis::setMinMax(double minimum, double maximum)
{
    minimum_ = minimum;
    maximum_ = maximum;
    changed();
}

void ChartAxis::setIncrement(double increment)
{
    increment_ = increment;
    changed();
}

// Enough decimals to write every multiple of the increment exactly, but no
// more than one beyond its first significant digit (a zoom gives any step).
std::string ChartAxis::labelPattern() const
{
    if (!labelPattern_.empty())
        return labelPattern_;
    int decimals = 0;
    if (increment_ > 0 && std::isfinite(increment_)) {
        // leading counts the zeros after the decimal point before the first significant digit. For
        // example, increment 0.4 gives leading 1 and stops at 1 decimal. Increment 0.125 gives
        // leading 1, and neither 0.125 nor 1.25 is whole, so the loop ends with 2 decimals.
        // Increment 2.5 gives leading 0 and 1 decimal.
        const int leading = std::max(0, static_cast<int>(std::ceil(-std::log10(increment_) - 1e-9)));
        for (decimals = 0; decimals <= leading; ++decimals) {
            const double scaled = increment_ * std::pow(10.0, decimals);
            if (std::fabs(scaled - std::round(scaled)) <= 1e-6 * scaled)
                break;
        }
    }
    return decimals == 0 ? "#,##0" : "#,##0." + std::string(static_cast<std::size_t>(decimals), '0');
}

void ChartAxis::setLabelPattern(std::string pattern)
{
    labelPattern_ = std::move(pattern);
    changed();
}

void ChartAxis::setPositionPercent(double percent)
{
    positionPercent_ = percent;
    changed();
}

double ChartAxis::pixelOf(double value, const Rect& plot) const
{
    const double span = maximum_ - minimum_;
    // A zero span puts every value at share 0, the plot's left or bottom edge.
    const double share = span != 0 ? (value - minimum_) / span : 0;
    // Vertical values grow upward from the plot's bottom, since pixel y grows downward.
    return orientation_ == Orientation::Horizontal ? plot.x + share * plot.width : plot.bottom() - share * plot.height;
}

double ChartAxis::valueAt(double pixel, const Rect& plot) const
{
    const double length = orientation_ == Orientation::Horizontal ? plot.width : plot.height;
    // A plot extent of zero or less returns the minimum instead of dividing by it.
    if (length <= 0)
        return minimum_;
    const double share =
        orientation_ == Orientation::Horizontal ? (pixel - plot.x) / length : (plot.bottom() - pixel) / length;
    return minimum_ + share * (maximum_ - minimum_);
}

std::vector<double> ChartAxis::labelValues() const
{
    std::vector<double> values;
    const double span = maximum_ - minimum_;
    // The negated comparisons also reject NaN. More than 1000 steps yields no labels at all.
    if (!(increment_ > 0) || !(span >= 0) || span / increment_ > 1000)
        return values;
    const double tolerance = increment_ * 1e-9;
    // k starts at the first multiple at or above the minimum, less a tolerance. For example, range
    // 0 to 4 with increment 0.4 gives 11 values. The tolerance keeps an endpoint that k times the
    // increment misses by a rounding error.
    for (double k = std::ceil((minimum_ - tolerance) / increment_);; k += 1) {
        const double value = k * increment_;
        if (value > maximum_ + tolerance)
            break;
        // A value within the tolerance of zero is stored as 0.0, so no tiny residue or negative
        // zero reaches a label.
        values.push_back(std::fabs(value) < tolerance ? 0.0 : value);
    }
    return values;
}

void ChartAxis::changed()
{
    if (onChange_)
        onChange_();
}

}  // namespace nodalis
