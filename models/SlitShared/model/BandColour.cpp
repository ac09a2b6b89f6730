/*
 * Turns a wavelength and a band value into an RGB colour that fades from red through green to blue
 * as the wavelength shortens, each channel scaled by the value and clamped to 0–255.
 */
#include "BandColour.h"

#include <algorithm>

namespace {

// Above 255 is 255; the rest is truncated toward zero (and never below 0).
int channel(double value)
{
    // This comparison also sends NaN to 0.
    if (!(value > 0.0))
        return 0;
    return value > 255.0 ? 255 : static_cast<int>(value);
}

}  // namespace

BandColour bandColour(double wavelength, double value)
{
    // t is 1 at 381 nm, 0.5 at 541 nm and 0 at 701 nm.
    const double t = 1.0 - (wavelength - 381.0) / 320.0;
    double red = 0.0, green = 0.0, blue = 0.0;
    // Wavelengths above 541 nm blend red into green. At 700 nm t is about 0.003, so green is about
    // 1.6 × value and red about (255 − green) × value.
    if (t < 0.5) {
        green = 255.0 * 2.0 * t * value;
        red = (255.0 - green) * value;
    } else {
        blue = 255.0 * 2.0 * (t - 0.5) * value;
        green = (255.0 - blue) * value;
    }
    return {channel(red), channel(green), channel(blue)};
}
