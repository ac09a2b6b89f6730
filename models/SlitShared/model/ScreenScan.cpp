/*
 * Samples the screen from -halfWidth at a fixed step, computes the intensity at each position
 * across the cores, and then in one pass converts the keys to mm, fills the colour band and
 * records the largest band value and the largest intensity.
 */
#include "ScreenScan.h"

#include "CoreSplit.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double e = 2.718281828459045;

}  // namespace

void ScreenScan::run(double halfWidth, int points, const Intensity& intensity, Band& band)
{
    points = std::clamp(points, 1, largestPointCount);
    keys_.clear();
    values_.clear();
    // A half-width of 5000 µm at 500 points gives a step of 20 µm.
    step_ = 2.0 * halfWidth / points;
    bandMax_ = 0.0;
    largestIntensity_ = 0.0;

    // Accumulated positions may stay just below W once more than the count
    // says; the band holds that one extra value and never more.
    double x = -halfWidth;
    // The bound j <= points + 1 caps the keys at 2001, so band slots stay within 1 to 2001 of its
    // 2018.
    for (int j = 1; x < halfWidth && j <= points + 1; ++j, x += step_)
        keys_.push_back(x);
    values_.resize(keys_.size());
    const double step = step_;
    // values_ is sized before the split, so each thread only writes its own indices and nothing is
    // reallocated.
    splitAcrossCores(keys_.size(), [this, &intensity, step](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i)
            values_[i] = intensity(keys_[i], step);
    });
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        const double value = values_[i];
        double& slot = band[i + 1];
        // A zero intensity gives ln(e) − 1 = 0.
        slot = std::log(value * 1e9 + e) - 1.0;
        // Converted to mm only after the intensities have used the µm positions.
        keys_[i] *= 0.001;
        bandMax_ = std::max(bandMax_, slot);
        largestIntensity_ = std::max(largestIntensity_, value);
    }
    if (std::fabs(largestIntensity_) < 1e-15)
        bandMax_ = 1.0;
    band[0] = bandMax_;
}
