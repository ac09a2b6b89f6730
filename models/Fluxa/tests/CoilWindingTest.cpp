// The winding's Biot–Savart sum against the magnetostatics of a solenoid.
// Model units: lengths of 0.1 m, densities in turns per mm, a current factor
// of half the current in amperes; fields shown as raw * current * fieldFactor mT.
#include "CoilWinding.h"
#include "Magnetostatics.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace magnetostatics;

struct Coil {
    float radius;
    float length;
    float density;
    float current;
};

constexpr Coil defaultCoil{0.5f, 0.5f, 5.0f, 0.2f};
constexpr Coil heaviestCoil{0.1f, 4.0f, 20.0f, 5.0f};

CoilWinding winding(const Coil& coil)
{
    CoilWinding w;
    w.setRadius(coil.radius);
    w.setLength(coil.length);
    w.setDensity(coil.density);
    return w;
}

double toMillitesla(double raw, const Coil& coil)
{
    return raw * coil.current * CoilWinding::fieldFactor;
}

// The same coil in SI units.
struct SiCoil {
    double R, L, n, I;
};

SiCoil si(const Coil& coil)
{
    return {0.1 * coil.radius, 0.1 * coil.length, 1000.0 * coil.density, 2.0 * coil.current};
}

FieldVector fieldMillitesla(const Coil& coil, double r, double z)
{
    FieldVector b = winding(coil).fieldAt(FieldVector(r, 0.0, z));
    return b.scaled(b, coil.current * double(CoilWinding::fieldFactor));
}

}  // namespace

TEST(CoilWinding, FieldFactorTimesConstantIsMu0InModelUnits)
{
    // mu0 / 4 pi per 0.1 m, 2 A per current unit, in mT.
    const double expected = mu0 / (4.0 * pi) / 0.1 * 2.0 * 1e3;
    EXPECT_NEAR(CoilWinding::fieldConstant * CoilWinding::fieldFactor, expected, 1e-3 * expected);
}

TEST(CoilWinding, AxialFieldOnAxisIsThatOfAFiniteSolenoid)
{
    const Coil coils[] = {defaultCoil, {0.2f, 1.5f, 2.0f, 1.0f}, {1.2f, 0.3f, 0.4f, 3.0f}, heaviestCoil};
    const double heights[] = {0.0, 0.1, -0.2, 0.25, 0.6, -1.5};
    for (const Coil& coil : coils) {
        const CoilWinding w = winding(coil);
        const SiCoil s = si(coil);
        for (double z : heights) {
            const FieldVector raw = w.fieldAt(FieldVector(0.0, 0.0, z));
            const double expected = 1e3 * axisField(s.R, s.L, s.n, s.I, 0.1 * z);
            EXPECT_NEAR(toMillitesla(raw.z, coil), expected, 1.5e-3 * std::fabs(expected))
                << "R " << coil.radius << " L " << coil.length << " z " << z;
        }
    }
}

TEST(CoilWinding, CentreOfTheLongestDensestCoilIsMu0NI)
{
    const CoilWinding w = winding(heaviestCoil);
    // One term per 0.2 rad of 8000 turns, the first at the start.
    EXPECT_EQ(w.termCount(), std::size_t(std::ceil(8000 * 2 * pi / 0.2)));
    const SiCoil s = si(heaviestCoil);
    const double longCoil = 1e3 * mu0 * s.n * s.I;  // 251.3 mT
    const double expected = longCoil * (0.5 * s.L) / std::hypot(0.5 * s.L, s.R);
    const double shown = toMillitesla(w.fieldAt(FieldVector(0.0, 0.0, 0.0)).z, heaviestCoil);
    EXPECT_NEAR(shown, expected, 1e-3 * expected);
    EXPECT_NEAR(shown, longCoil, 2e-3 * longCoil);
}

TEST(CoilWinding, DefaultCoilReadsItsCentreFieldAndTermCount)
{
    const CoilWinding w = winding(defaultCoil);
    EXPECT_EQ(w.termCount(), std::size_t(std::ceil(250 * 2 * pi / 0.2)));
    EXPECT_NEAR(fieldMillitesla(defaultCoil, 0.0, 0.0).z, 1.12, 0.005);
    EXPECT_NEAR(fieldMillitesla(defaultCoil, 0.0, 0.5).z, 0.48, 0.005);
}

TEST(CoilWinding, RadialFieldVanishesOnAxisAndIsOddAboutTheCentrePlane)
{
    for (const Coil& coil : {defaultCoil, Coil{0.3f, 1.0f, 3.0f, 1.0f}}) {
        for (double z : {0.0, 0.12, -0.3, 0.7}) {
            const FieldVector onAxis = fieldMillitesla(coil, 0.0, z);
            EXPECT_LT(std::hypot(onAxis.x, onAxis.y), 2e-3 * std::fabs(onAxis.z)) << "z " << z;
        }
        // The helix is not quite symmetric: it starts at angle 0 and ends where
        // its last turn ends; 10 mm beside the wall that shows at 0.6 %.
        for (double r : {0.15, 0.6}) {
            for (double z : {0.1, 0.2, 0.45}) {
                const FieldVector up = fieldMillitesla(coil, r, z);
                const FieldVector down = fieldMillitesla(coil, r, -z);
                const double tolerance = 1e-2 * std::hypot(up.x, up.z);
                EXPECT_NEAR(up.x, -down.x, tolerance) << "r " << r << " z " << z;
                EXPECT_NEAR(up.z, down.z, tolerance) << "r " << r << " z " << z;
            }
        }
    }
}

