// The two systems against mechanics: the pendulum's fall and its turn at the
// thread's end, the pulley's relaxation and its undamped oscillation.
#include "DynamicsModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// Standard gravity in m/s², used in every expected value below.
constexpr double g = 9.80665;
constexpr double pi = 3.14159265358979;

// The pendulum of the preset sliders: axle 0.038 m, disc 0.15 m, density 1950.
DynamicsModel pendulum(double axleRadius = 0.019, double discRadius = 0.075, double density = 1950)
{
    DynamicsModel model;
    model.reset();
    model.setPendulumBody(axleRadius, discRadius, density);
    return model;
}

// Runs ticks until the condition holds on the state (at most `limit` ticks).
template <class Condition>
bool runUntil(DynamicsModel& model, int system, DynamicsModel::Record& record, Condition condition, int limit = 1000)
{
    // The condition is checked after each advance, so the model stops on the first tick where it
    // holds; false means `limit` ticks passed without it.
    for (int tick = 0; tick < limit; ++tick) {
        model.advance(system, record);
        if (condition(model.state()))
            return true;
    }
    return false;
}

TEST(PendulumTest, BodyOfThePresetSliders)
{
    const DynamicsModel model = pendulum();
    // The mass is an axle of density 7800, 0.1 m long, about 0.8846 kg, plus a disc of the given
    // density, 0.01 m thick, about 0.3225 kg.
    EXPECT_NEAR(model.state().mass, 1.207, 5e-4);
    EXPECT_NEAR(model.state().inertia, 0.001067, 5e-7);
    // Single precision: each mass is a float, and so is each inertia term.
    const double axleMass = 7800 * 3.14159265 * 0.019 * 0.019 * 0.1;
    // The double sum must miss the stored mass, while removing the float axle mass must leave a
    // value that survives a round trip through float.
    EXPECT_NE(model.state().mass, axleMass + 1950 * 3.14159265 * (0.075 * 0.075 - 0.019 * 0.019) * 0.01);
    EXPECT_EQ(static_cast<float>(model.state().mass - static_cast<float>(axleMass)),
              model.state().mass - static_cast<float>(axleMass));
}

TEST(PendulumTest, FallsWithTheAccelerationOfARollingBodyAndAStaticTension)
{
    struct Case {
        double r, R, density;
    };
    // The third case has r = R, so the disc term vanishes and the body is the axle alone; the
    // second pairs a thin axle with a wide disc.
    for (const Case c : {Case{0.019, 0.075, 1950}, Case{0.0025, 0.12498, 7800}, Case{0.04, 0.04, 390}}) {
        DynamicsModel model = pendulum(c.r, c.R, c.density);
        const double m = model.state().mass, I = model.state().inertia;
        // A body unwinding its thread falls at g/(1 + I/(m·r²)); for the preset, I/(m·r²) ≈
        // 0.001067/(1.207·0.019²) ≈ 2.449, so a ≈ 9.807/3.449 ≈ 2.844 m/s².
        const double a = g / (1 + I / (m * c.r * c.r));
        EXPECT_NEAR(model.pendulumAcceleration(), a, 1e-12 * a);

        DynamicsModel::Record record;
        model.writeHistory(DynamicsModel::Pendulum, record);
        for (const auto& sample : record.samples)
            EXPECT_DOUBLE_EQ(sample.values[2], m * g);  // at rest

        // Each advance replaces the samples with its own tick's, so after two only four remain;
        // each shows the fall from rest and the tension m·(g − a).
        model.advance(DynamicsModel::Pendulum, record);
        model.advance(DynamicsModel::Pendulum, record);
        ASSERT_EQ(record.samples.size(), 4u);
        for (const auto& sample : record.samples) {
            const double t = sample.time;
            EXPECT_NEAR(-sample.values[0], a * t * t / 2, 1e-6 * std::max(1.0, a)) << "r = " << c.r << ", t = " << t;
            EXPECT_NEAR(sample.values[2], m * (g - a), 1e-9 * m * g);
        }
    }
}

