#pragma once
// The models' wavelet sum written out one sample after another, with the
// library's cos and sin: what the vectorised sums must equal.

struct ScalarSum {
    double cosine = 0.0;
    double sine = 0.0;
    int samples = 0;
};

// The slit from centre - width/2 to centre + width/2 sampled at its left
// edge and then every pitch while below the right edge, at screen position x:
// sum of pitch cos(k r) / r and pitch sin(k r) / r, r = sqrt(L^2 + (x - p)^2).
ScalarSum scalarSlitSum(double x, double centre, double width, double pitch, double distanceSquared, double k);
