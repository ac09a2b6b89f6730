#include "ScreenScan.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double e = 2.718281828459045;

} // namespace

void ScreenScan::run(double halfWidth, int points, const Intensity &intensity, Band &band)
{
    points = std::clamp(points, 1, largestPointCount);
    keys_.clear();
    values_.clear();
    step_ = 2.0 * halfWidth / points;
    bandMax_ = 0.0;
    largestIntensity_ = 0.0;

    // Accumulated positions may stay just below W once more than the count
    // says; the band holds that one extra value and never more.
    double x = -halfWidth;
    for (int j = 1; x < halfWidth && j <= points + 1; ++j, x += step_) {
        const double value = intensity(x, step_);
        band[static_cast<std::size_t>(j)] = std::log(value * 1e9 + e) - 1.0;
        keys_.push_back(x * 0.001);
        values_.push_back(value);
        bandMax_ = std::max(bandMax_, band[static_cast<std::size_t>(j)]);
        largestIntensity_ = std::max(largestIntensity_, value);
    }
    if (std::fabs(largestIntensity_) < 1e-15)
        bandMax_ = 1.0;
    band[0] = bandMax_;
}
