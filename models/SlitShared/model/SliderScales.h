#pragma once
// Slider values of both slit models scaled into physical values.

// The wavelength slider (1 to 1000) in nm: 699.4 nm down to 381.8 nm.
double wavelengthFromSlider(int value);
