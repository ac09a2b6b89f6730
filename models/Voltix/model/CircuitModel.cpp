#include "CircuitModel.h"

#include <cmath>

namespace {

// A decaying charge or current that has fallen far below anything the circuit
// can show is rest. Left alone it would sink into subnormal numbers and stay
// there (the Euler step rounds back to the same value), and every further
// step on such numbers is many times slower. The loops settle their state
// every `settleInterval` steps, which keeps the test out of the per-step work.
constexpr int settleInterval = 1024;

bool settlesAfter(int step)
{
    return step % settleInterval == settleInterval - 1;
}

void settle(double& value)
{
    constexpr double rest = 1e-200;
    if (std::abs(value) < rest)
        value = 0.0;
}

}  // namespace

void CircuitModel::reset()
{
    supplyFactor = 0.0f;
    time = 0.0;
    timeStep = defaultTimeStep;
    charge = 0.0;
    chargeStep = 0.0;
    coilCurrent = 0.0;
    coilCurrentStep = 0.0;
    loopCurrent = 0.0;
}

void CircuitModel::setElements(double sourceVoltage, double resistanceR, double secondValue, double inductanceL)
{
    voltage = sourceVoltage;
    resistance = resistanceR;
    capacitance = secondValue;
    inductance = inductanceL;
}

std::optional<CircuitModel::Sample> CircuitModel::advance(int circuit)
{
    switch (circuit) {
        case Capacitor:
            return advanceCapacitor();
        case Coil:
            return advanceCoil();
        case Oscillating:
            return advanceOscillating();
        default:
            return std::nullopt;
    }
}

// Explicit Euler on the charge; the current is the charge step of the last step.
CircuitModel::Sample CircuitModel::advanceCapacitor()
{
    const double drive = supplyFactor * voltage;
    double t = time;
    double q = charge;
    double dq = chargeStep;
    for (int i = 0; i < stepsPerTick; ++i) {
        t += timeStep;
        dq = timeStep * (drive - q / capacitance) / resistance;
        q += dq;
        if (settlesAfter(i))
            settle(q);
    }
    time = t;
    charge = q;
    chargeStep = dq;
    return {t, q / capacitance, dq / timeStep, 0.0};
}

// Explicit Euler on the coil current. The loop holds R1 with the supply on and
// R1 + R2 with it off; `capacitance` holds R2 here.
CircuitModel::Sample CircuitModel::advanceCoil()
{
    const double drive = supplyFactor * voltage;
    const double secondResistance = capacitance;
    const float loopResistance = static_cast<float>((1.0f - supplyFactor) * secondResistance + resistance);
    double t = time;
    double current = coilCurrent;
    double dI = coilCurrentStep;
    for (int i = 0; i < stepsPerTick; ++i) {
        dI = timeStep * (drive - loopResistance * current) / inductance;
        current += dI;
        if (settlesAfter(i))
            settle(current);
        t += timeStep;
    }
    time = t;
    coilCurrent = current;
    coilCurrentStep = dI;
    return {t, inductance * dI / timeStep, current, drive - current * secondResistance * (1.0f - supplyFactor)};
}

// Semi-implicit Euler: the charge moves with the old current, the current
// then changes with the new charge.
CircuitModel::Sample CircuitModel::advanceOscillating()
{
    const double drive = supplyFactor * voltage;
    double t = time;
    double q = charge;
    double current = loopCurrent;
    for (int i = 0; i < stepsPerTick; ++i) {
        q += timeStep * current;
        const double rate = (drive - resistance * current - q / capacitance) / inductance;
        current += timeStep * rate;
        if (settlesAfter(i)) {
            settle(q);
            settle(current);
        }
        t += timeStep;
    }
    time = t;
    charge = q;
    loopCurrent = current;
    return {t, q / capacitance, current, 0.0};
}
