#pragma once

#include <array>
#include <vector>

// The two mechanical systems of the dynamics model, integrated with a fixed
// step of 1 us: Maxwell's pendulum (semi-implicit Euler) falling on its
// thread, turning at its end and climbing back, and two weights over a
// pulley on an elastic thread of 1 m rest length (explicit Euler).
//
// The state is plain data, read by the window and the scene; the window sets
// the parameters from its sliders.
class DynamicsModel {
public:
    enum System { NoSystem = 0, Pendulum = 1, Pulley = 2 };

    static constexpr double gravity = 9.80665;
    static constexpr double pi = 3.14159265;
    static constexpr int substepsPerTick = 16667;
    static constexpr int substepsPerSample = 5555;
    // Where the thread ends, and where a turn at its end leaves the axle.
    static constexpr double threadLength = 0.45;
    static constexpr double turnEndPosition = 0.4499;

    struct State {
        double time = 0;
        double timeStep = 1e-6;
        bool historyPending = true;
        std::array<double, 4> params{};  // slider values / 1000

        // Pendulum: x and v positive downward.
        double axlePos = 0;
        double axleVel = 0;
        double mass = 0.01;
        double axleRadius = 0.01;
        double discRadius = 0.01;
        double inertia = 0.01;
        double density = 0;   // kept by reset
        int bounceCount = 0;  // turns at the thread's end, modulo 4
        bool bouncing = false;
        double bounceStartPos = 0;
        double bounceStartTime = 0;
        double bounceDuration = 0;
        double bouncePhase = 0;
        double bounceRate = 1.0;

        // Pulley: depths below the wheel, positive downward.
        double mass1 = 0;
        double mass2 = 0;
        double pos1 = 0;
        double pos2 = 0;
        double vel1 = 0;
        double vel2 = 0;
        double blockLoad = 0;
    };

    // A point of the three graphs: graph 1 is the pulley's right weight and
    // unused by the pendulum.
    struct Sample {
        double time;
        std::array<double, 3> values;
    };

    // A row of the table: the time (in units of 1e-6 s) and two or three values.
    struct Row {
        std::array<double, 4> cells;
        int count;
    };

    // What a tick or a starting history adds to the graphs and the table.
    // Cleared by each call that fills it; its storage is reused.
    struct Record {
        std::vector<Sample> samples;
        std::vector<Row> rows;
        void clear()
        {
            samples.clear();
            rows.clear();
        }
    };

    // Every member back to its start; the density stays.
    void reset();
    // The heavier weight at the wheel, the lighter one 1 m below it (the left
    // one at the wheel when both are equal).
    void placeWeights();

    void setParams(const std::array<double, 4>& params) { s.params = params; }
    // Axle (a steel cylinder 0.1 m long) and disc (0.01 m thick) from their
    // radii and the disc's density, masses and inertia in single precision.
    void setPendulumBody(double axleRadius, double discRadius, double density);
    void setPulleyMasses(double mass1, double mass2);

    // Once after a reset: the pendulum at rest for 0.5 s, or the pulley
    // relaxed and then held for 0.5 s. Clears historyPending; no system
    // writes nothing and keeps it set.
    void writeHistory(int system, Record& record);
    // One tick of the system: 16667 substeps. No system does nothing.
    void advance(int system, Record& record);

    // Acceleration of the falling pendulum, and its thread's tension then.
    double pendulumAcceleration() const;
    double pendulumFreeTension() const;
    double stiffness() const { return 1000.0 * s.params[0]; }
    double dragCoefficient() const { return 0.1 * s.params[1]; }

    const State& state() const { return s; }

private:
    void advancePendulum(Record& record);
    void advancePulley(Record& record);
    void writePendulumHistory(Record& record);
    void relaxPulley();
    void writePulleyHistory(Record& record);

    State s;
};
