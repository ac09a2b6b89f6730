/*
 * Advances the gas model one tick at a time. `advance` integrates the piston position, volume,
 * temperature and pressure over `stepsPerTick` Euler steps and reports whether the drive switched
 * itself off. `reset` restores the start state, and `setDrive` switches the drive. The drive is
 * held twice, as the `drive` flag and as `driveFactor`, which scales every step's displacement, so
 * both must change together through `setDrive`.
 */
#include "GasModel.h"

double GasModel::heatCapacity(int gas)
{
    static constexpr double capacities[] = {1.5, 2.5, 3.0};
    // An index outside Monatomic..Polyatomic, such as -1 or 3, gives 1.0 instead of reading past
    // the table.
    return gas >= Monatomic && gas <= Polyatomic ? capacities[gas] : 1.0;
}

void GasModel::reset()
{
    setDrive(false);
    time = 0.0;
    pressure = 100000.0;
    volume = pistonArea * cylinderLength;
    temperature = wallTemperature;
    dir = -1.0;
    x = outerEnd;
}

void GasModel::setDrive(bool on)
{
    drive = on;
    driveFactor = on ? 1.0f : 0.0f;
}

void GasModel::turnDriveOff()
{
    setDrive(false);
    turnedOff = true;
}

GasModel::TickResult GasModel::advance(int gas, bool compressionOnly)
{
    // Cleared first, so only a switch-off within this tick is reported and a tick at rest returns
    // false.
    turnedOff = false;
    const double q = 1.0 / (gasConstant * heatCapacity(gas));
    const double n = parameters.amountFactor * baseAmount;
    // Wall cooling grows with k squared and falls with the amount: k = 5, a = 1 gives -0.1 x 25 /
    // 3.1489e-4, about -7939 per second.
    const double cooling = -0.1 * parameters.conductivity * parameters.conductivity / n;
    const double turn = 1.0 / parameters.compressionRatio;
    for (int step = 0; step < stepsPerTick; ++step) {
        // With the drive off the factor is 0, so the piston stands still and the gas only relaxes
        // toward the wall temperature.
        const double dx = timeStep * driveFactor * parameters.pistonSpeed * dir;
        const double dV = cylinderLength * dx * pistonArea;
        time += timeStep;
        x += dx;
        const double oldVolume = volume;
        volume += dV;
        temperature +=
            q * (timeStep * (cooling * (temperature - wallTemperature)) - dV * gasConstant * temperature / oldVolume);
        pressure = gasConstant * n * temperature / volume;
        // The turn is at x = 1/r. With r = 1 the first step already falls below 1, so the piston
        // turns at once.
        if (x < turn) {
            dir = 1.0;
            if (compressionOnly && drive)
                turnDriveOff();
        }
        // Clamping to the outer end and switching off ends a cycle where it began, ready for the
        // next `setDrive(true)`.
        if (x > outerEnd) {
            dir = -1.0;
            x = outerEnd;
            if (drive)
                turnDriveOff();
        }
    }
    return {state(), turnedOff};
}
