/*
 * Keeps the slots' width and open-slit state and reads D through the reference on every
 * screenIntensity call.
 */
#include "rainbow.h"

#include "DoubleSlit.h"

rainbow::rainbow(const double& spacingSource) : spacingSource(spacingSource) {}

void rainbow::setHoleWidth(int value)
{
    holeWidth = TwinslitSliders::holeWidth(value);
}

void rainbow::setLeftHoleEnable(bool state)
{
    leftHoleEnabled = state;
}

void rainbow::setRightHoleEnable(bool state)
{
    rightHoleEnabled = state;
}

ScreenScan::Intensity rainbow::screenIntensity() const
{
    // The lambda captures slits by value, so the returned intensity outlives this call.
    const DoubleSlit slits({screenDistance, spacingSource, holeWidth, wavelength, leftHoleEnabled, rightHoleEnabled});
    return [slits](double x, double step) { return slits.plottedIntensity(x, step); };
}
