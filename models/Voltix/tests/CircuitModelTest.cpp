// The circuits against their closed-form solutions, integrated at the finest
// time scale (5 steps of 0.1 us per tick).
#include "CircuitElements.h"
#include "CircuitModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double dt = 1e-7;
constexpr double V = 7.0;

class CircuitModelTest : public ::testing::Test {
protected:
    CircuitModelTest()
    {
        model.reset();
        model.setStepsPerTick(5);
    }

    // Runs ticks until the model time reaches `until`; returns the last sample.
    CircuitModel::Sample runUntil(int circuit, double until)
    {
        CircuitModel::Sample last{};
        while (model.modelTime() < until - 1e-12)
            last = *model.advance(circuit);
        return last;
    }

    CircuitModel model;
};

TEST_F(CircuitModelTest, CapacitorChargesAndDischargesWithTimeConstantRC)
{
    const double R = 50.0, C = 9e-6, tau = R * C;  // 0.45 ms
    model.setElements(V, R, C, 5e-3);
    model.setSupplyFactor(1.0f);

    const CircuitModel::Sample first = *model.advance(CircuitModel::Capacitor);
    EXPECT_NEAR(first.time, 5 * dt, 1e-15);

    for (double t : {0.5 * tau, tau, 3 * tau}) {
        const CircuitModel::Sample s = runUntil(CircuitModel::Capacitor, t);
        const double expected = V * (1 - std::exp(-s.time / tau));
        EXPECT_NEAR(s.voltage, expected, 1e-3) << "t = " << s.time;
        EXPECT_NEAR(s.current, (V - s.voltage) / R, 1e-4) << "t = " << s.time;
    }

    // Supply off: the capacitor discharges through R from where it stands.
    model.setSupplyFactor(0.0f);
    const double t0 = model.modelTime();
    const double v0 = runUntil(CircuitModel::Capacitor, t0 + 5 * dt).voltage;
    const CircuitModel::Sample s = runUntil(CircuitModel::Capacitor, t0 + tau);
    EXPECT_NEAR(s.voltage, v0 * std::exp(-(s.time - t0 - 5 * dt) / tau), 2e-3);
    EXPECT_LT(s.current, 0.0);
    EXPECT_NEAR(s.current, -s.voltage / R, 1e-4);
}

TEST_F(CircuitModelTest, CoilCurrentRisesWithLOverR1AndDecaysWithLOverR1PlusR2)
{
    const double R1 = 50.0, R2 = 9.0, L = 5e-3;
    model.setElements(V, R1, R2, L);
    model.setSupplyFactor(1.0f);

    const double tauOn = L / R1;  // 0.1 ms
    for (double t : {tauOn, 4 * tauOn}) {
        const CircuitModel::Sample s = runUntil(CircuitModel::Coil, t);
        EXPECT_NEAR(s.current, V / R1 * (1 - std::exp(-s.time / tauOn)), 1e-4) << "t = " << s.time;
        EXPECT_NEAR(s.voltage, V * std::exp(-s.time / tauOn), 2e-3) << "t = " << s.time;
        EXPECT_DOUBLE_EQ(s.resistorVoltage, V);
    }

    // Supply off: R2 joins the loop; its voltage jumps to -I R2 and the coil
    // voltage turns negative.
    model.setSupplyFactor(0.0f);
    const double t0 = model.modelTime();
    const double i0 = model.advance(CircuitModel::Coil)->current;
    const double tauOff = L / (R1 + R2);
    const CircuitModel::Sample s = runUntil(CircuitModel::Coil, t0 + tauOff);
    const double expected = i0 * std::exp(-(s.time - t0 - 5 * dt) / tauOff);
    EXPECT_NEAR(s.current, expected, 1e-3 * i0);
    EXPECT_NEAR(s.resistorVoltage, -s.current * R2, 1e-12);
    // The coil voltage belongs to the last step, the current to its end.
    EXPECT_NEAR(s.voltage, -s.current * (R1 + R2), 5e-3 * s.current * (R1 + R2));
}

