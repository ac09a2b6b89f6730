/*
 * Feeds the slit width from its slider and builds the scan's intensity function from a SingleSlit.
 */
#include "rainbow.h"

#include "SingleSlit.h"

void rainbow::setHoleWidth(int value)
{
    holeWidth = gratixHoleWidth(value);
}

ScreenScan::Intensity rainbow::screenIntensity() const
{
    const SingleSlit slit(holeWidth, wavelength, halfWidth());
    // The lambda holds its own copy of the slit.
    return [slit](double x, double) { return slit.intensityAt(x); };
}
