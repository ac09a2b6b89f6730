// The three systems against the mechanics they model (g = 9.81 m/s^2).
#include "MotionModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr double g = 9.81;

// Parameters as the window makes them from slider values.
MotionModel::Parameters fromSliders(int s0, int s1, int s2, int s3, int s4)
{
    // Each value is divided by 1000, so 500 becomes 0.5. The result is float, and the tests read
    // it back as p[i].
    return {s0 / 1000.0f, s1 / 1000.0f, s2 / 1000.0f, s3 / 1000.0f, s4 / 1000.0f};
}

// Runs ticks until the run finishes or `maxTicks` have passed.
std::vector<MotionModel::Record> run(MotionModel& model, int system, const MotionModel::Parameters& p, bool drag,
                                     int maxTicks)
{
    std::vector<MotionModel::Record> records;
    // Stopping on finished() makes the last record the first one past the end condition. advance
    // is dereferenced, so `system` must be one that yields a record, which NoSystem does not.
    while (!model.finished() && static_cast<int>(records.size()) < maxTicks)
        records.push_back(*model.advance(system, p, drag));
    return records;
}

// The time at which a recorded coordinate crosses `level`, interpolated
// between the last two records; `y` picks the coordinate.
double crossing(const std::vector<MotionModel::Record>& r, double level, double MotionModel::Record::*y)
{
    const auto &a = r[r.size() - 2], &b = r.back();
    // Linear interpolation within the last step. It needs at least two records and a change in the
    // coordinate across that step.
    return a.time + (level - a.*y) / (b.*y - a.*y) * (b.time - a.time);
}

TEST(MotionModelTest, BoatCrossesInWidthOverNormalSpeedAndDriftsWithTheSumOfAlongBankSpeeds)
{
    const struct {
        int speed, angle, current;
    } cases[] = {{500, 0, 500}, {500, 500, 500}, {1000, -800, 300}, {200, 1200, 0}, {700, -300, 1000}};
    for (const auto& c : cases) {
        const auto p = fromSliders(500, c.speed, c.angle, c.current, 500);
        const double v = 5 * p[1], theta = p[2], u = p[3];
        // For example, {500, 0, 500} gives v = 2.5, theta = 0 and u = 0.5, so the 50 m crossing
        // takes 20 s and drifts 10 m.
        const double crossingTime = 50 / (v * std::cos(theta));
        const double drift = v * std::sin(theta) + u;

        MotionModel model;
        model.reset(MotionModel::Boat, p);
        const auto records = run(model, MotionModel::Boat, p, false, 100000);
        ASSERT_TRUE(model.finished()) << c.angle;
        const auto &last = records.back(), &before = records[records.size() - 2];
        EXPECT_LT(before.y, 50.0);
        EXPECT_GT(last.y, 50.0);
        // The last tick overshoots the bank by at most one 0.01 s step at the across speed.
        EXPECT_LE(last.y, 50.0 + v * std::cos(theta) * 0.01 + 1e-9);
        EXPECT_NEAR(crossing(records, 50.0, &MotionModel::Record::y), crossingTime, 1e-6) << c.angle;
        // x grows linearly in time, so the drift holds exactly at the last record and not only at
        // the crossing.
        EXPECT_NEAR(last.x, drift * last.time, 1e-6) << c.angle;
        EXPECT_NEAR(last.sceneX, last.x / 50, 1e-12);
        EXPECT_NEAR(last.sceneY, last.y / 50, 1e-12);
    }
}

TEST(MotionModelTest, BoatThatCannotReachTheFarBankNeverLands)
{
    // With zero speed nothing moves across. At ±1.571 rad the cosine is slightly negative, so y
    // moves back toward and below zero.
    for (const auto& p : {fromSliders(500, 0, 0, 500, 500), fromSliders(500, 500, 1571, 500, 500),
                          fromSliders(500, 500, -1571, 500, 500)}) {
        MotionModel model;
        model.reset(MotionModel::Boat, p);
        const auto records = run(model, MotionModel::Boat, p, false, 5000);
        EXPECT_FALSE(model.finished());
        EXPECT_EQ(records.size(), 5000u);
        // 5000 ticks of 0.01 s reach 50 s.
        EXPECT_NEAR(records.back().time, 50.0, 1e-6);
        EXPECT_LE(records.back().y, 0.0);
    }
}