TEST_F(CircuitModelTest, OscillatingCircuitRingsWithPeriodTwoPiRootLC)
{
    const double R = 1.0, L = 5e-3, C = 9e-6;
    model.setElements(V, R, C, L);
    model.setSupplyFactor(1.0f);

    // Under-damped series circuit: q'' + 2 alpha q' + q / (L C) = f V / L.
    const double alpha = R / (2 * L);
    const double omega = std::sqrt(1 / (L * C) - alpha * alpha);
    // Free oscillation of the charge about `rest` from q0 and i0 at time t0.
    auto freeCharge = [&](double rest, double q0, double i0, double t) {
        const double a = q0 - rest, b = (i0 + alpha * a) / omega;
        return rest + std::exp(-alpha * t) * (a * std::cos(omega * t) + b * std::sin(omega * t));
    };

    CircuitModel::Sample last{};
    std::vector<double> upwardCrossings;  // of the voltage through V
    while (model.modelTime() < 4e-3) {
        const CircuitModel::Sample s = *model.advance(CircuitModel::Oscillating);
        ASSERT_NEAR(s.voltage, freeCharge(C * V, 0, 0, s.time) / C, 5e-3 * V) << "t = " << s.time;
        if (last.voltage < V && s.voltage >= V && s.time > 1e-4)
            upwardCrossings.push_back(s.time);
        last = s;
    }
    ASSERT_GE(upwardCrossings.size(), 2u);
    const double period = 2 * M_PI * std::sqrt(L * C);  // about 1.33 ms
    EXPECT_NEAR(upwardCrossings[1] - upwardCrossings[0], period, 2e-6);

    // Supply off: the oscillation goes on about zero.
    model.setSupplyFactor(0.0f);
    double lowest = 0.0, highest = 0.0;
    while (model.modelTime() < last.time + 4e-3) {
        const CircuitModel::Sample s = *model.advance(CircuitModel::Oscillating);
        const double expected = freeCharge(0, last.voltage * C, last.current, s.time - last.time) / C;
        ASSERT_NEAR(s.voltage, expected, 5e-3 * V) << "t = " << s.time;
        lowest = std::min(lowest, s.voltage);
        highest = std::max(highest, s.voltage);
    }
    EXPECT_LT(lowest, -1.0);
    EXPECT_GT(highest, 1.0);
}

TEST_F(CircuitModelTest, OscillatingCircuitAboveCriticalResistanceDoesNotOvershoot)
{
    // 2 sqrt(L / C) is about 47 ohms.
    model.setElements(V, 50.0, 9e-6, 5e-3);
    model.setSupplyFactor(1.0f);
    double highest = 0.0;
    while (model.modelTime() < 10e-3)
        highest = std::max(highest, model.advance(CircuitModel::Oscillating)->voltage);
    EXPECT_LE(highest, V);
    EXPECT_GT(highest, 0.99 * V);
}

TEST_F(CircuitModelTest, AtRestWithTheSupplyOffEveryPointIsZero)
{
    model.setElements(V, 50.0, 9e-6, 5e-3);
    for (int circuit : {CircuitModel::Capacitor, CircuitModel::Coil, CircuitModel::Oscillating}) {
        model.reset();
        for (int tick = 0; tick < 100; ++tick) {
            const CircuitModel::Sample s = *model.advance(circuit);
            ASSERT_EQ(s.voltage, 0.0) << "circuit " << circuit;
            ASSERT_EQ(s.current, 0.0) << "circuit " << circuit;
            ASSERT_EQ(s.resistorVoltage, 0.0) << "circuit " << circuit;
        }
    }
}

