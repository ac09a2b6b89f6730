// The double-slit sum against the optics of two slits in the far field:
// I ∝ sinc²(π d sinθ / λ) · cos²(π D sinθ / λ), sinθ = x / sqrt(x² + L²), and
// a central amplitude d / L per slit. The sum samples each slit from its left
// edge (500 or 501 samples), so its minima sit slightly inward of the
// textbook positions and its centre is about 0.4 % high.
#include "DoubleSlit.h"
#include "ScreenScan.h"
#include "ScalarWavelets.h"
#include "SlitIntegral.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace {

constexpr double L = 800000.0;                    // µm
constexpr double wavelength = 840000.0 / 1700.0;  // nm, the default 494 nm
constexpr double lambda = wavelength * 0.001;     // µm

DoubleSlitSetup setup(double spacing, double width, bool left, bool right)
{
    return {L, spacing, width, wavelength, left, right};
}

// The screen position at which sinθ takes the value.
double screenAt(double sine)
{
    return L * std::tan(std::asin(sine));
}

// The intensity of one slit's centre: amplitude d / L.
double centralIntensity(double width)
{
    return (width / L) * (width / L) / (wavelength * wavelength / 1e6);
}

// The position of the smallest (or largest) value within ±fraction of around.
double extremumNear(const std::function<double(double)>& f, double around, double fraction, bool largest)
{
    const int steps = 4000;
    double best = around, bestValue = f(around);
    for (int i = -steps; i <= steps; ++i) {
        const double x = around * (1.0 + fraction * i / steps);
        const double value = f(x);
        if (largest ? value > bestValue : value < bestValue) {
            best = x;
            bestValue = value;
        }
    }
    return best;
}

}  // namespace

TEST(DoubleSlit, CentralIntensityOfOneAndOfTwoSlits)
{
    const double width = 20.0;
    const double one = centralIntensity(width);
    EXPECT_NEAR(DoubleSlit(setup(80.0, width, true, false)).intensityAt(-40.0) / one, 1.0, 0.006);
    EXPECT_NEAR(DoubleSlit(setup(80.0, width, false, true)).intensityAt(40.0) / one, 1.0, 0.006);
    // Both in phase at the centre: twice the amplitude.
    EXPECT_NEAR(DoubleSlit(setup(80.0, width, true, true)).intensityAt(0.0) / one, 4.0, 4 * 0.006);
}

TEST(DoubleSlit, DarkAndBrightFringesOfTwoSlits)
{
    const double spacing = 80.0, width = 20.0;
    const DoubleSlit slits(setup(spacing, width, true, true));
    const auto intensity = [&](double x) { return slits.intensityAt(x); };
    const double centre = intensity(0.0);
    for (int m = 0; m < 3; ++m) {
        // Dark where the path difference is a half wavelength more than m wavelengths.
        const double dark = screenAt((m + 0.5) * lambda / spacing);
        EXPECT_LT(intensity(dark) / centre, 1e-4) << "dark fringe " << m;
        EXPECT_NEAR(extremumNear(intensity, dark, 0.05, false) / dark, 1.0, 0.002) << "dark fringe " << m;
        // Bright at m + 1 wavelengths, under the single slit's envelope.
        const double sine = (m + 1) * lambda / spacing;
        const double bright = screenAt(sine);
        const double phase = M_PI * width * sine / lambda;
        const double envelope = std::pow(std::sin(phase) / phase, 2) * std::pow(L / std::hypot(L, bright), 2);
        EXPECT_NEAR(intensity(bright) / centre, envelope, 0.01) << "bright fringe " << m + 1;
    }
}

TEST(DoubleSlit, SingleSlitMinimaAndFirstSideLobe)
{
    const double width = 20.0;
    const DoubleSlit slit(setup(80.0, width, false, true));
    const auto intensity = [&](double x) { return slit.intensityAt(x); };
    const double centre = intensity(40.0);
    for (int m = 1; m <= 3; ++m) {
        const double minimum = 40.0 + screenAt(m * lambda / width);
        const double found = extremumNear(intensity, minimum, 0.05, false);
        EXPECT_LT(intensity(found) / centre, 1e-5) << "minimum " << m;
        // Up to 0.2 % inward of the textbook position, never outward.
        EXPECT_LE(found, minimum * 1.0002) << "minimum " << m;
        EXPECT_GE(found, minimum * 0.997) << "minimum " << m;
    }
    // The first side lobe: 4.72 % of the centre at d sinθ = 1.4303 λ.
    const double lobe = 40.0 + screenAt(1.4303 * lambda / width);
    const double top = extremumNear(intensity, lobe, 0.05, true);
    EXPECT_NEAR(top / lobe, 1.0, 0.005);
    EXPECT_NEAR(intensity(top) / centre, 0.04719 * std::pow(L / std::hypot(L, top), 2), 0.0015);
}

