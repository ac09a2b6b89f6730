#pragma once

// The four parameters of the gas model in single precision, scaled from the
// integer positions of the window's sliders.
struct GasParameters {
    float conductivity;      // wall heat conductance k, 0 to 10
    float pistonSpeed;       // u in cylinder lengths per second, 0.01 to 1
    float amountFactor;      // a, the amount of gas in multiples of n0, 0.01 to 3
    float compressionRatio;  // r, 1 to 20: the piston turns at x = 1/r

    static GasParameters fromSliders(int conductivity, int pistonSpeed, int amountFactor, int compressionRatio);

    // The volume the piston sweeps per second, in ml.
    double sweptMillilitresPerSecond() const;
};
