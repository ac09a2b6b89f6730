/*
 * Steps three mechanical systems through ticks of fixed substeps. reset sets the time, the
 * position and the ball's launch velocity for a system. advance then picks a stepper by system
 * number, which runs 10000 substeps of dt, updates the shared position and time and returns a
 * Record. The boat and the throw set the end flag that finished reports. Parameters are read on
 * every tick, so slider changes act mid-run, except the throw's launch values.
 */
#include "MotionModel.h"

#include <cmath>

namespace {

double sign(double v)
{
    // Zero counts as positive, and the drag term is zero there anyway since it scales with v
    // squared.
    return v >= 0 ? 1.0 : -1.0;
}

}  // namespace

void MotionModel::reset(int system, const Parameters& p)
{
    end = false;
    posX = 0.0;
    // For the throw the ground lies at -1, so p[0] = 0.5 puts the ball at 1.5, a height of 2.5 m.
    posY = system == Throw ? 5 * p[0] - 1.0 : 0.0;
    const double angle = p[2];
    const float speed = 10 * p[1];
    velocityX = std::cos(angle) * speed;
    // p[1] = 0.5 with angle 0 gives a velocity of (5, 0) m/s.
    velocityY = std::sin(angle) * speed;
    weight = 0.0;
    drag = 0.0;
    dt = substep;
    t = 0.0;
}

std::optional<MotionModel::Record> MotionModel::advance(int system, const Parameters& p, bool dragOn)
{
    switch (system) {
        case Boat:
            return advanceBoat(p);
        case Throw:
            return advanceThrow(p, dragOn);
        case Oscillations:
            return advanceOscillations(p);
        default:
            return std::nullopt;
    }
}

MotionModel::Record MotionModel::advanceBoat(const Parameters& p)
{
    const double angle = p[2];
    const float boatSpeed = 5 * p[1];
    // The angle is taken from the normal to the bank. Its sine carries the boat along the river,
    // where the current p[3] adds, and its cosine across it. At angle 0 and 2.5 m/s the boat
    // reaches 50 m at t = 20 s, after 2000 ticks.
    const double vx = std::sin(angle) * boatSpeed + p[3];
    const double vy = std::cos(angle) * boatSpeed;
    for (int i = 0; i < substepsPerTick; ++i) {
        posX += vx * dt;
        posY += vy * dt;
        t += dt;
    }
    if (posY > riverWidth)
        end = true;
    return {t, posX, posY, posX / riverWidth, posY / riverWidth};
}

MotionModel::Record MotionModel::advanceThrow(const Parameters& p, bool dragOn)
{
    const float diameter = 50 * p[3] / 100;
    const double area = 0.2 * pi * diameter * diameter;
    const float mass = 5000 * p[4] / 1000;
    // Diameter 50 * p[3] cm in metres and mass 5000 * p[4] g in kg, so 0.5 each gives 0.25 m, 2.5
    // kg and k of about 0.0157. With drag off k is 0 and only gravity acts.
    const double k = (dragOn ? 1.0 : 0.0) * area / mass;
    double lastVx = velocityX;
    double lastVy = velocityY;
    for (int i = 0; i < substepsPerTick; ++i) {
        // The velocity at the start of the last substep is kept for the drag read-out.
        lastVx = velocityX;
        lastVy = velocityY;
        velocityX -= dt * k * velocityX * velocityX * sign(velocityX);
        velocityY -= gravity * dt + dt * k * velocityY * velocityY * sign(velocityY);
        // The position uses the velocity just updated in this substep.
        posX += velocityX * dt;
        posY += velocityY * dt;
        t += dt;
    }
    weight = mass * gravity;
    // Each component is m k v^2; the read-out shows their magnitude together.
    drag = mass * k * std::sqrt(lastVx * lastVx * lastVx * lastVx + lastVy * lastVy * lastVy * lastVy);
    // The run ends once the ball passes below the ground at -1, and the returned height is then
    // negative.
    if (posY < -1.0)
        end = true;
    const double height = posY + 1.0;
    // Scene coordinates are x/6 and (y - 5)/6.
    return {t, posX, height, posX / 6, posY / 6 - 5.0 / 6};
}

MotionModel::Record MotionModel::advanceOscillations(const Parameters& p)
{
    // Every substep overwrites the position, so only the last one's is kept:
    // the time is stepped as the substeps step it and the position taken at
    // the last substep's time.
    double last = t;
    for (int i = 0; i < substepsPerTick; ++i) {
        last = t;
        t += dt;
    }
    const float omegaX = 2 * p[3];
    const float omegaY = 2 * p[4];
    // Amplitude is 0.8 times p[0] and angular frequency 2 times p[3], so 0.5 gives 0.4 and 1
    // rad/s. The recorded time is one substep after the time used for the position.
    posX = 0.8 * p[0] * std::sin(omegaX * last);
    posY = 0.8 * p[1] * std::sin(omegaY * last + p[2]);
    return {t, posX, posY, posX, posY};
}
