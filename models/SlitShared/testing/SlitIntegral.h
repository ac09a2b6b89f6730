#pragma once
// The light of a slit on a screen as physics gives it, for checking the
// models' wavelet sums: the integral of e^{ikr} / r over the slit, r the
// distance from a point of the slit to the screen position, k = 2π/λ.
// Lengths, the wavelength too, in µm.

#include <complex>

// The integral over the slit [centre - width/2, centre + width/2] at screen
// position x, the screen at the distance from the slit plane, the common
// phase k·distance left out. Converged to about 1e-12 of its size: by
// Gauss–Legendre panels of at most 6 rad of phase where the phase turns
// slowly, by the expansion in the edge waves where it turns fast.
std::complex<double> slitAmplitude(double x, double centre, double width, double wavelength, double distance);
