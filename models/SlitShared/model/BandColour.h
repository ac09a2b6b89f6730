#pragma once
// The colour of the band over the plot: the light of the wavelength, from
// red through green to violet, its brightness scaled by the band value.

struct BandColour {
    int red = 0;
    int green = 0;
    int blue = 0;
};

// The colour at the wavelength (nm) and a band value from 0 to 1.
BandColour bandColour(double wavelength, double value);