TEST(PendulumTest, PresetSlidersReachTheThreadsEndAtThePredictedSpeed)
{
    DynamicsModel model = pendulum();
    DynamicsModel::Record record;
    model.writeHistory(DynamicsModel::Pendulum, record);
    const double a = model.pendulumAcceleration();
    // For the preset body, 1.207·(9.807 − 2.844) ≈ 8.40 N while falling and 1.207·9.807 ≈ 11.84 N
    // at rest.
    EXPECT_NEAR(a, 2.844, 1e-3);
    EXPECT_NEAR(model.pendulumFreeTension(), 8.40, 5e-3);
    EXPECT_NEAR(record.samples.front().values[2], 11.84, 5e-3);

    ASSERT_TRUE(runUntil(model, DynamicsModel::Pendulum, record, [](const auto& s) { return s.bouncing; }));
    const auto& s = model.state();
    // The turn starts at bounceStartPos ≈ 0.4499 m, reached in √(2·0.4499/2.844) ≈ 0.5625 s at
    // 2.844·0.5625 ≈ 1.60 m/s; the rate is 1.60/0.019 ≈ 84.2 rad/s and the turn lasts π·0.019/1.60
    // ≈ 0.0373 s.
    const double v = std::sqrt(2 * a * s.bounceStartPos);
    EXPECT_NEAR(s.bounceStartTime, std::sqrt(2 * s.bounceStartPos / a), 1e-5);
    EXPECT_NEAR(s.bounceStartTime, 0.5625, 1e-3);
    EXPECT_NEAR(-s.axleVel, 1.60, 5e-3);
    EXPECT_NEAR(-s.axleVel, v, 1e-5);
    EXPECT_EQ(s.bounceCount, 1);
    EXPECT_NEAR(s.bounceRate, 84.2, 0.1);
    EXPECT_NEAR(s.bounceDuration, 0.0373, 1e-4);
}

// The turn: the axle rolls half round the end of the thread at ω = |v|/r for
// π·r/|v|, the thread pulling the extra centripetal m·ω²·r·sin(ω(t − t0)), and
// leaves it climbing as a body thrown up from 0.4499 m with the speed of its fall.
TEST(PendulumTest, TurnAtTheThreadsEnd)
{
    for (const double r : {0.019, 0.005}) {
        DynamicsModel model = pendulum(r, 0.075, 1950);
        DynamicsModel::Record record;
        model.writeHistory(DynamicsModel::Pendulum, record);
        const double m = model.state().mass, a = model.pendulumAcceleration(), free = m * (g - a);
        ASSERT_TRUE(runUntil(model, DynamicsModel::Pendulum, record, [](const auto& s) { return s.bouncing; }));
        const double t0 = model.state().bounceStartTime;
        const double speed = std::sqrt(2 * a * model.state().bounceStartPos);
        const double omega = speed / r, duration = pi * r / speed;

        int turnSamples = 0;
        double peak = 0;
        double endTime = 0;
        // Each pass checks the current tick's samples, then advances; it ends once a sample of the
        // climb yields the turn's end, or after 200 ticks.
        for (int tick = 0; tick < 200 && endTime == 0; ++tick) {
            for (const auto& sample : record.samples) {
                const double tau = sample.time - t0;
                if (tau < 0)
                    continue;
                const double x = -sample.values[0];
                // A margin of 2e-6 s about the turn's end keeps samples at the switch out of both
                // checks.
                if (tau < duration - 2e-6) {
                    EXPECT_NEAR(sample.values[2] - free, m * omega * omega * r * std::sin(omega * tau),
                                1e-3 * m * omega * omega * r)
                        << "tau = " << tau;
                    peak = std::max(peak, sample.values[2]);
                    ++turnSamples;
                } else if (tau > duration + 2e-6 && x < 0.4499) {
                    // Climbing: x = 0.4499 − w·τ' + a·τ'²/2, w the fall's speed
                    // to 0.4499; the time τ' since the turn ended gives its end.
                    const double w = std::sqrt(2 * a * 0.4499);
                    const double since = (w - std::sqrt(w * w - 2 * a * (0.4499 - x))) / a;
                    endTime = sample.time - since;
                    break;
                }
            }
            model.advance(DynamicsModel::Pendulum, record);
        }
        EXPECT_GT(turnSamples, 0);
        ASSERT_GT(endTime, 0) << "r = " << r;
        EXPECT_NEAR(endTime - t0, duration, 3e-6) << "r = " << r;
        EXPECT_LE(peak, free + m * omega * omega * r + 1e-9);
        if (r == 0.019) {
            // At the turn's middle, ω·τ = π/2: 8.40 + 1.207·84.2²·0.019 ≈ 8.40 + 162.6 ≈ 171 N.
            EXPECT_NEAR(free + m * omega * omega * r, 171, 1);
        }
    }
}

