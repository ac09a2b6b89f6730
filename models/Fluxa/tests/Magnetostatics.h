#pragma once
// Closed forms and integrals of magnetostatics for a finite solenoid, in SI
// units: the reference the model's sums are checked against.

#include <cmath>

namespace magnetostatics {

constexpr double pi = 3.141592653589793;
constexpr double mu0 = 4e-7 * pi;

struct Field {
    double radial;
    double axial;
};

// Axial field on the axis of a solenoid of radius R and length L (centred at
// 0) with n turns per metre and current I, at height z: mu0 n I / 2 (cos a1 - cos a2).
inline double axisField(double R, double L, double n, double I, double z)
{
    const double front = z + 0.5 * L;
    const double back = z - 0.5 * L;
    return 0.5 * mu0 * n * I * (front / std::hypot(R, front) - back / std::hypot(R, back));
}

// Field of one circular loop of radius a at height z0 carrying current I, at
// distance r > 0 from its axis and height z (complete elliptic integrals).
inline Field loopField(double a, double z0, double I, double r, double z)
{
    const double zeta = z - z0;
    const double far = (a + r) * (a + r) + zeta * zeta;
    const double near = (a - r) * (a - r) + zeta * zeta;
    const double k = std::sqrt(4.0 * a * r / far);
    const double K = std::comp_ellint_1(k);
    const double E = std::comp_ellint_2(k);
    const double c = mu0 * I / (2.0 * pi * std::sqrt(far));
    return {c * zeta / r * (-K + (a * a + r * r + zeta * zeta) / near * E),
            c * (K + (a * a - r * r - zeta * zeta) / near * E)};
}

// Field of the current sheet of the solenoid at (r, z), r > 0: the loop field
// integrated over the sheet's length by Simpson's rule.
inline Field sheetField(double R, double L, double n, double I, double r, double z)
{
    const int intervals = 20000;
    const double h = L / intervals;
    Field sum{0.0, 0.0};
    for (int i = 0; i <= intervals; ++i) {
        const double weight = (i == 0 || i == intervals) ? 1.0 : (i % 2 ? 4.0 : 2.0);
        const Field loop = loopField(R, -0.5 * L + i * h, n * I * h, r, z);
        sum.radial += weight * loop.radial;
        sum.axial += weight * loop.axial;
    }
    return {sum.radial / 3.0, sum.axial / 3.0};
}

}  // namespace magnetostatics
