/*
 * Checks the winding field sums: a single source gives one Biot-Savart term while padding slots
 * add nothing, and, on processors with AVX2, the wide kernel returns exactly the baseline's
 * doubles.
 */
#include "WindingSum.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

struct Sources {
    std::vector<float> x, y, z;

    // Every slot starts at the origin with z = windingPaddingZ, the padding the sums are expected
    // to ignore; a test overwrites only the slots it uses.
    explicit Sources(std::size_t padded) : x(padded, 0.0f), y(padded, 0.0f), z(padded, windingPaddingZ) {}
    WindingSource view(float advance) const { return {x.data(), y.data(), z.data(), x.size(), advance, 0.2f}; }
};

using Sum = void (*)(const WindingSource&, const float[3], double[3]);

std::vector<Sum> kernels()
{
    std::vector<Sum> sums{sumWindingFieldBaseline};
    // The AVX2 kernel is run only where hasAvx2 reports it.
    if (hasAvx2())
        sums.push_back(sumWindingFieldAvx2);
    return sums;
}

}  // namespace

TEST(WindingSum, OneSourceGivesOneBiotSavartTermAndPaddingNothing)
{
    // A source at (2, 0, 0), tangent (0, 2, 0.5), seen from the origin:
    // D = (-2, 0, 0), T x D = (0, -1, 4), weight 0.2 / 8.
    Sources sources(windingLanes * 2);
    // Slot 5 of two lanes' worth; setting z to 0 makes it a real source.
    sources.x[5] = 2.0f;
    sources.z[5] = 0.0f;
    const float origin[3] = {0.0f, 0.0f, 0.0f};
    for (Sum sum : kernels()) {
        double field[3];
        sum(sources.view(0.5f), origin, field);
        EXPECT_DOUBLE_EQ(field[0], 0.0);
        // 0.2 / 8 * (0, -1, 4) = (0, -0.025, 0.1).
        EXPECT_FLOAT_EQ(field[1], -0.025);
        EXPECT_FLOAT_EQ(field[2], 0.1);
    }
}

TEST(WindingSum, InstructionSetsGiveTheSameSums)
{
    if (!hasAvx2())
        GTEST_SKIP() << "no 256-bit vectors on this processor";
    // More than one block, a ring of sources rising along z.
    Sources sources(1000 * windingLanes);
    for (std::size_t k = 0; k < sources.x.size(); ++k) {
        sources.x[k] = float(0.7 * std::cos(0.2 * double(k)));
        sources.y[k] = float(0.7 * std::sin(0.2 * double(k)));
        sources.z[k] = float(-1.0 + 1e-3 * double(k));
    }
    const float points[][3] = {{0.0f, 0.0f, 0.0f}, {0.3f, -0.2f, 1.5f}, {0.7f, 0.01f, 0.0f}};
    for (const auto& point : points) {
        double baseline[3], wide[3];
        sumWindingFieldBaseline(sources.view(0.01f), point, baseline);
        sumWindingFieldAvx2(sources.view(0.01f), point, wide);
        // Bit-for-bit equality, not merely closeness.
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_EQ(baseline[axis], wide[axis]);
    }
}
