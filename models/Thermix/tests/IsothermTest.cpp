// Isotherms through a picked point over the visible volume range.
#include "Isotherm.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>

namespace {

struct RangeCase {
    float lower, upper;
    std::size_t points;
    double first, last;
};

TEST(Isotherm, SamplesTheRangeFromOnePointOneTimesItsLowerEndAtVolumesAboveZero)
{
    const RangeCase cases[] = {
        {0.0f, 10.0f, 99, 0.1, 9.9},        // v = 0 adds no point
        {2.0f, 10.0f, 98, 2.2, 9.96},       // step 0.08
        {-4.95f, 5.05f, 50, 0.055, 4.955},  // grid from -5.445: only its part above zero
        {-12.0f, -2.0f, 0, 0, 0},           // wholly at negative volume
        {-0.5f, 9.5f, 95, 0.05, 9.45},      // the grid point next to zero is kept
    };
    const float volume = 4.0f, pressure = 200000.0f;
    const double constant = static_cast<float>(volume * pressure / 8.3) * 8.314;
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "range " << c.lower << " to " << c.upper);
        const auto points = isothermThrough(volume, pressure, c.lower, c.upper);
        ASSERT_EQ(points.size(), c.points);
        if (points.empty())
            continue;
        EXPECT_NEAR(points.front().volume, c.first, 1e-4);
        EXPECT_NEAR(points.back().volume, c.last, 1e-4);
        for (const IsothermPoint& p : points) {
            EXPECT_GT(p.volume, 0.0);
            EXPECT_LT(p.volume, c.upper);
            EXPECT_NEAR(p.pressure * p.volume, constant, constant * 1e-6);
        }
    }
}

TEST(Isotherm, LiesAboveThePickedPointByTheRatioOfTheGasConstants)
{
    // Picked on a grid volume of the range [0, 10]: 5.0 ml.
    const auto points = isothermThrough(5.0f, 300000.0f, 0.0f, 10.0f);
    ASSERT_EQ(points.size(), 99u);
    const IsothermPoint& at = points[49];
    ASSERT_NEAR(at.volume, 5.0, 1e-5);
    EXPECT_NEAR(at.pressure / 300000.0, 8.314 / 8.3, 2e-6);
}

TEST(Isotherm, NothingForAPointAtZeroOrNegativePressureOrVolume)
{
    for (auto [v, p] : {std::pair{0.0f, 1e5f}, {-1.0f, 1e5f}, {3.0f, 0.0f}, {3.0f, -2e4f}})
        EXPECT_TRUE(isothermThrough(v, p, 0.0f, 10.0f).empty()) << v << ", " << p;
}

TEST(Isotherm, EndsOnAnAxisDraggedFarBelowZero)
{
    // A step of 0.1 is below the precision of a float near -3.3e6.
    auto result = std::async(std::launch::async, [] { return isothermThrough(5.0f, 1e5f, -3e6f, -3e6f + 10.0f); });
    ASSERT_EQ(result.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    EXPECT_TRUE(result.get().empty());
}

}  // namespace