TEST(MotionModelTest, HorizontalThrowWithoutDragFollowsFreeFall)
{
    const auto p = fromSliders(500, 500, 0, 500, 500);  // 2.5 m, 5 m/s, 0 rad
    const double h = 2.5, v = 5.0;
    MotionModel model;
    model.reset(MotionModel::Throw, p);
    // The model's own y is the height minus one, unlike the records' y, which is the height
    // itself.
    EXPECT_DOUBLE_EQ(model.y() + 1, h);

    const auto records = run(model, MotionModel::Throw, p, false, 10000);
    ASSERT_TRUE(model.finished());
    for (const auto& r : records) {
        EXPECT_NEAR(r.x, v * r.time, 1e-9);
        // x is held to 1e-9 because the horizontal speed is constant; y is held only to 1e-4.
        EXPECT_NEAR(r.y, h - g * r.time * r.time / 2, 1e-4) << r.time;
        // At y = 0 this gives -1, the value that the scene maps to its ground line.
        EXPECT_NEAR(r.sceneY, (r.y - 1) / 6 - 5.0 / 6, 1e-12);
    }
    EXPECT_LT(records.back().y, 0.0);
    EXPECT_GT(records[records.size() - 2].y, 0.0);
    const double landing = crossing(records, 0.0, &MotionModel::Record::y);
    // The chord between two ticks cuts the parabola short by at most g dt^2 / 8.
    EXPECT_NEAR(landing, std::sqrt(2 * h / g), 5e-5);
    // The range tolerance is v times the time tolerance: 5 × 5e-5.
    EXPECT_NEAR(v * landing, v * std::sqrt(2 * h / g), 2.5e-4);
    EXPECT_DOUBLE_EQ(model.dragForce(), 0.0);
    // Slider 500 gives 5 × 0.5 = 2.5 kg, so the weight is 2.5 g.
    EXPECT_NEAR(model.ballWeight(), 2.5 * g, 1e-6);
}

TEST(MotionModelTest, ThrowFromTheGroundLandsAtTheRangeOfTheAngle)
{
    for (int speed : {300, 500, 1000}) {
        for (int angle : {300, 785, 1200}) {
            // Height 0, speeds of 3, 5 and 10 m/s, and 0.785 rad near the angle of longest range.
            const auto p = fromSliders(0, speed, angle, 500, 500);
            const double v = 10 * p[1], theta = p[2];
            MotionModel model;
            model.reset(MotionModel::Throw, p);
            const auto records = run(model, MotionModel::Throw, p, false, 10000);
            ASSERT_TRUE(model.finished());
            const double landing = crossing(records, 0.0, &MotionModel::Record::y);
            EXPECT_NEAR(landing, 2 * v * std::sin(theta) / g, 1e-4);
            const auto &a = records[records.size() - 2], &b = records.back();
            // x is interpolated to the landing time, because the last record already lies past the
            // ground.
            const double range = a.x + (landing - a.time) / (b.time - a.time) * (b.x - a.x);
            EXPECT_NEAR(range, v * v * std::sin(2 * theta) / g, 1e-3) << speed << " " << angle;
        }
    }
}

TEST(MotionModelTest, HorizontalThrowWithQuadraticDragFollowsItsClosedForms)
{
    // 5 m, 10 m/s, horizontal, ball of 50 cm and 250 g: a strong drag.
    for (const auto& p : {fromSliders(1000, 1000, 0, 1000, 50), fromSliders(1000, 600, 0, 400, 300)}) {
        const double h = 5 * p[0], v0 = 10 * p[1];
        const double diameter = 0.5 * p[3], mass = 5 * p[4];
        // In the first case h = 5, v0 = 10, diameter 0.5 and mass 0.25, so k = 0.2π ≈ 0.628.
        const double k = 0.2 * MotionModel::pi * diameter * diameter / mass;
        MotionModel model;
        model.reset(MotionModel::Throw, p);
        const auto records = run(model, MotionModel::Throw, p, true, 100000);
        ASSERT_TRUE(model.finished());
        ASSERT_GT(records.size(), 50u);
        for (const auto& r : records) {
            const double t = r.time;
            EXPECT_NEAR(r.x, std::log(1 + k * v0 * t) / k, 2e-5 * (1 + r.x)) << t;
            // These closed forms follow from a drag of k v² on each component separately: dvx/dt =
            // -k vx², and a fall from rest with dvy/dt = -g + k vy².
            EXPECT_NEAR(r.y, h - std::log(std::cosh(t * std::sqrt(g * k))) / k, 2e-5 * (1 + h)) << t;
        }
        // The drag read-out: m k v^2 on each component, with the closed-form
        // velocities of the last tick.
        const double t = records.back().time;
        const double vx = v0 / (1 + k * v0 * t);
        const double vy = -std::sqrt(g / k) * std::tanh(t * std::sqrt(g * k));
        EXPECT_NEAR(model.ballVx(), vx, 1e-4);
        EXPECT_NEAR(model.ballVy(), vy, 1e-4);
        // The length of the vector (m k vx², m k vy²).
        EXPECT_NEAR(model.dragForce(), mass * k * std::sqrt(vx * vx * vx * vx + vy * vy * vy * vy), 1e-4);
        EXPECT_NEAR(model.ballWeight(), mass * g, 1e-6);
    }
}

