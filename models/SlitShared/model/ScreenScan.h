#pragma once
// One recalculation of the screen: the positions from -W in steps of
// 2W / points while below W, the intensity plotted at each and the values of
// the colour band, ln(I * 1e9 + e) - 1.

#include <array>
#include <functional>
#include <vector>

class ScreenScan {
public:
    // Slot 0: the band's normaliser; slots 1, 2, ...: the value of each position.
    static constexpr int bandSlots = 2018;
    using Band = std::array<double, bandSlots>;
    // The largest count of positions a scan takes.
    static constexpr int largestPointCount = 2000;

    // The intensity plotted at position x (µm) for positions the given step
    // apart; called from several threads at once.
    using Intensity = std::function<double(double x, double step)>;

    // Scans [-halfWidth, halfWidth) at the point count (within 1 to
    // largestPointCount), writing the band's slots 0 to at most points + 1.
    void run(double halfWidth, int points, const Intensity& intensity, Band& band);

    // Positions in mm and the intensities there.
    const std::vector<double>& keys() const { return keys_; }
    const std::vector<double>& values() const { return values_; }
    double step() const { return step_; }
    double largestIntensity() const { return largestIntensity_; }
    // The largest band value, or 1 when the screen is dark.
    double bandMax() const { return bandMax_; }

private:
    std::vector<double> keys_;
    std::vector<double> values_;
    double step_ = 0.0;
    double largestIntensity_ = 0.0;
    double bandMax_ = 1.0;
};
