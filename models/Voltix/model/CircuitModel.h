#pragma once

#include <optional>

// The three transient circuits, integrated with a fixed time step from rest.
// Circuit numbers follow the circuit combo box: 0 none, 1 capacitor with a
// resistor, 2 coil with the resistors R1 and R2, 3 series oscillating circuit.
class CircuitModel {
public:
    enum Circuit { NoCircuit = 0, Capacitor = 1, Coil = 2, Oscillating = 3 };

    // State at the end of a tick: what the plot and the table show.
    struct Sample {
        double time;
        double voltage;  // across C (circuits 1 and 3) or L (circuit 2)
        double current;
        double resistorVoltage;  // across R2, circuit 2 only
    };

    // Back to rest: supply off, t = 0, no charge and no current. The steps
    // per tick and the element values are kept.
    void reset();

    // Advances the circuit by the steps per tick and returns its state, or
    // nothing (and no time passes) for a number that is no circuit.
    std::optional<Sample> advance(int circuit);

    void setSupplyFactor(float factor) { supplyFactor = factor; }
    void setStepsPerTick(int steps) { stepsPerTick = steps; }
    // In the coil circuit `secondValue` is the resistance R2 in ohms,
    // otherwise the capacitance in farads.
    void setElements(double sourceVoltage, double resistanceR, double secondValue, double inductanceL);

    double modelTime() const { return time; }
    int steps() const { return stepsPerTick; }

    static constexpr double defaultTimeStep = 1e-7;

private:
    Sample advanceCapacitor();
    Sample advanceCoil();
    Sample advanceOscillating();

    float supplyFactor = 0.0f;
    int stepsPerTick = 0;
    double voltage = 0.0;
    double resistance = 0.0;
    double capacitance = 0.0;
    double inductance = 0.0;
    double time = 0.0;
    double timeStep = defaultTimeStep;
    double charge = 0.0;
    double chargeStep = 0.0;
    double coilCurrent = 0.0;
    double coilCurrentStep = 0.0;
    double loopCurrent = 0.0;
};