TEST(CoilWinding, OffAxisFieldIsThatOfTheCurrentSheet)
{
    struct Point {
        double r, z;
    };
    // Inside, beside the end, outside the coil, level with its middle and beyond its end.
    const Point points[] = {{0.3, 0.1}, {0.4, 0.2}, {0.7, 0.2}, {0.6, -0.3}, {1.0, 0.0}, {0.2, 0.6}};
    const SiCoil s = si(defaultCoil);
    for (const Point& p : points) {
        const Field sheet = sheetField(s.R, s.L, s.n, s.I, 0.1 * p.r, 0.1 * p.z);
        const FieldVector b = fieldMillitesla(defaultCoil, p.r, p.z);
        // The helix samples each turn every 0.2 rad: near the wall it departs
        // from the sheet by a few tenths of a per cent.
        const double tolerance = 5e-3 * 1e3 * std::hypot(sheet.radial, sheet.axial);
        EXPECT_NEAR(b.x, 1e3 * sheet.radial, tolerance) << "r " << p.r << " z " << p.z;
        EXPECT_NEAR(b.z, 1e3 * sheet.axial, tolerance) << "r " << p.r << " z " << p.z;
    }
}

TEST(CoilWinding, SumsTheExactHelixInDoublePrecisionWithinTheFloatLanes)
{
    // The direct Biot–Savart sum over the helix, every term's angle and height
    // taken exactly, in double precision.
    const CoilWinding w = winding(heaviestCoil);
    const double R = heaviestCoil.radius;
    const double advance = 1.0 / (100.0 * heaviestCoil.density * 2.0 * pi);
    const double points[][3] = {{0.0, 0.0, 0.0}, {0.05, 0.0, 1.9}, {0.0, 0.15, -0.8}, {0.3, 0.0, 2.1}};
    for (const auto& p : points) {
        double bx = 0.0, by = 0.0, bz = 0.0;
        for (std::size_t k = 0; k < w.termCount(); ++k) {
            const double phi = 0.2 * double(k);
            const double sx = R * std::cos(phi), sy = R * std::sin(phi);
            const double sz = phi * advance - 0.5 * heaviestCoil.length;
            const double tx = -sy, ty = sx, tz = advance;
            const double dx = p[0] - sx, dy = p[1] - sy, dz = p[2] - sz;
            const double d = std::sqrt(dx * dx + dy * dy + dz * dz);
            const double weight = 0.2 / (d * d * d);
            bx += (ty * dz - tz * dy) * weight;
            by += (tz * dx - tx * dz) * weight;
            bz += (tx * dy - ty * dx) * weight;
        }
        const FieldVector b = w.fieldAt(FieldVector(p[0], p[1], p[2]));
        const double scale = CoilWinding::fieldConstant;
        const double tolerance = 5e-4 * scale * std::sqrt(bx * bx + by * by + bz * bz);
        EXPECT_NEAR(b.x, scale * bx, tolerance);
        EXPECT_NEAR(b.y, scale * by, tolerance);
        EXPECT_NEAR(b.z, scale * bz, tolerance);
    }
}

TEST(CoilWinding, ChangedGeometryRebuildsTheWinding)
{
    CoilWinding w = winding(defaultCoil);
    const double before = w.fieldAt(FieldVector(0.0, 0.0, 0.0)).z;
    w.setDensity(10.0f);
    EXPECT_NEAR(w.fieldAt(FieldVector(0.0, 0.0, 0.0)).z, 2.0 * before, 1e-3 * before);
    w.setLength(2.0f);
    EXPECT_EQ(w.termCount(), 62832u);
}

TEST(CoilWinding, DegenerateCoilsAndPointsOnTheWinding)
{
    CoilWinding w = winding(defaultCoil);
    // The first source point lies at angle 0 on the coil's start.
    const FieldVector onWire = w.fieldAt(FieldVector(0.5, 0.0, -0.25));
    EXPECT_FALSE(std::isfinite(onWire.x) && std::isfinite(onWire.y) && std::isfinite(onWire.z));

    for (float length : {0.0f, -1.0f}) {
        w.setLength(length);
        const FieldVector b = w.fieldAt(FieldVector(0.0, 0.0, 0.0));
        EXPECT_EQ(w.termCount(), 0u);
        EXPECT_EQ(b.x, 0.0);
        EXPECT_EQ(b.y, 0.0);
        EXPECT_EQ(b.z, 0.0);
    }
}
