// The drive cycle and the gas at rest, on the model without a window.
#include "GasModel.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// 100000 Pa scaled by the two gas constants: 8.3 in the model, 8.314 for
// the amount at rest.
constexpr double restPressure = 100000.0 * 8.3 / 8.314;

class GasModelTest : public ::testing::Test {
protected:
    GasModelTest()
    {
        model.setParameters(GasParameters::fromSliders(500, 500, 1000, 50));
        model.reset();
    }

    // Ticks until the drive switches itself off; the number of ticks, or -1.
    int ticksUntilDriveOff(bool compressionOnly, int limit = 1000)
    {
        for (int tick = 1; tick <= limit; ++tick) {
            if (model.advance(GasModel::Diatomic, compressionOnly).driveTurnedOff)
                return tick;
        }
        return -1;
    }

    GasModel model;
};

TEST_F(GasModelTest, GasAtRestKeepsWallTemperatureAndThePressureOfTheModelsGasConstant)
{
    for (int factor : {1, 2}) {
        model.setParameters(GasParameters::fromSliders(500, 500, factor * 1000, 50));
        model.reset();
        const GasModel::Sample first = model.advance(GasModel::Diatomic, false).state;
        EXPECT_NEAR(first.time, 0.01, 1e-12);
        EXPECT_NEAR(first.pressure, factor * restPressure, 0.01);
        EXPECT_DOUBLE_EQ(first.temperature, 300.0);
        for (int tick = 0; tick < 99; ++tick)
            model.advance(GasModel::Diatomic, false);
        EXPECT_NEAR(model.state().pressure, factor * restPressure, 0.01);
        EXPECT_DOUBLE_EQ(model.state().temperature, 300.0);
        EXPECT_DOUBLE_EQ(model.position(), 0.9999);
    }
}

TEST_F(GasModelTest, DriveCycleTurnsInsideAndStopsAtTheOuterEndReadyForTheNext)
{
    model.setDrive(true);
    double turnTime = -1.0;
    int ticks = 0;
    while (model.driveOn() && ticks < 1000) {
        const GasModel::TickResult result = model.advance(GasModel::Diatomic, false);
        ++ticks;
        if (turnTime < 0 && model.direction() > 0)
            turnTime = result.state.time;
        // The default conductance keeps the gas on its isotherm.
        EXPECT_NEAR(result.state.temperature, 300.0, 1.0);
    }
    // (0.9999 - 0.2) / 0.5 s in, as long back out.
    EXPECT_NEAR(turnTime, 1.6, 0.011);
    EXPECT_NEAR(model.state().time, 3.2, 0.011);
    EXPECT_FALSE(model.driveOn());
    EXPECT_DOUBLE_EQ(model.position(), 0.9999);
    EXPECT_EQ(model.direction(), -1.0);
    EXPECT_NEAR(model.state().volume, GasModel::pistonArea * GasModel::cylinderLength, 1e-9);

    // Switched on again, it compresses once more.
    model.setDrive(true);
    model.advance(GasModel::Diatomic, false);
    EXPECT_LT(model.position(), 0.9999);
    EXPECT_EQ(model.direction(), -1.0);
}

TEST_F(GasModelTest, CompressionOnlyStopsAtTheTurnAndReportsTheSwitchOffOnce)
{
    model.setDrive(true);
    const int ticks = ticksUntilDriveOff(true);
    EXPECT_NEAR(ticks, 160, 1);
    EXPECT_LT(model.position(), 0.2);
    EXPECT_EQ(model.direction(), 1.0);

    // At rest at the turn the drive stays off and is not switched off again.
    const double position = model.position();
    for (int tick = 0; tick < 5; ++tick)
        EXPECT_FALSE(model.advance(GasModel::Diatomic, true).driveTurnedOff);
    EXPECT_EQ(model.position(), position);

    // Switched on again (the window unticks the box), it moves out.
    model.setDrive(true);
    EXPECT_NEAR(ticksUntilDriveOff(false), 160, 1);
    EXPECT_DOUBLE_EQ(model.position(), 0.9999);
}

TEST_F(GasModelTest, RatioOneTurnsAtOnceAndLeavesThePistonPut)
{
    model.setParameters(GasParameters::fromSliders(500, 500, 1000, 10));
    for (bool compressionOnly : {false, true}) {
        model.reset();
        model.setDrive(true);
        const GasModel::TickResult result = model.advance(GasModel::Diatomic, compressionOnly);
        EXPECT_TRUE(result.driveTurnedOff);
        EXPECT_FALSE(model.driveOn());
        // At most a step (0.5 um of 0.1 m) away from where it stood.
        EXPECT_NEAR(model.position(), 0.9999, 1e-6);
        EXPECT_NEAR(result.state.volume, GasModel::pistonArea * GasModel::cylinderLength, 1e-11);
    }
}

TEST(GasParameters, SlidersScaleToTheirUnits)
{
    const struct {
        int k, u, a, r;
        GasParameters expected;
        double swept;
    } cases[] = {
        {500, 500, 1000, 50, {5.0f, 0.5f, 1.0f, 5.0f}, 3.92699},
        {0, 10, 10, 10, {0.0f, 0.01f, 0.01f, 1.0f}, 0.0785398},
        {1000, 1000, 3000, 200, {10.0f, 1.0f, 3.0f, 20.0f}, 7.85398},
    };
    for (const auto& c : cases) {
        const GasParameters p = GasParameters::fromSliders(c.k, c.u, c.a, c.r);
        EXPECT_FLOAT_EQ(p.conductivity, c.expected.conductivity);
        EXPECT_FLOAT_EQ(p.pistonSpeed, c.expected.pistonSpeed);
        EXPECT_FLOAT_EQ(p.amountFactor, c.expected.amountFactor);
        EXPECT_FLOAT_EQ(p.compressionRatio, c.expected.compressionRatio);
        EXPECT_NEAR(p.sweptMillilitresPerSecond(), c.swept, 1e-5);
    }
}

TEST_F(GasModelTest, HeatCapacitiesByGasIndex)
{
    EXPECT_EQ(GasModel::heatCapacity(GasModel::Monatomic), 1.5);
    EXPECT_EQ(GasModel::heatCapacity(GasModel::Diatomic), 2.5);
    EXPECT_EQ(GasModel::heatCapacity(GasModel::Polyatomic), 3.0);
    EXPECT_EQ(GasModel::heatCapacity(-1), 1.0);
    EXPECT_EQ(GasModel::heatCapacity(3), 1.0);
}

}  // namespace