TEST(DoubleSlit, OneOpenSlitIsCentredOnItself)
{
    const double spacing = 30000.0, width = 20.0;  // 30 mm apart: the offset shows on the screen
    const double firstMinimum = screenAt(lambda / width);
    for (bool left : {true, false}) {
        const DoubleSlit slit(setup(spacing, width, left, !left));
        const double centre = left ? -spacing / 2 : spacing / 2;
        const auto intensity = [&](double x) { return slit.intensityAt(x); };
        const double peak = extremumNear([&](double u) { return intensity(centre + u - 1000.0); }, 1000.0, 0.5, true);
        EXPECT_NEAR(peak - 1000.0, 0.0, 30.0) << "left " << left;
        EXPECT_NEAR(intensity(centre) / centralIntensity(width), 1.0, 0.006) << "left " << left;
        // The minima on both sides at the single-slit distance from its own centre.
        for (double side : {-1.0, 1.0})
            EXPECT_LT(intensity(centre + side * firstMinimum * 0.999) / intensity(centre), 2e-4) << side;
        // At the other slit's place, 30 mm off, its first side lobe.
        const double r = std::hypot(L, spacing), phase = M_PI * width * (spacing / r) / lambda;
        EXPECT_NEAR(intensity(-centre) / intensity(centre), std::pow(std::sin(phase) / phase, 2) * std::pow(L / r, 2),
                    0.001);
    }
}

TEST(DoubleSlit, MissingOrderWhereTheEnvelopeIsDark)
{
    // D = 2d: the second bright fringe falls on the single slit's first minimum.
    const DoubleSlit slits(setup(40.0, 20.0, true, true));
    const double first = slits.intensityAt(screenAt(lambda / 40.0));
    const double second = slits.intensityAt(screenAt(2 * lambda / 40.0));
    const double third = slits.intensityAt(screenAt(3 * lambda / 40.0));
    EXPECT_GT(first / slits.intensityAt(0.0), 0.3);
    EXPECT_LT(second / first, 0.002);
    EXPECT_GT(third / first, 0.05);
}

TEST(DoubleSlit, TouchingSlitsActAsOneOfTwiceTheWidth)
{
    const double width = 30.0;
    const DoubleSlit slits(setup(width, width, true, true));
    const auto intensity = [&](double x) { return slits.intensityAt(x); };
    EXPECT_NEAR(intensity(0.0) / centralIntensity(2 * width), 1.0, 0.006);
    const double minimum = screenAt(lambda / (2 * width));
    EXPECT_LT(intensity(extremumNear(intensity, minimum, 0.05, false)) / intensity(0.0), 1e-5);
    EXPECT_NEAR(extremumNear(intensity, minimum, 0.05, false) / minimum, 1.0, 0.002);
}

TEST(DoubleSlit, ClosedSlitsLeaveTheScreenDark)
{
    const DoubleSlit slits(setup(80.0, 20.0, false, false));
    for (double x : {-100000.0, -40.0, 0.0, 40.0, 99000.0})
        EXPECT_EQ(slits.intensityAt(x), 0.0);
    EXPECT_EQ(slits.plottedIntensity(0.0, 400.0), 0.0);
}

TEST(DoubleSlit, ValuesStayFiniteAcrossTheZoomRange)
{
    const DoubleSlit slits(setup(120000.0, 40.0, true, true));
    for (double x : {-1e7, -1e6, -1.0, 0.0, 1.0, 1e7}) {
        EXPECT_TRUE(std::isfinite(slits.intensityAt(x))) << x;
        EXPECT_TRUE(std::isfinite(slits.plottedIntensity(x, 1e4))) << x;
        EXPECT_TRUE(std::isfinite(slits.plottedIntensity(x, 1e-3))) << x;
    }
}