// Long after the supply went off the circuits are exactly at rest: a decay
// left to itself ends in subnormal numbers, which make every tick many times
// slower.
TEST_F(CircuitModelTest, DecayedCircuitsComeToRestAtZero)
{
    for (int circuit : {CircuitModel::Capacitor, CircuitModel::Coil, CircuitModel::Oscillating}) {
        SCOPED_TRACE(circuit);
        model.reset();
        model.setElements(V, 50.0, circuit == CircuitModel::Coil ? 9.0 : 9e-6, 5e-3);
        model.setStepsPerTick(200000);
        model.setSupplyFactor(1.0f);
        model.advance(circuit);
        model.setSupplyFactor(0.0f);
        CircuitModel::Sample s{};
        for (int tick = 0; tick < 50; ++tick)
            s = *model.advance(circuit);
        EXPECT_EQ(s.voltage, 0.0);
        EXPECT_EQ(s.current, 0.0);
        EXPECT_EQ(s.resistorVoltage, 0.0);
    }
}

TEST_F(CircuitModelTest, NoCircuitLeavesTheTimeStanding)
{
    for (int circuit : {0, 4, -1}) {
        EXPECT_FALSE(model.advance(circuit).has_value());
        EXPECT_EQ(model.modelTime(), 0.0);
    }
}

TEST_F(CircuitModelTest, ResetReturnsToRestAndKeepsTheStepsPerTick)
{
    model.setElements(V, 50.0, 9e-6, 5e-3);
    model.setSupplyFactor(1.0f);
    model.setStepsPerTick(250);
    runUntil(CircuitModel::Capacitor, 1e-3);

    model.reset();
    EXPECT_EQ(model.modelTime(), 0.0);
    EXPECT_EQ(model.steps(), 250);
    // Rest and supply off again: nothing moves.
    const CircuitModel::Sample s = *model.advance(CircuitModel::Capacitor);
    EXPECT_NEAR(s.time, 250 * dt, 1e-15);
    EXPECT_EQ(s.voltage, 0.0);
    EXPECT_EQ(s.current, 0.0);
}

TEST_F(CircuitModelTest, SupplySwitchedOnDuringARunStartsTheTransientThen)
{
    const double R = 50.0, C = 9e-6, tau = R * C;
    model.setElements(V, R, C, 5e-3);
    runUntil(CircuitModel::Capacitor, 1e-3);
    const double switchedOn = model.modelTime();
    model.setSupplyFactor(1.0f);
    const CircuitModel::Sample s = runUntil(CircuitModel::Capacitor, switchedOn + tau);
    EXPECT_NEAR(s.voltage, V * (1 - std::exp(-(s.time - switchedOn) / tau)), 1e-3);
}

}  // namespace

TEST(CircuitElements, SlidersScaleToVoltsFaradsHenriesAndOhms)
{
    const struct {
        int voltage, second, inductance, resistance;
        bool coil;
        CircuitElements expected;
    } cases[] = {
        {700, 900, 500, 5000, false, {7.0, 9e-6, 5e-3, 50.0}},  // the presets: 7 V, 9 uF, 5 mH, 50 Ohm
        {700, 900, 500, 5000, true, {7.0, 9.0, 5e-3, 50.0}},    // the coil circuit reads R2 = 9 Ohm
        {0, 20, 10, 100, false, {0.0, 2e-7, 1e-4, 1.0}},        // the lower ends
        {1000, 2000, 1000, 10000, true, {10.0, 20.0, 1e-2, 100.0}},
    };
    for (const auto& c : cases) {
        const CircuitElements e = CircuitElements::fromSliders(c.voltage, c.second, c.inductance, c.resistance, c.coil);
        EXPECT_DOUBLE_EQ(e.voltage, c.expected.voltage);
        EXPECT_DOUBLE_EQ(e.secondValue, c.expected.secondValue);
        EXPECT_DOUBLE_EQ(e.inductance, c.expected.inductance);
        EXPECT_DOUBLE_EQ(e.resistance, c.expected.resistance);
    }
}
