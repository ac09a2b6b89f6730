// The screen scan: its positions, the band's values and slots, the zoom's bounds.
#include "ScreenScan.h"
#include "ZoomRange.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The band is filled with this first, so slots the scan leaves alone can be told from the ones it
// writes.
constexpr double sentinel = -12345.0;

ScreenScan::Band filledBand()
{
    ScreenScan::Band band;
    band.fill(sentinel);
    return band;
}

// The slots written by the scan: 0 and then a run from 1.
int writtenSlots(const ScreenScan::Band& band)
{
    int count = 0;
    for (double value : band)
        count += value != sentinel;
    return count;
}

}  // namespace

TEST(ScreenScan, PositionsRunFromMinusWInStepsAndStayBelowW)
{
    // From 50 to 2000 points at half width 100000 µm: for 500 points the step is 400 µm and the
    // keys run -100, -99.6, … mm.
    for (int points : {50, 333, 500, 1999, 2000}) {
        ScreenScan scan;
        ScreenScan::Band band = filledBand();
        scan.run(
            100000.0, points, [](double, double) { return 1e-9; }, band);
        const auto& keys = scan.keys();
        ASSERT_GE(keys.size(), static_cast<std::size_t>(points)) << points;
        ASSERT_LE(keys.size(), static_cast<std::size_t>(points) + 1) << points;
        EXPECT_DOUBLE_EQ(keys.front(), -100.0);  // mm
        EXPECT_LT(keys.back(), 100.0);
        EXPECT_NEAR(keys[1] - keys[0], 200.0 / points, 1e-9);
        EXPECT_DOUBLE_EQ(scan.step(), 200000.0 / points);
        // One slot for each key plus slot 0, the normaliser.
        EXPECT_EQ(writtenSlots(band), static_cast<int>(keys.size()) + 1) << points;
    }
}

TEST(ScreenScan, BandHoldsLogarithmicValuesAndTheirLargestAsNormaliser)
{
    ScreenScan scan;
    ScreenScan::Band band = filledBand();
    // Intensity 0 at the centre, (e^2 - e) * 1e-9 at the left edge.
    const double edge = (std::exp(2.0) - std::exp(1.0)) * 1e-9;
    scan.run(
        1000.0, 4, [edge](double x, double) { return x < -999.0 ? edge : 0.0; }, band);
    ASSERT_EQ(scan.keys().size(), 4u);
    EXPECT_NEAR(band[1], 1.0, 1e-12);  // ln(e^2) - 1
    EXPECT_NEAR(band[3], 0.0, 1e-15);  // ln(e) - 1
    EXPECT_NEAR(band[0], 1.0, 1e-12);
    EXPECT_DOUBLE_EQ(scan.largestIntensity(), edge);
}

TEST(ScreenScan, DarkScreenGivesZerosAndNormaliserOne)
{
    ScreenScan scan;
    ScreenScan::Band band = filledBand();
    scan.run(
        100000.0, 500, [](double, double) { return 0.0; }, band);
    // paintBand divides the band by slot 0, so a 1 here keeps a dark screen from dividing by zero.
    EXPECT_EQ(band[0], 1.0);
    for (std::size_t j = 1; j <= scan.keys().size(); ++j)
        ASSERT_NEAR(band[j], 0.0, 1e-15) << j;
    EXPECT_EQ(scan.largestIntensity(), 0.0);
}

TEST(ZoomRange, StepsByTenPercentAndStopsAtItsBounds)
{
    ZoomRange zoom;
    EXPECT_EQ(zoom.halfWidth(), 100000.0);
    // Any positive delta narrows: 100000 / 1.1 ≈ 90909.09.
    zoom.step(120);
    EXPECT_NEAR(zoom.halfWidth(), 100000.0 / 1.1, 1e-9);
    // Two widening steps: 90909.09 × 1.1 × 1.1 = 110000.
    zoom.step(-120);
    zoom.step(0);  // no delta widens as a turn towards the user does
    EXPECT_NEAR(zoom.halfWidth(), 110000.0, 1e-6);

    // Far more steps than the 48 or so that take 110000 up to 1e7, so only the clamp can hold the
    // result at the bound.
    for (int i = 0; i < 10000; ++i)
        zoom.step(-1);
    EXPECT_EQ(zoom.halfWidth(), 1e7);
    // One step in from the upper bound divides by 1.1 again, so the clamp does not lock the value
    // at the bound.
    zoom.step(1);
    EXPECT_NEAR(zoom.halfWidth(), 1e7 / 1.1, 1e-3);
    for (int i = 0; i < 10000; ++i)
        zoom.step(1);
    EXPECT_EQ(zoom.halfWidth(), 1.0);
    // From the lower bound, one widening step gives 1 × 1.1.
    zoom.step(-1);
    EXPECT_NEAR(zoom.halfWidth(), 1.1, 1e-12);
}

TEST(ScreenScan, ScansAtTheZoomBoundsStayWithinTheBand)
{
    // Both zoom bounds, with the fewest and the most points. There may be one key more than
    // points, and up to points + 2 slots written, and every one must stay finite.
    for (double halfWidth : {ZoomRange::smallestHalfWidth, ZoomRange::largestHalfWidth})
        for (int points : {50, 2000}) {
            ScreenScan scan;
            ScreenScan::Band band = filledBand();
            scan.run(
                halfWidth, points, [](double x, double) { return 1e-9 / (1.0 + x * x); }, band);
            EXPECT_LE(scan.keys().size(), static_cast<std::size_t>(points) + 1);
            EXPECT_LE(writtenSlots(band), points + 2);
            for (std::size_t j = 0; j <= scan.keys().size(); ++j)
                ASSERT_TRUE(std::isfinite(band[j])) << halfWidth << " " << j;
        }
}