namespace {

// The mean of the point values over [x - step/2, x + step/2], sampled finely.
double sampledMean(const DoubleSlit& slits, double x, double step, int samples)
{
    double sum = 0.0;
    for (int i = 0; i < samples; ++i)
        sum += slits.intensityAt(x - step / 2 + step * (i + 0.5) / samples);
    return sum / samples;
}

// The period and contrast a reader measures off the plotted points within
// the envelope's central lobe, the points divided by the envelope, the two
// slits' own intensities as physics gives them.
struct PlottedFringes {
    double period = 0.0;    // µm, 0 where fewer than three crossings show
    double contrast = 0.0;  // (max - min) / (max + min)
    double step = 0.0;
};

PlottedFringes readFringes(double spacing, double halfWidth, int points)
{
    const double width = 20.0;
    const DoubleSlit slits(setup(spacing, width, true, true));
    ScreenScan scan;
    ScreenScan::Band band;
    scan.run(
        halfWidth, points, [&slits](double x, double step) { return slits.plottedIntensity(x, step); }, band);

    std::vector<double> xs, ratios;
    for (std::size_t j = 0; j < scan.keys().size(); ++j) {
        const double x = scan.keys()[j] * 1000.0;
        if (std::fabs(x) > 0.7 * lambda * L / width)
            continue;
        const double own = std::norm(slitAmplitude(x, -spacing / 2, width, lambda, L)) +
                           std::norm(slitAmplitude(x, spacing / 2, width, lambda, L));
        xs.push_back(x);
        ratios.push_back(scan.values()[j] / (own / (wavelength * wavelength / 1e6)));
    }
    PlottedFringes read;
    read.step = scan.step();
    const auto [least, most] = std::minmax_element(ratios.begin(), ratios.end());
    read.contrast = (*most - *least) / (*most + *least);
    // Where the points cross their mean, interpolated between the points.
    std::vector<double> crossings;
    for (std::size_t j = 1; j < ratios.size(); ++j) {
        const double a = ratios[j - 1] - 1.0, b = ratios[j] - 1.0;
        if ((a < 0) != (b < 0))
            crossings.push_back(xs[j - 1] + (xs[j] - xs[j - 1]) * a / (a - b));
    }
    if (crossings.size() >= 3)
        read.period = 2.0 * (crossings.back() - crossings.front()) / (crossings.size() - 1);
    return read;
}

}  // namespace

TEST(DoubleSlit, PlottedFringesShowTheirTruePeriodOrNone)
{
    // Spacings at the scale 10x and the default range (a step of 400 µm),
    // and the default spacing zoomed out; the fringe period λL/D runs from
    // twelve steps down to half a step. Where it spans three steps or more
    // the points show it, elsewhere they show the mean with no fringes.
    const struct {
        double spacing;
        int notchesOut;
    } cases[] = {{659.0, 0}, {800.0, 0}, {520.0, 0}, {100.0, 0}, {150.0, 0},  {200.0, 0},  {250.0, 0}, {300.0, 0},
                 {400.0, 0}, {600.0, 0}, {700.0, 0}, {900.0, 0}, {1200.0, 0}, {2000.0, 0}, {80.0, 0},  {80.0, 5},
                 {80.0, 10}, {80.0, 14}, {80.0, 18}, {80.0, 20}, {80.0, 22},  {80.0, 25},  {80.0, 30}, {659.0, 20}};
    for (const auto& c : cases) {
        const double halfWidth = 100000.0 * std::pow(1.1, c.notchesOut);
        const PlottedFringes read = readFringes(c.spacing, halfWidth, 500);
        const double period = lambda * L / c.spacing;
        if (period >= 3.0 * read.step) {
            EXPECT_NEAR(read.period / period, 1.0, 0.1) << c.spacing << " µm, " << c.notchesOut << " notches out";
            EXPECT_GT(read.contrast, 0.5) << c.spacing << " µm, " << c.notchesOut << " notches out";
        } else {
            EXPECT_LT(read.contrast, 0.03) << c.spacing << " µm, " << c.notchesOut << " notches out: period "
                                           << read.period << " µm read where it is " << period;
        }
    }
}