// The pulley of the preset sliders, k = 250 N/m, with a chosen drag.
DynamicsModel pulley(double m1, double m2, double drag)
{
    DynamicsModel model;
    model.reset();
    model.setParams({0.25, drag / 0.1, m1, m2});
    model.setPulleyMasses(m1, m2);
    model.placeWeights();
    return model;
}

TEST(PulleyTest, RelaxesToTheStretchThatCarriesTheHeavierWeight)
{
    struct Case {
        double m1, m2;
        bool leftHeld;
    };
    // The flagged weight stays exactly at 1.0 m and the other at the stretch heavy·g/k: for m1 =
    // 0.75, 0.75·9.807/250 ≈ 0.0294 m on the left; equal masses hold the right one.
    for (const Case c : {Case{0.75, 0.5, false}, Case{0.2, 1.0, true}, Case{0.6, 0.6, false}}) {
        DynamicsModel model = pulley(c.m1, c.m2, 2000);
        DynamicsModel::Record record;
        model.writeHistory(DynamicsModel::Pulley, record);
        const auto& s = model.state();
        const double heavy = std::max(c.m1, c.m2), light = c.leftHeld ? c.m1 : c.m2;
        const double stretch = heavy * g / 250;
        EXPECT_EQ(c.leftHeld ? s.pos1 : s.pos2, 1.0);
        EXPECT_NEAR(c.leftHeld ? s.pos2 : s.pos1, stretch, 1e-9);
        // The held weight's velocity settles where the damping balances the
        // net force on it.
        EXPECT_NEAR(c.leftHeld ? s.vel1 : s.vel2, (g - 250 * stretch / light) / 50, 1e-9);
        EXPECT_NEAR(c.leftHeld ? s.vel2 : s.vel1, 0.0, 1e-9);

        // The history is 100 samples 5 ms apart, from −0.5 s to −0.005 s, one row each, leaving
        // the model clock at 0.
        ASSERT_EQ(record.samples.size(), 100u);
        ASSERT_EQ(record.rows.size(), 100u);
        EXPECT_NEAR(record.samples.front().time, -0.5, 1e-12);
        EXPECT_NEAR(record.samples.back().time, -0.005, 1e-12);
        // The load is the stretch force on both sides of the wheel, twice the heavier weight:
        // 2·0.75·9.807 ≈ 14.71 N in the first case.
        EXPECT_NEAR(record.rows.back().cells[3], 2 * heavy * g, 1e-6);
        EXPECT_NEAR(s.time, 0.0, 1e-12);
    }
}

