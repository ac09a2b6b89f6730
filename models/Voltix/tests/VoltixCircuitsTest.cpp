// The three circuits as the real plug-in plots them, against their
// closed-form solutions (default sliders: V = 7 V, C = 9 uF, R2 = 9 ohms,
// L = 5 mH, R = R1 = 50 ohms).
#include "VoltixTestWindow.h"

#include <algorithm>
#include <cmath>

namespace {

// The default slider values; R also stands for R1 in the coil circuit, and R2 is the coil
// circuit's second slider.
constexpr double V = 7.0, C = 9e-6, L = 5e-3, R = 50.0, R2 = 9.0;
constexpr double dt = 1e-7;

using VoltixCircuits = VoltixTestWindow;

TEST_F(VoltixCircuits, CapacitorChargesThroughRAndDischargesWhenTheSupplyGoesOff)
{
    const double tau = R * C;  // 0.45 ms
    runCircuit(1, 3);          // "1/10000"
    tick();
    auto p = points(0);
    ASSERT_FALSE(p.empty());
    // Five steps of 0.1 us put the first point at 0.5 us, so a point's key is the end of its tick,
    // not its start.
    EXPECT_NEAR(p[0].key, 5 * dt, 1e-15);

    chooseItem(box("timeScaleBox"), 1);  // "1/200": 25 us a tick
    // At 250 steps a tick, 40 ticks of 25 us add 1 ms, about 2.2 time constants, so the curve is
    // well past its knee.
    tick(40);
    p = points(0);
    const auto current = points(1);
    ASSERT_EQ(current.size(), p.size());
    for (std::size_t i = 0; i < p.size(); ++i) {
        ASSERT_NEAR(p[i].value, V * (1 - std::exp(-p[i].key / tau)), 2e-3) << "t = " << p[i].key;
        ASSERT_NEAR(current[i].value, (V - p[i].value) / R, 1e-4) << "t = " << p[i].key;
    }
    // The third graph holds the R2 voltage, which only the coil circuit fills.
    EXPECT_TRUE(points(2).empty());

    click(button("supplyButton"));
    const QCPGraphData atSwitch = points(0).back();
    tick(20);
    p = points(0);
    // Each of the last 15 points is checked against the decay from the value at the switch, with
    // time counted from that point's key.
    for (auto it = p.end() - 15; it != p.end(); ++it)
        ASSERT_NEAR(it->value, atSwitch.value * std::exp(-(it->key - atSwitch.key) / tau), 2e-3) << "t = " << it->key;
    EXPECT_LT(points(1).back().value, 0.0);

    // A slider moved during the run acts from the next tick, without a reset.
    click(button("supplyButton"));
    // The divisor of 100 turns slider position 1000 into 10 V.
    moveSlider(slider("voltageSlider"), 1000);  // 10 V
    const QCPGraphData atMove = points(0).back();
    tick(30);
    p = points(0);
    // The charge now heads for 10 V from wherever it stood when the slider moved.
    for (auto it = p.end() - 25; it != p.end(); ++it)
        ASSERT_NEAR(it->value, 10 - (10 - atMove.value) * std::exp(-(it->key - atMove.key) / tau), 3e-3)
            << "t = " << it->key;
    // Keys must rise strictly, which shows the slider change did not restart time at zero.
    for (std::size_t i = 1; i < p.size(); ++i)
        ASSERT_GT(p[i].key, p[i - 1].key);
}

TEST_F(VoltixCircuits, CoilCurrentRisesThroughR1AndDecaysThroughR1AndR2)
{
    runCircuit(2, 2);  // "1/1000": 5 us a tick
    // At 5 us a tick, 60 ticks cover 300 us, three time constants of 0.1 ms.
    tick(60);
    const double tauOn = L / R;  // 0.1 ms
    auto coilVoltage = points(0), current = points(1), r2Voltage = points(2);
    ASSERT_EQ(current.size(), coilVoltage.size());
    ASSERT_EQ(r2Voltage.size(), coilVoltage.size());
    for (std::size_t i = 0; i < current.size(); ++i) {
        const double t = current[i].key;
        ASSERT_NEAR(current[i].value, V / R * (1 - std::exp(-t / tauOn)), 1e-4) << "t = " << t;
        // The coil voltage is that of the last step, which began at t - dt.
        ASSERT_NEAR(coilVoltage[i].value, V * std::exp(-(t - dt) / tauOn), 2e-3) << "t = " << t;
        // With the supply on, the factor (1 - 1) zeroes the R2 term, so the value equals 7 V
        // exactly.
        ASSERT_EQ(r2Voltage[i].value, V) << "t = " << t;
    }

    click(button("supplyButton"));
    const QCPGraphData atSwitch = points(1).back();
    tick(30);
    // 5 mH over 59 ohms gives about 85 us.
    const double tauOff = L / (R + R2);
    coilVoltage = points(0);
    current = points(1);
    r2Voltage = points(2);
    for (std::size_t i = current.size() - 25; i < current.size(); ++i) {
        const double t = current[i].key;
        const double expected = atSwitch.value * std::exp(-(t - atSwitch.key) / tauOff);
        ASSERT_NEAR(current[i].value, expected, 2e-3 * atSwitch.value) << "t = " << t;
        // Once the supply is off, the R2 voltage is taken straight from the same current, so the
        // tolerance can be tiny.
        ASSERT_NEAR(r2Voltage[i].value, -current[i].value * R2, 1e-9) << "t = " << t;
        // The current now falls, so the coil's voltage has to be negative.
        ASSERT_LT(coilVoltage[i].value, 0.0) << "t = " << t;
    }
}

TEST_F(VoltixCircuits, OscillatingCircuitRingsAboutTheSupplyAndThenAboutZero)
{
    chooseItem(box("timeScaleBox"), 1);  // 25 us a tick
    chooseItem(box("circuitBox"), 3);
    // 100 on the slider is 1 ohm, which gives alpha = 1 / (2 * 5 mH) = 100 per second and leaves
    // the circuit lightly damped.
    moveSlider(slider("resistanceSlider"), 100);  // R = 1 ohm
    click(button("supplyButton"));
    click(button("runButton"));
    tick(120);

    const double r = 1.0, alpha = r / (2 * L), omega = std::sqrt(1 / (L * C) - alpha * alpha);
    // The capacitor voltage of the free oscillation about `rest` from v0, i0.
    auto freeVoltage = [&](double rest, double v0, double i0, double t) {
        // Dividing i0 by C gives the starting slope of the capacitor voltage, which sets the sine
        // term.
        const double a = v0 - rest, b = (i0 / C + alpha * a) / omega;
        return rest + std::exp(-alpha * t) * (a * std::cos(omega * t) + b * std::sin(omega * t));
    };
    auto voltage = points(0), current = points(1);
    ASSERT_EQ(current.size(), voltage.size());
    for (const QCPGraphData& p : voltage)
        ASSERT_NEAR(p.value, freeVoltage(V, 0, 0, p.key), 0.05) << "t = " << p.key;
    const auto highest = std::max_element(
        voltage.begin(), voltage.end(), [](const QCPGraphData& a, const QCPGraphData& b) { return a.value < b.value; });
    // The first peak, about 0.67 ms in, keeps exp(-0.067) ≈ 0.935 of the 7 V swing above V, about
    // 13.5 V.
    EXPECT_GT(highest->value, 1.8 * V);  // about 2 pi sqrt(L C) = 1.33 ms a period

    click(button("supplyButton"));
    // The last point before the switch is the starting state of the free oscillation about zero.
    const double t0 = voltage.back().key, v0 = voltage.back().value, i0 = current.back().value;
    tick(60);
    voltage = points(0);
    for (auto it = voltage.end() - 55; it != voltage.end(); ++it)
        ASSERT_NEAR(it->value, freeVoltage(0, v0, i0, it->key - t0), 0.05) << "t = " << it->key;
}

TEST_F(VoltixCircuits, OscillatingCircuitWithTheDefaultResistanceRisesWithoutOvershoot)
{
    // R = 50 ohms lies above 2 sqrt(L / C) ≈ 47 ohms, so the response is overdamped.
    runCircuit(3, 1);
    tick(100);
    const auto voltage = points(0);
    ASSERT_GE(voltage.size(), 100u);
    for (std::size_t i = 1; i < voltage.size(); ++i) {
        ASSERT_LE(voltage[i].value, V) << "t = " << voltage[i].key;
        // The voltage must never fall from one point to the next.
        ASSERT_GE(voltage[i].value, voltage[i - 1].value) << "t = " << voltage[i].key;
    }
    EXPECT_GT(voltage.back().value, 0.99 * V);
}

TEST_F(VoltixCircuits, WithTheSupplyOffEveryPointIsZero)
{
    for (int circuit = 1; circuit <= 3; ++circuit) {
        SCOPED_TRACE(circuit);
        // The test runs each circuit with the supply off.
        runCircuit(circuit, 2, false);
        tick(5);
        for (int g = 0; g < 3; ++g)
            for (const QCPGraphData& p : points(g))
                ASSERT_EQ(p.value, 0.0) << "graph " << g;
        // Only the coil circuit plots a third graph.
        EXPECT_EQ(points(2).empty(), circuit != 2);
    }
}

}  // namespace
