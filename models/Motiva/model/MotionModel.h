#pragma once

#include <array>
#include <optional>

// The three mechanical systems, each advanced in ticks of 10000 substeps of
// 1 us. System numbers follow the system combo box: 0 none, 1 boat crossing a
// river, 2 ball thrown with optional quadratic air drag, 3 two perpendicular
// oscillations.
class MotionModel {
public:
    enum System { NoSystem = 0, Boat = 1, Throw = 2, Oscillations = 3 };

    // The five slider values divided by 1000, in single precision.
    using Parameters = std::array<float, 5>;

    // What a tick records: the time, the two coordinates the plot and the
    // table show (for the throw the height above the ground) and the point
    // handed to the scene in its normalised coordinates.
    struct Record {
        double time;
        double x;
        double y;
        double sceneX;
        double sceneY;
    };

    // Back to the start of `system`: t = 0, the ball at the launch height for
    // the throw, the ball's velocity from the launch speed and angle.
    void reset(int system, const Parameters& parameters);

    // Advances `system` by one tick with the parameters as they stand, with
    // air drag on the ball when `drag` is set. Nothing happens, and nothing is
    // returned, for a number that is no system.
    std::optional<Record> advance(int system, const Parameters& parameters, bool drag);

    // The boat passed the far bank or the ball went below the ground.
    bool finished() const { return end; }

    double time() const { return t; }
    double x() const { return posX; }
    double y() const { return posY; }
    double ballVx() const { return velocityX; }
    double ballVy() const { return velocityY; }
    // The ball's weight and the magnitude of the drag force on it in the last
    // substep of the last throw tick, in newtons.
    double ballWeight() const { return weight; }
    double dragForce() const { return drag; }

    static constexpr int substepsPerTick = 10000;
    static constexpr double substep = 1e-6;
    static constexpr double gravity = 9.81;
    static constexpr double pi = 3.14159265;
    static constexpr double riverWidth = 50.0;

private:
    Record advanceBoat(const Parameters& p);
    Record advanceThrow(const Parameters& p, bool dragOn);
    Record advanceOscillations(const Parameters& p);

    double t = 0.0;
    double dt = substep;
    double posX = 0.0;
    double posY = 0.0;
    double velocityX = 0.0;
    double velocityY = 0.0;
    double weight = 0.0;
    double drag = 0.0;
    bool end = false;
};
