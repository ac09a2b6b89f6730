/*
 * Builds the characteristic in its constructor: the operating point, then the rising parabola,
 * then the flat line, all derived from the drive u. The queries afterwards only read these
 * results.
 */
#include "OutputCharacteristic.h"

#include <algorithm>

// The 0.005 offset keeps u above zero at zero base voltage, so the knee 9u is never zero and
// currentOnRise never divides by zero.
OutputCharacteristic::OutputCharacteristic(double collectorVoltage, double baseVoltage) : u(baseVoltage + 0.005)
{
    const double a = kneeVoltage();
    const double u0 = collectorVoltage;
    // If Uкэ ≤ 0, the marker stays at the origin.
    if (u0 > 0) {
        markerX = static_cast<float>(u0);
        markerY = static_cast<float>(u0 > a ? currentOnFlat(u0) : currentOnRise(u0));
    }

    // The rising part: repeated additions of 0.025 from 0, the last sample
    // below the knee.
    double x = 0;
    // The do-while adds at least the origin, because currentOnRise(0) = 60u − (60u / a²) · a² = 0.
    do {
        points.push_back({x, currentOnRise(x)});
        x = x + 0.025;
    } while (a > x);

    // The flat part, stopping after the first point above the boundary.
    for (int i = 0; i < 500; ++i) {
        // flatX runs over 0 to 19.96 V in 0.04 V steps. Points at or below the knee are skipped.
        const double flatX = i / 500.0 * 20;
        const double flatY = currentOnFlat(flatX);
        if (flatX > a)
            points.push_back({flatX, flatY});
        // The point that crosses 0.2 (x − 20)² + 0.5 is kept before the loop breaks.
        if (flatY > 0.2 * ((flatX - 20) * (flatX - 20)) + 0.5)
            break;
    }
}

double OutputCharacteristic::currentOnRise(double voltage) const
{
    const double a = kneeVoltage();
    const double k = 60 * u / (a * a);
    const double offset = voltage - a;
    // At voltage = a this gives Isat, matching currentOnFlat at the knee, so the curve is
    // continuous.
    return saturationCurrent() - k * (offset * offset);
}

double OutputCharacteristic::currentOnFlat(double voltage) const
{
    return (voltage - kneeVoltage()) * u * 0.04 + saturationCurrent();
}

int OutputCharacteristic::lampAlpha() const
{
    const double ratio = markerY / 30.0;
    const double alpha = ratio * ratio * 200;
    // For example, 15 mA gives 0.25 · 200 = 50. The clamp caps the value at 255, which is reached
    // from about 33.9 mA.
    return static_cast<int>(std::clamp(alpha, 0.0, 255.0));
}