TEST(MotionModelTest, LaunchValuesAreTakenAtTheReset)
{
    // Height 0.4 gives 2 m, speed 0.5 gives 5 m/s, and the angle is 0.785 rad.
    auto p = fromSliders(400, 500, 785, 500, 500);
    MotionModel model;
    model.reset(MotionModel::Throw, p);
    EXPECT_NEAR(model.y(), 5 * 0.4 - 1, 1e-6);
    EXPECT_NEAR(model.ballVx(), 5 * std::cos(0.785), 1e-6);
    EXPECT_NEAR(model.ballVy(), 5 * std::sin(0.785), 1e-6);

    // Later height, speed and angle changes do not move the ball in flight.
    const double vy = model.advance(MotionModel::Throw, p, false)->y;
    p[0] = 1.0f;
    p[1] = 0.1f;
    p[2] = 0.0f;
    const auto r = *model.advance(MotionModel::Throw, p, false);
    // One step later, at 0.01 s, the vertical speed is taken at t = 0.015, the middle of the
    // second tick, using the launch values.
    EXPECT_NEAR(r.y, vy + (5 * std::sin(0.785) - g * 0.015) * 0.01, 1e-5);

    // Other systems start at the origin whatever the height.
    model.reset(MotionModel::Boat, p);
    EXPECT_EQ(model.x(), 0.0);
    EXPECT_EQ(model.y(), 0.0);
    EXPECT_EQ(model.time(), 0.0);
    EXPECT_FALSE(model.finished());
}

TEST(MotionModelTest, OscillationsOfOneToTwoTraceTheirLissajousCurve)
{
    // x = X sin(wt), y = Y sin(2wt): y^2 / Y^2 = 4 (x/X)^2 (1 - (x/X)^2).
    const auto p = fromSliders(1000, 700, 0, 400, 800);
    // X = 0.8 and Y = 0.56. Sliders of 400 and 800 on the last two positions give the 1:2
    // frequency ratio.
    const double X = 0.8 * p[0], Y = 0.8 * p[1];
    MotionModel model;
    model.reset(MotionModel::Oscillations, p);
    double maxX = 0, maxY = 0;
    for (int tick = 0; tick < 2000; ++tick) {
        const auto r = *model.advance(MotionModel::Oscillations, p, false);
        const double u = r.x / X, w = r.y / Y;
        EXPECT_NEAR(w * w, 4 * u * u * (1 - u * u), 1e-5) << r.time;
        // Oscillations use their own coordinates as scene coordinates, unscaled.
        EXPECT_EQ(r.sceneX, r.x);
        EXPECT_EQ(r.sceneY, r.y);
        maxX = std::max(maxX, std::abs(r.x));
        maxY = std::max(maxY, std::abs(r.y));
    }
    EXPECT_NEAR(maxX, X, 1e-3);
    EXPECT_NEAR(maxY, Y, 1e-3);
    EXPECT_FALSE(model.finished());
}

TEST(MotionModelTest, OscillationsOfEqualFrequencyWithAPhaseTraceAnEllipse)
{
    // x = sin(wt), y = sin(wt + phi): x^2 - 2xy cos(phi) + y^2 = sin^2(phi),
    // a line through the centre at phi = 0 and a circle at phi = pi/2.
    for (int phase : {0, 600, 1571, -2500, 3142}) {
        // Phases are in milliradians: 1571 ≈ π/2 and 3142 ≈ π.
        const auto p = fromSliders(900, 900, phase, 600, 600);
        const double A = 0.8 * p[0], phi = p[2];
        MotionModel model;
        model.reset(MotionModel::Oscillations, p);
        for (int tick = 0; tick < 1000; ++tick) {
            const auto r = *model.advance(MotionModel::Oscillations, p, false);
            const double u = r.x / A, w = r.y / A;
            // The equal amplitudes come from the equal 900 sliders, and the 1e-5 tolerance allows
            // for the float phase.
            EXPECT_NEAR(u * u - 2 * u * w * std::cos(phi) + w * w, std::sin(phi) * std::sin(phi), 1e-5)
                << phase << " at " << r.time;
        }
    }
}

TEST(MotionModelTest, OscillationPositionIsThatOfTheTicksLastSubstep)
{
    const auto p = fromSliders(1000, 1000, 400, 1000, 1000);
    MotionModel model;
    model.reset(MotionModel::Oscillations, p);
    for (int tick = 1; tick <= 300; ++tick) {
        const auto r = *model.advance(MotionModel::Oscillations, p, false);
        EXPECT_NEAR(r.time, tick * 0.01, 1e-9);
        // The position lags the record's time by 1e-6 s, the time of the tick's last substep.
        const double tau = r.time - 1e-6;
        // Sliders of 1000 give amplitude 0.8 and angular frequency 2 on both axes, with a phase of
        // p[2] = 0.4 on y.
        EXPECT_NEAR(r.x, 0.8 * std::sin(2 * tau), 1e-10);
        EXPECT_NEAR(r.y, 0.8 * std::sin(2 * tau + p[2]), 1e-10);
    }
}

TEST(MotionModelTest, NoSystemAdvancesNothing)
{
    MotionModel model;
    const auto p = fromSliders(500, 500, 0, 500, 500);
    model.reset(MotionModel::NoSystem, p);
    // advance yields nothing for NoSystem or for the unknown value 7, and time stays at zero.
    EXPECT_FALSE(model.advance(MotionModel::NoSystem, p, true));
    EXPECT_FALSE(model.advance(7, p, true));
    EXPECT_EQ(model.time(), 0.0);
}

}  // namespace
