/*
 * Tests the profile builder by stepping it to the end for a coil of radius 0.5, length 0.5 and
 * density 5. It checks the count and spacing of the points, the field values and their mirror
 * symmetry about the centre, how the plot range widens and then holds, and which points count as
 * near the winding. completeProfile drives most of the tests.
 */
#include "CoilWinding.h"
#include "FieldProfiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Current factor 0.2 (the default 400 mA) times the field factor.
const double defaultScale = 0.2 * double(CoilWinding::fieldFactor);

CoilWinding coil(float radius, float length, float density)
{
    CoilWinding w;
    w.setRadius(radius);
    w.setLength(length);
    w.setDensity(density);
    return w;
}

struct ProfileRun {
    int steps = 0;
    std::vector<ProfilePoint> points;
};

// Steps until the profiles are complete, checks that only the first step reports a restart, and
// gathers every point. The cap of 1000 steps ends a profile that never completes, so the test
// fails rather than hangs.
ProfileRun completeProfile(FieldProfiles& profiles, const CoilWinding& w, double scale, float rPlot, float zPlot)
{
    ProfileRun run;
    while (!profiles.isComplete()) {
        FieldProfiles::Step step = profiles.step(w, scale, rPlot, zPlot);
        EXPECT_EQ(step.restarted, run.steps == 0);
        run.points.insert(run.points.end(), step.points.begin(), step.points.end());
        ++run.steps;
        if (run.steps > 1000)
            break;
    }
    return run;
}

}  // namespace

TEST(FieldProfiles, BuildsThreePointsPerStepFromMinus220To21875Millimetres)
{
    const CoilWinding w = coil(0.5f, 0.5f, 5.0f);
    FieldProfiles profiles;
    const ProfileRun run = completeProfile(profiles, w, defaultScale, 0.0f, 0.0f);
    // 352 points are 351 intervals of 0.0125, from -2.2 to 2.1875. Since 352 is not a multiple of
    // three, some step yields fewer than three points.
    EXPECT_EQ(run.steps, 118);
    ASSERT_EQ(run.points.size(), 352u);
    EXPECT_FLOAT_EQ(run.points.front().position, -2.2f);
    // Accumulated in single precision, the positions drift a little upward:
    // the centre lies just above zero, so that it reads 0.00, never -0.00.
    EXPECT_NEAR(run.points.back().position, 2.1875f, 1e-5);
    // Index 176 is -2.2 + 176 * 0.0125, which is the centre.
    EXPECT_GT(run.points[176].position, 0.0f);
    EXPECT_LT(run.points[176].position, 5e-6f);

    // Complete: further steps add nothing; stale: it starts again at the beginning.
    EXPECT_TRUE(profiles.step(w, defaultScale, 0.0f, 0.0f).points.empty());
    profiles.setStale();
    const FieldProfiles::Step again = profiles.step(w, defaultScale, 0.0f, 0.0f);
    EXPECT_TRUE(again.restarted);
    ASSERT_EQ(again.points.size(), 3u);
    EXPECT_FLOAT_EQ(again.points[0].position, -2.2f);
}

