#pragma once

#include "GasParameters.h"

// An ideal gas in a cylinder closed by a driven piston, exchanging heat with
// the walls (kept at 300 K), integrated by the explicit Euler method. One
// tick is 10000 steps of 1 us. The equation of state and the step use the
// gas constant 8.3; the amount at rest is that of 100000 Pa and 300 K with
// 8.314.
class GasModel {
public:
    // Gas kinds by the combo box's index.
    enum Gas { Monatomic = 0, Diatomic = 1, Polyatomic = 2 };

    // State at the end of a tick: what the plots and the table show.
    struct Sample {
        double time;         // s
        double pressure;     // Pa
        double volume;       // m^3
        double temperature;  // K
    };

    // What a tick did besides integrating.
    struct TickResult {
        Sample state;
        bool driveTurnedOff;  // the drive switched itself off during the tick
    };

    static constexpr int stepsPerTick = 10000;
    static constexpr double timeStep = 1e-6;
    static constexpr double cylinderLength = 0.1;
    static constexpr double pistonArea = 7.853981625e-5;
    static constexpr double outerEnd = 0.9999;
    static constexpr double wallTemperature = 300.0;
    static constexpr double gasConstant = 8.3;
    static constexpr double restGasConstant = 8.314;
    // 100000 Pa x S L / (8.314 x 300 K).
    static constexpr double baseAmount = 3.148898093577099e-4;

    // Molar heat capacity at constant volume in units of the gas constant;
    // 1 for an index that is no gas.
    static double heatCapacity(int gas);

    // The initial gas state: 100000 Pa, 300 K, S L, the piston at the outer
    // end moving in, the drive off. The parameters are kept.
    void reset();

    // Advances the run by one tick. With `compressionOnly` the drive switches
    // itself off at the turn.
    TickResult advance(int gas, bool compressionOnly);

    void setDrive(bool on);
    bool driveOn() const { return drive; }

    // Used from the next tick on.
    void setParameters(const GasParameters& values) { parameters = values; }

    // The piston position as a fraction of the cylinder length; the scene
    // reads it at every paint.
    const double& position() const { return x; }
    // -1 moving in (compression), +1 moving out.
    double direction() const { return dir; }
    Sample state() const { return {time, pressure, volume, temperature}; }

private:
    void turnDriveOff();

    GasParameters parameters{1.0f, 1.0f, 1.0f, 1.0f};

    bool drive = false;
    float driveFactor = 0.0f;
    bool turnedOff = false;

    double time = 0.0;
    double pressure = 100000.0;
    double volume = pistonArea * cylinderLength;
    double temperature = wallTemperature;
    double dir = -1.0;
    double x = outerEnd;
};
