/*
 * Steps the two systems from the shared State in fixed substeps and writes what the plot and table
 * need into a Record, which is cleared on each call. After a reset and the setters, writeHistory
 * runs once: the pulley is relaxed first, then both systems write a resting stretch from -0.5 s up
 * to 0. Each advance then runs 16667 substeps from the stored state, samples every 5555th, and
 * stores time, positions and velocities back.
 */
#include "DynamicsModel.h"

#include <algorithm>
#include <cmath>

namespace {

// The starting history covers -0.5 s up to 0, written every 5000 steps, which is 5 ms at the 1 µs
// step.
constexpr double historyStart = -0.5;
constexpr int historyStepFactor = 5000;
// Relaxation runs 100000 steps, each 100 times the normal step, which is 10 s of model time at the
// default. The damping of 50 per second brings the weights to rest.
constexpr int relaxationSteps = 100000;
constexpr int relaxationStepFactor = 100;
constexpr double relaxationDamping = 50.0;
// How sharply the brake near the wheel falls off with depth, 1/m.
constexpr double wheelBrakeFalloff = 10000.0;

// exp(-10000·x): the brake's strength near the wheel. Below -746 the
// exponential is 0 in double precision; it is not computed there, where the
// library's underflow path would cost more than the rest of the step.
double wheelBrake(double x)
{
    const double exponent = -wheelBrakeFalloff * x;
    return exponent < -746.0 ? 0.0 : std::exp(exponent);
}

double sign(double v)
{
    return v >= 0 ? 1.0 : -1.0;
}

}  // namespace

void DynamicsModel::reset()
{
    const double density = s.density;
    s = State{};
    s.density = density;
}

void DynamicsModel::placeWeights()
{
    if (s.mass1 >= s.mass2) {
        s.pos1 = 0;
        s.pos2 = 1;
    } else {
        s.pos1 = 1;
        s.pos2 = 0;
    }
}

void DynamicsModel::setPendulumBody(double axleRadius, double discRadius, double density)
{
    const double r = axleRadius, R = discRadius;
    // Steel at 7800 kg/m³. At the pendulum preset, r = 0.019 gives about 0.885 kg, and the disc (R
    // = 0.075, 1950 kg/m³) gives about 0.323 kg.
    const double axleMass = static_cast<float>(7800.0 * pi * r * r * 0.1);
    const double discMass = static_cast<float>(density * pi * (R * R - r * r) * 0.01);
    s.axleRadius = r;
    s.discRadius = R;
    s.density = density;
    s.mass = axleMass + discMass;
    // Each part counts as a solid cylinder, m r²/2, and each term is rounded to float before they
    // are summed.
    s.inertia = static_cast<double>(static_cast<float>(axleMass * r * r / 2)) +
                static_cast<double>(static_cast<float>(discMass * R * R / 2));
}

void DynamicsModel::setPulleyMasses(double mass1, double mass2)
{
    s.mass1 = mass1;
    s.mass2 = mass2;
}

double DynamicsModel::pendulumAcceleration() const
{
    // a = g / (I/(m r²) + 1). At the preset I/(m r²) ≈ 2.45, giving about 2.84 m/s².
    return gravity / (s.inertia / (s.mass * s.axleRadius * s.axleRadius) + 1);
}

double DynamicsModel::pendulumFreeTension() const
{
    return gravity * s.mass * (1 - 1 / (s.inertia / (s.mass * s.axleRadius * s.axleRadius) + 1));
}

void DynamicsModel::writeHistory(int system, Record& record)
{
    record.clear();
    if (system == Pendulum) {
        writePendulumHistory(record);
    } else if (system == Pulley) {
        relaxPulley();
        writePulleyHistory(record);
    }
}

void DynamicsModel::advance(int system, Record& record)
{
    record.clear();
    if (system == Pendulum)
        advancePendulum(record);
    else if (system == Pulley)
        advancePulley(record);
}

void DynamicsModel::writePendulumHistory(Record& record)
{
    s.historyPending = false;
    s.time = historyStart;
    const double restingTension = s.mass * gravity;
    do {
        // The graph takes -x so a fall plots downward; graph 1 is left at 0.
        record.samples.push_back({s.time, {-s.axlePos, 0.0, restingTension}});
        // The table's time is in microseconds under its header "t, мс".
        record.rows.push_back({{s.time * 1e6, -s.axlePos, restingTension, 0.0}, 3});
        s.time += historyStepFactor * s.timeStep;
    } while (!(s.time > 0));
}