TEST(FieldProfiles, DefaultCoilProfilesAndTheirSymmetry)
{
    const CoilWinding w = coil(0.5f, 0.5f, 5.0f);
    FieldProfiles profiles;
    const std::vector<ProfilePoint> points = completeProfile(profiles, w, defaultScale, 0.0f, 0.0f).points;
    // Offsets from the centre are in 0.0125 steps: +40 is 0.5, +36 is 0.45 and +56 is 0.7.
    const ProfilePoint& centre = points[176];
    const ProfilePoint& at50 = points[176 + 40];
    const ProfilePoint& atMinus50 = points[176 - 40];
    const ProfilePoint& at70 = points[176 + 56];
    ASSERT_NEAR(at50.position, 0.5f, 1e-5);

    // Along the axis.
    EXPECT_NEAR(centre.horizontal.z, 1.12, 0.005);
    EXPECT_NEAR(at50.horizontal.z, 0.48, 0.005);
    EXPECT_NEAR(atMinus50.horizontal.z, 0.48, 0.005);
    // Across the coil's middle: rising toward the winding, reversed outside it.
    EXPECT_NEAR(centre.vertical.z, 1.12, 0.005);
    EXPECT_GT(points[176 + 36].vertical.z, 1.5);
    EXPECT_LT(at70.vertical.z, 0.0);

    for (std::size_t j = 1; j < 176; ++j) {
        const ProfilePoint& p = points[j];
        // Index j sits at -2.2 + 0.0125 j and index 352 - j at 2.2 - 0.0125 j. Index 0 is left out
        // because 2.2 lies beyond the last point.
        const ProfilePoint& mirror = points[352 - j];
        ASSERT_NEAR(p.position, -mirror.position, 1e-5);  // the accumulation drifts by up to 8e-6
        // On the axis the radial component is near zero.
        EXPECT_LT(std::fabs(p.horizontal.x), 0.01) << p.position;
        EXPECT_NEAR(p.horizontal.z, mirror.horizontal.z, 2e-3 * std::fabs(p.horizontal.z) + 1e-4) << p.position;
        // Within 0.02 of the winding's radius the vertical profile changes too sharply to compare.
        if (std::fabs(std::fabs(p.position) - 0.5f) > 0.02f) {
            EXPECT_NEAR(p.vertical.z, mirror.vertical.z, 2e-3 * std::fabs(p.vertical.z) + 1e-4) << p.position;
        }
    }
}

TEST(FieldProfiles, RangeGrowsOnlyAndIgnoresPointsOnTheWinding)
{
    const CoilWinding w = coil(0.5f, 0.5f, 5.0f);
    FieldProfiles profiles;
    // The horizontal cut line on the coil's radius runs along the winding.
    const std::vector<ProfilePoint> points = completeProfile(profiles, w, defaultScale, 0.25f, 0.0f).points;
    double largest = 0.0;
    for (const ProfilePoint& p : points) {
        const double value = std::max(std::fabs(p.horizontal.x), std::fabs(p.horizontal.z));
        // An infinite value counts as HUGE_VAL, so a point on the winding satisfies the check
        // below.
        largest = std::isfinite(value) ? std::max(largest, value) : HUGE_VAL;
    }
    EXPECT_GT(largest, 100.0);
    // Values above 100 exist, yet the range stays inside ±5, so the points on the winding did not
    // widen it.
    EXPECT_GT(profiles.rangeMax(), 1.25f);
    EXPECT_LT(profiles.rangeMax(), 5.0f);
    EXPECT_GT(profiles.rangeMin(), -5.0f);

    // A ten times stronger current widens the range to 1.1 times its values...
    FieldProfiles strong;
    bool changed = false;
    strong.setStale();
    while (!strong.isComplete())
        changed |= strong.step(w, 10 * defaultScale, 0.0f, 0.0f).rangeChanged;
    EXPECT_TRUE(changed);
    // 1.1 * 10 * 1.12 * 1.62 is about 19.96, within 1.5.
    EXPECT_NEAR(strong.rangeMax(), 1.1 * 10 * 1.12 * 1.62, 1.5);
    const float widened = strong.rangeMax();
    // ...and a weaker one afterwards leaves it so.
    strong.setStale();
    while (!strong.isComplete())
        EXPECT_FALSE(strong.step(w, defaultScale, 0.0f, 0.0f).rangeChanged);
    EXPECT_EQ(strong.rangeMax(), widened);
}

TEST(FieldProfiles, NearWindingIsWithinHalfAStepOfTheWindingSurface)
{
    const CoilWinding w = coil(0.5f, 0.5f, 5.0f);
    struct Case {
        double r, z;
        bool near;
    };
    // The winding lies at |r| = 0.5 for |z| up to 0.25, and half a step is 0.00625. So 0.506 and z
    // 0.256 are near, while 0.257 and 0.49 are not; a negative r counts by its size.
    const Case cases[] = {{0.5, 0.0, true},    {-0.5, 0.1, true},  {0.506, 0.25, true}, {0.5, 0.256, true},
                          {0.5, 0.257, false}, {0.49, 0.0, false}, {0.0, 0.25, false},  {0.5, -0.3, false}};
    for (const Case& c : cases)
        EXPECT_EQ(FieldProfiles::isNearWinding(w, c.r, c.z), c.near) << c.r << " " << c.z;
}