// No drag, from the relaxed start: the stretch s = x1 + x2 − 1 obeys
// s'' = 2g − k(1/m1 + 1/m2)·s, until the lighter weight reaches the wheel.
TEST(PulleyTest, UndampedStretchOscillatesAsTheClosedFormGives)
{
    for (const auto& [m1, m2] : {std::pair{0.75, 0.5}, std::pair{0.3, 0.9}}) {
        DynamicsModel model = pulley(m1, m2, 0);
        DynamicsModel::Record record;
        model.writeHistory(DynamicsModel::Pulley, record);
        const auto& s = model.state();
        // For (0.75, 0.5): ω² = 250·(1/0.75 + 1/0.5) ≈ 833.3, ω ≈ 28.9 rad/s, and the stretch
        // swings about 2g/ω² ≈ 0.0235 m.
        const double k = 250, omega = std::sqrt(k * (1 / m1 + 1 / m2));
        const double rest = 2 * g / (omega * omega);
        const double s0 = s.pos1 + s.pos2 - 1, rate0 = s.vel1 + s.vel2, t0 = s.time;
        const bool lightIsLeft = m1 < m2;

        int checked = 0;
        bool reachedWheel = false;
        for (int tick = 0; tick < 400 && !reachedWheel; ++tick) {
            model.advance(DynamicsModel::Pulley, record);
            for (const auto& sample : record.samples) {
                const double lightPos = lightIsLeft ? sample.values[0] : sample.values[1];
                // The closed form is only checked while the lighter weight is more than 0.05 m
                // below the wheel.
                if (lightPos < 0.05) {
                    reachedWheel = true;
                    break;
                }
                const double t = sample.time - t0;
                const double expected = rest + (s0 - rest) * std::cos(omega * t) + rate0 / omega * std::sin(omega * t);
                EXPECT_NEAR(sample.values[0] + sample.values[1] - 1, expected, 2e-5) << "t = " << t;
                EXPECT_NEAR(sample.values[2], 2 * k * (sample.values[0] + sample.values[1] - 1), 1e-9);
                ++checked;
            }
        }
        EXPECT_TRUE(reachedWheel);
        EXPECT_GT(checked, 100);
    }
}

TEST(PulleyTest, AWeightNeverRisesAboveTheWheel)
{
    // The 0.1 kg weight, against 1 kg with no drag, is pulled up to the wheel; its position must
    // stop at 0 and reach it exactly.
    DynamicsModel model = pulley(1.0, 0.1, 0);
    DynamicsModel::Record record;
    model.writeHistory(DynamicsModel::Pulley, record);
    bool atWheel = false;
    for (int tick = 0; tick < 300; ++tick) {
        model.advance(DynamicsModel::Pulley, record);
        // Every tick writes one table row and four plot samples; the row's first cell equals the
        // model time times 1e6 exactly.
        ASSERT_EQ(record.rows.size(), 1u);
        ASSERT_EQ(record.samples.size(), 4u);
        EXPECT_EQ(record.rows.front().cells[0], model.state().time * 1e6);
        for (const auto& sample : record.samples) {
            ASSERT_GE(sample.values[0], 0.0);
            ASSERT_GE(sample.values[1], 0.0);
            atWheel = atWheel || sample.values[1] == 0.0;
        }
    }
    EXPECT_TRUE(atWheel);
}

TEST(ModelTest, NoSystemWritesNothingAndKeepsTheHistoryPending)
{
    // The planted sample is cleared too, and the history stays pending with the clock at 0.
    DynamicsModel model = pendulum();
    DynamicsModel::Record record;
    record.samples.push_back({1, {1, 1, 1}});
    model.writeHistory(DynamicsModel::NoSystem, record);
    model.advance(DynamicsModel::NoSystem, record);
    EXPECT_TRUE(record.samples.empty());
    EXPECT_TRUE(model.state().historyPending);
    EXPECT_EQ(model.state().time, 0.0);

    // A reset keeps the density alone.
    model.reset();
    EXPECT_EQ(model.state().density, 1950);
    EXPECT_EQ(model.state().mass, 0.01);
}

}  // namespace