void DynamicsModel::advancePendulum(Record& record)
{
    const double dt = s.timeStep;
    const double m = s.mass, r = s.axleRadius;
    const double a = pendulumAcceleration();
    const double freeTension = pendulumFreeTension();

    double t = s.time, x = s.axlePos, v = s.axleVel;
    for (int n = 0; n < substepsPerTick; ++n) {
        bool turnEnded = false;
        if (!s.bouncing) {
            v += a * dt;
            x += v * dt;
            t += dt;
        } else {
            s.bouncePhase = s.bounceRate * (t - s.bounceStartTime);
            // In a turn x is not integrated but follows r·sin of the phase from the entry point,
            // going down by up to r and back.
            x = s.bounceStartPos + r * std::sin(s.bouncePhase);
            t += dt;
            if (t - s.bounceStartTime > s.bounceDuration) {
                // The axle leaves the turn at the height it entered it, with
                // the speed of a fall from the start to there.
                s.bouncing = false;
                x = turnEndPosition;
                // v = -√(2 a x) is the speed of a fall from rest over x, negative for the climb;
                // at a ≈ 2.84 and x = 0.4499 it is about 1.6 m/s.
                v = -std::sqrt(2 * a * turnEndPosition);
                turnEnded = true;
            }
        }
        // Passing threadLength starts a turn lasting π r/|v|, half a period of rate |v|/r, with
        // the velocity stored reversed.
        if (!turnEnded && !s.bouncing && x > threadLength) {
            s.bouncing = true;
            s.bounceStartTime = t;
            s.bounceStartPos = x;
            s.bounceDuration = pi * r / std::abs(v);
            s.bounceRate = std::abs(v) / r;
            s.bounceCount = (s.bounceCount + 1) % 4;
            v = -v;
            x = turnEndPosition;
        }
        // n = 0, 5555, 11110 and 16665: four samples per tick.
        if (n % substepsPerSample == 0) {
            double tension = freeTension;
            if (s.bouncing)
                tension += m * s.bounceRate * s.bounceRate * r * std::sin(s.bounceRate * (t - s.bounceStartTime));
            record.samples.push_back({t, {-x, 0.0, tension}});
            record.rows.push_back({{t * 1e6, -x, tension, 0.0}, 3});
        }
    }
    s.time = t;
    s.axlePos = x;
    s.axleVel = v;
}

void DynamicsModel::relaxPulley()
{
    const double h = relaxationStepFactor * s.timeStep;
    const double k = stiffness();
    // The lighter weight, placed 1 m down, is pinned at depth 1 every step while the heavier one
    // settles against it.
    const bool holdLeft = s.mass1 < s.mass2;
    double x1 = s.pos1, x2 = s.pos2, v1 = s.vel1, v2 = s.vel2;
    for (int step = 0; step < relaxationSteps; ++step) {
        const double stretch = x1 + x2 - 1;
        // Here the brake pushes down, away from the wheel, and fades within about 0.1 mm of depth
        // 0 (e^-1 at 0.0001 m).
        const double a1 = gravity - k / s.mass1 * stretch - relaxationDamping * v1 + wheelBrake(x1);
        const double a2 = gravity - k / s.mass2 * stretch - relaxationDamping * v2 + wheelBrake(x2);
        x1 += h * v1;
        x2 += h * v2;
        if (holdLeft)
            x1 = 1;
        else
            x2 = 1;
        v1 += h * a1;
        v2 += h * a2;
        s.time += h;
    }
    s.pos1 = x1;
    s.pos2 = x2;
    s.vel1 = v1;
    s.vel2 = v2;
}

void DynamicsModel::writePulleyHistory(Record& record)
{
    s.historyPending = false;
    s.time = historyStart;
    // The load on the block is twice the thread's tension, k · stretch.
    const double load = 2 * stiffness() * (s.pos1 + s.pos2 - 1);
    do {
        record.rows.push_back({{s.time * 1e6, s.pos1, s.pos2, load}, 4});
        record.samples.push_back({s.time, {s.pos1, s.pos2, load}});
        s.time += historyStepFactor * s.timeStep;
    } while (!(s.time > 0));
}

void DynamicsModel::advancePulley(Record& record)
{
    const double dt = s.timeStep;
    const double k = stiffness(), c = dragCoefficient();
    const double m1 = s.mass1, m2 = s.mass2;
    double t = s.time, x1 = s.pos1, x2 = s.pos2, v1 = s.vel1, v2 = s.vel2, load = s.blockLoad;
    for (int n = 0; n < substepsPerTick; ++n) {
        const double stretch = x1 + x2 - 1;
        const double stretchRate = v1 + v2;
        // The drag |c (v1 + v2) v1| takes v1's sign and so opposes that weight's motion; here the
        // wheel brake scales with v1.
        const double a1 = gravity - k / m1 * stretch - sign(v1) * std::abs(c * stretchRate * v1) - v1 * wheelBrake(x1);
        const double a2 = gravity - k / m2 * stretch - sign(v2) * std::abs(c * stretchRate * v2) - v2 * wheelBrake(x2);
        // Positions use the old velocities and are clamped at 0, the wheel; the accelerations come
        // from the state before the step.
        x1 = std::max(0.0, x1 + v1 * dt);
        x2 = std::max(0.0, x2 + v2 * dt);
        v1 += a1 * dt;
        v2 += a2 * dt;
        load = 2 * k * (x1 + x2 - 1);
        t += dt;
        if (n % substepsPerSample == 0)
            record.samples.push_back({t, {x1, x2, load}});
    }
    // The table gets one row per tick with the end state, unlike the pendulum's row per sample.
    record.rows.push_back({{t * 1e6, x1, x2, load}, 4});
    s.time = t;
    s.pos1 = x1;
    s.pos2 = x2;
    s.vel1 = v1;
    s.vel2 = v2;
    s.blockLoad = load;
}
