// The characteristic against values worked out by hand from its formulas:
// u = Ube + 0.005, Isat = 60 u, A = 9 u, K = 60 u / A^2; the rise
// Isat - K (x - A)^2 every 0.025 V below A, the flat line
// (X - A) u 0.04 + Isat at X = 0.04 i beyond A, ending after the first
// point above 0.2 (X - 20)^2 + 0.5.
#include "OutputCharacteristic.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

std::size_t risingCount(const OutputCharacteristic& c)
{
    std::size_t n = 0;
    while (n < c.curve().size() && c.curve()[n].voltage < c.kneeVoltage())
        ++n;
    return n;
}

}  // namespace

TEST(OutputCharacteristic, PointsOfTheCurveAtSeveralBaseSettings)
{
    const struct {
        int baseSlider;
        std::size_t rising;  // samples 0, 0.025, ... below A
        std::size_t flat;    // samples beyond A up to the stop
        double lastVoltage;  // where the drawn curve ends
    } cases[] = {
        // A = 0.045: two rising samples, the flat line from 0.08 to 19.96 V.
        {0, 2, 498, 19.96},
        // A = 4.095: 164 rising samples to 4.075 V; the flat line from 4.12 V
        // to 8.44 V, the first point above the boundary (27.379 > 27.227).
        {450, 164, 109, 8.44},
        // u = 0.205, A = 1.845: rising to 1.825 V (74 samples); the flat line
        // from 1.88 V, Y = 12.3 + 0.0082 (X - 1.845), crosses the boundary
        // between 12.28 V (12.386 < 12.420) and 12.32 V (12.386 > 12.296).
        {200, 74, 262, 12.32},
    };
    for (const auto& c : cases) {
        const OutputCharacteristic characteristic(10, OutputCharacteristic::baseVoltageOf(c.baseSlider));
        const auto& curve = characteristic.curve();
        EXPECT_EQ(risingCount(characteristic), c.rising) << c.baseSlider;
        EXPECT_EQ(curve.size(), c.rising + c.flat) << c.baseSlider;
        EXPECT_NEAR(curve.back().voltage, c.lastVoltage, 1e-9) << c.baseSlider;
        EXPECT_EQ(curve.front().voltage, 0);
        EXPECT_NEAR(curve.front().current, 0, 1e-12) << "the rise starts at the origin";
    }
}

TEST(OutputCharacteristic, WorkedValuesAtTheDefaultsAndTheMaximum)
{
    const OutputCharacteristic initial(10, 0);
    ASSERT_GE(initial.curve().size(), 3u);
    EXPECT_NEAR(initial.curve()[1].voltage, 0.025, 1e-15);
    EXPECT_NEAR(initial.curve()[1].current, 0.3 - 0.3 / (0.045 * 0.045) * 0.02 * 0.02, 1e-12);
    EXPECT_NEAR(initial.curve()[2].voltage, 0.08, 1e-12);
    EXPECT_FLOAT_EQ(initial.operatingVoltage(), 10);
    EXPECT_FLOAT_EQ(initial.operatingCurrent(), static_cast<float>((10 - 0.045) * 0.005 * 0.04 + 0.3));
    EXPECT_NEAR(initial.operatingCurrent(), 0.30199, 1e-5);
    EXPECT_EQ(initial.lampAlpha(), 0);

    const OutputCharacteristic full(10, 0.45);
    EXPECT_NEAR(full.operatingCurrent(), 27.407, 1e-3);
    EXPECT_EQ(full.lampAlpha(), 166);
}

TEST(OutputCharacteristic, OperatingPointOnTheRiseTheLineOrTheOrigin)
{
    // On the rise: the parabola below A.
    const OutputCharacteristic rise(2, 0.45);
    EXPECT_NEAR(rise.operatingCurrent(), 27.3 - 27.3 / (4.095 * 4.095) * (2 - 4.095) * (2 - 4.095), 1e-4);
    // Beyond the end of the drawn curve, still on the flat line.
    const OutputCharacteristic beyond(20, 0.45);
    EXPECT_NEAR(beyond.operatingCurrent(), (20 - 4.095) * 0.455 * 0.04 + 27.3, 1e-4);
    EXPECT_NEAR(beyond.operatingCurrent(), 27.59, 0.005);
    EXPECT_LT(beyond.curve().back().voltage, 20);
    EXPECT_EQ(beyond.lampAlpha(), 169);
    // Uкэ = 0: the marker at the origin and the lamp dark; the curve in full.
    const OutputCharacteristic zero(0, 0.45);
    EXPECT_EQ(zero.operatingVoltage(), 0);
    EXPECT_EQ(zero.operatingCurrent(), 0);
    EXPECT_EQ(zero.lampAlpha(), 0);
    EXPECT_EQ(zero.curve().size(), beyond.curve().size());
}

TEST(OutputCharacteristic, LampGlowsWithTheCurrentSquared)
{
    const struct {
        int baseSlider;
        int alpha;
    } cases[] = {{0, 0}, {100, 8}, {225, 42}, {300, 75}, {450, 166}};
    for (const auto& c : cases) {
        const OutputCharacteristic characteristic(10, OutputCharacteristic::baseVoltageOf(c.baseSlider));
        EXPECT_EQ(characteristic.lampAlpha(), c.alpha) << c.baseSlider;
    }
}

TEST(OutputCharacteristic, BaseCurrentShownInMicroamps)
{
    EXPECT_DOUBLE_EQ(OutputCharacteristic::baseCurrentMicroamps(OutputCharacteristic::baseVoltageOf(450)), 800);
    EXPECT_DOUBLE_EQ(OutputCharacteristic::baseCurrentMicroamps(0), 0);
}
