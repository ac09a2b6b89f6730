#pragma once
// The output characteristic of a transistor stage with a lamp as its load:
// the collector current Iк (mA) against the collector-emitter voltage Uкэ
// (V) for a base setting Ube (V), with the operating point at the chosen
// Uкэ and the lamp's brightness there.

#include <vector>

struct CurvePoint {
    double voltage;  // Uкэ, V
    double current;  // Iк, mA
};

class OutputCharacteristic {
public:
    // Slider positions to volts.
    static double collectorVoltageOf(int sliderValue) { return sliderValue / 1000.0; }
    static double baseVoltageOf(int sliderValue) { return sliderValue / 1000.0; }
    // The base setting as the base current the window shows, µA.
    static double baseCurrentMicroamps(double baseVoltage) { return baseVoltage * 1000 / 450 * 800; }

    OutputCharacteristic(double collectorVoltage, double baseVoltage);

    double drive() const { return u; }                   // u = Ube + 0.005
    double saturationCurrent() const { return 60 * u; }  // Isat, mA
    double kneeVoltage() const { return 9 * u; }         // A, V

    // The curve: the rising parabola every 0.025 V below the knee, then the
    // flat line every 0.04 V up to where it meets the boundary parabola.
    const std::vector<CurvePoint>& curve() const { return points; }
    // The operating point at the chosen Uкэ (the origin for Uкэ <= 0), in
    // single precision; it may lie beyond the drawn curve.
    float operatingVoltage() const { return markerX; }
    float operatingCurrent() const { return markerY; }
    // The opacity of the lamp's glow, 0..255, growing with the current squared.
    int lampAlpha() const;

private:
    double currentOnRise(double voltage) const;
    double currentOnFlat(double voltage) const;

    double u;
    float markerX = 0;
    float markerY = 0;
    std::vector<CurvePoint> points;
};