TEST(DoubleSlit, FringesFarBelowTheStepAverageToBothSlitsAlone)
{
    // 120 mm apart (scale 1000x): fringes of 3.3 µm under a 400 µm step. The
    // mean is the sum of the two slits' own intensities, with no moiré.
    const double spacing = 120000.0, width = 20.0, step = 400.0;
    const DoubleSlit both(setup(spacing, width, true, true));
    const DoubleSlit left(setup(spacing, width, true, false));
    const DoubleSlit right(setup(spacing, width, false, true));
    const double top = left.intensityAt(-spacing / 2);
    for (double x : {-60000.0, -52000.0, -3000.0, 0.0, 1000.0, 59600.0, 70000.0}) {
        const double incoherent = left.intensityAt(x) + right.intensityAt(x);
        EXPECT_NEAR(both.plottedIntensity(x, step) / top, incoherent / top, 0.005) << x;
        EXPECT_NEAR(sampledMean(both, x, step, 2000) / top, incoherent / top, 0.01) << x;
    }
}

TEST(TwinslitSliders, SpacingScaleAndWidthLimit)
{
    EXPECT_DOUBLE_EQ(TwinslitSliders::spacing(80000, 0), 80.0);
    EXPECT_DOUBLE_EQ(TwinslitSliders::spacing(80000, 1), 800.0);
    EXPECT_DOUBLE_EQ(TwinslitSliders::spacing(120000, 3), 120000.0);
    EXPECT_DOUBLE_EQ(TwinslitSliders::spacing(1001, 0), 1.001);
    EXPECT_DOUBLE_EQ(TwinslitSliders::holeWidth(20001), 20.001);
    const struct {
        int width, period, scaleIndex, limited;
    } cases[] = {
        {40000, 30000, 0, 30000},   // d 40 > D 30: down to D
        {30000, 30000, 0, 30000},   // d = D stays
        {20000, 80000, 0, 20000},   // the defaults
        {40000, 3000, 1, 30000},    // 10x: D = 30 µm
        {40000, 1000, 0, 1000},     // the slider's range clamps this value to 200
        {40000, 120000, 3, 40000},  // 1000x: nothing exceeds D
    };
    for (const auto& c : cases)
        EXPECT_EQ(TwinslitSliders::limitedWidth(c.width, c.period, c.scaleIndex), c.limited)
            << c.width << " " << c.period << " " << c.scaleIndex;
}

TEST(DoubleSlit, ScanAtTheMostPointsEqualsTheSumOneSampleAfterAnother)
{
    // The defaults and the heaviest case (120 mm apart, the widest slits),
    // at 2000 points over the default and the widest range.
    const struct {
        double spacing, width, halfWidth;
    } cases[] = {{80.0, 20.0, 100000.0}, {120000.0, 40.0, 100000.0}, {120000.0, 40.0, 1e7}, {1.0, 1.0, 1000.0}};
    for (const auto& c : cases) {
        const DoubleSlit slits(setup(c.spacing, c.width, true, true));
        ScreenScan scan;
        ScreenScan::Band band;
        scan.run(
            c.halfWidth, 2000, [&slits](double x, double step) { return slits.plottedIntensity(x, step); }, band);
        const double k = 6.28318524 / lambda, pitch = c.width / 500;
        std::vector<double> expected;
        for (std::size_t j = 0; j < scan.keys().size(); ++j) {
            const double x = scan.keys()[j] * 1000.0;
            const ScalarSum left = scalarSlitSum(x, -c.spacing / 2, c.width, pitch, L * L, k);
            const ScalarSum right = scalarSlitSum(x, c.spacing / 2, c.width, pitch, L * L, k);
            const double own = std::hypot(left.cosine, left.sine) * std::hypot(left.cosine, left.sine) +
                               std::hypot(right.cosine, right.sine) * std::hypot(right.cosine, right.sine);
            const double both = std::pow(left.cosine + right.cosine, 2) + std::pow(left.sine + right.sine, 2);
            expected.push_back((slits.fringesUnresolvedAt(x, scan.step()) ? own : both) /
                               (wavelength * wavelength / 1e6));
        }
        const double peak = *std::max_element(expected.begin(), expected.end());
        for (std::size_t j = 0; j < expected.size(); ++j)
            ASSERT_NEAR(scan.values()[j] / peak, expected[j] / peak, 1e-9) << c.spacing << " " << j;
    }
}
