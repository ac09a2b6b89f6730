#pragma once
// The four parameters of the bench, set from the window's sliders, each
// slider value v becoming the single-precision v / 1000.

struct LensParameters {
    static float fromSlider(int value) { return static_cast<float>(value / 1000.0); }

    float leftCurvature = 0.18f;   // k of the left surface
    float rightCurvature = 0.18f;  // k of the right surface
    float beamHalfWidth = 0.5f;    // D: the outermost rays at +-D
    float refractiveIndex = 1.521f;
};
