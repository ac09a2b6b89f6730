// The single-slit sum against the optics of a slit in the far field:
// I ∝ sinc²(π d sinθ / λ) (L / r)², sinθ = x / r, r = sqrt(x² + L²), with
// minima at d sinθ = m λ and the first side lobe at 4.72 % of the centre.
#include "ScreenScan.h"
#include "SingleSlit.h"
#include "ScalarWavelets.h"
#include "SlitIntegral.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double L = 800000.0;  // µm
constexpr double defaultWavelength = 840000.0 / 1700.0;
constexpr double shortestWavelength = 840000.0 / 2200.0;

double screenAt(double sine)
{
    return L * std::tan(std::asin(sine));
}

double farField(double width, double wavelength, double x)
{
    const double r = std::hypot(x, L);
    const double phase = M_PI * width * (x / r) / (wavelength * 0.001);
    const double sinc = phase == 0.0 ? 1.0 : std::sin(phase) / phase;
    return sinc * sinc * (L / r) * (L / r);
}

// The largest intensity on the screen from |x| = from outwards to |x| = to,
// on both sides, in steps that stay below a third of the width of the
// narrowest peak the slit could show there (λL/d on the axis, growing as
// 1/cos³θ on a flat screen).
double largestBeyond(const SingleSlit& slit, double from, double to)
{
    double largest = 0.0;
    for (double x = from; x <= to;) {
        largest = std::max({largest, slit.intensityAt(x), slit.intensityAt(-x)});
        const double cosine = L / std::hypot(x, L);
        x += 100.0 / (cosine * cosine * cosine);
    }
    return largest;
}

}  // namespace

TEST(SingleSlit, SliderWidthInTwoPieces)
{
    const struct {
        int value;
        double width;
    } cases[] = {{200, 0.2},      {20000, 20.0},  {39999, 39.999}, {40000, 40.0},
                 {40001, 40.096}, {45000, 520.0}, {50000, 1000.0}};
    for (const auto& c : cases)
        EXPECT_NEAR(gratixHoleWidth(c.value), c.width, 1e-9) << c.value;
}

TEST(SingleSlit, SamplesStayCloseEnoughForTheWidestAngleOfTheRange)
{
    const double defaultRange = 100000.0, widestRange = 1e7;
    EXPECT_EQ(SingleSlit::sampleCount(20.0, defaultWavelength, defaultRange), 500);
    EXPECT_EQ(SingleSlit::sampleCount(20.0, shortestWavelength, widestRange), 500);
    // 420 wavelengths: 1.12 of them at the default range, 2 at the widest.
    EXPECT_EQ(SingleSlit::sampleCount(160.0, shortestWavelength, defaultRange), 500);
    EXPECT_GT(SingleSlit::sampleCount(160.0, shortestWavelength, widestRange), 830);
    for (double width : {200.0, 520.0, 763.64, 1000.0})
        for (double wavelength : {shortestWavelength, defaultWavelength, 699.4})
            for (double range : {1.0, defaultRange, widestRange}) {
                const double reach = range + width / 2;
                const double sine = reach / std::hypot(reach, L);
                const int samples = SingleSlit::sampleCount(width, wavelength, range);
                EXPECT_GE(samples, 500);
                EXPECT_LT(width / samples, wavelength * 0.001 / (1 + sine)) << width << " " << wavelength;
            }
}

TEST(SingleSlit, MatchesTheFarFieldPattern)
{
    const double width = 20.0;
    const SingleSlit slit(width, defaultWavelength, 100000.0);
    const double centre = slit.intensityAt(0.0);
    // The centre: amplitude d / L, about 0.4 % high from the sampling.
    const double amplitude = width / L;
    EXPECT_NEAR(centre / (amplitude * amplitude / (defaultWavelength * defaultWavelength / 1e6)), 1.0, 0.006);
    for (double x : {-60000.0, -20000.0, -5000.0, 3000.0, 12000.0, 30000.0, 99000.0}) {
        EXPECT_NEAR(slit.intensityAt(x) / centre, farField(width, defaultWavelength, x), 0.003) << x;
        EXPECT_NEAR(slit.intensityAt(x) / centre, slit.intensityAt(-x) / centre, 0.002) << x;
    }
    for (int m = 1; m <= 4; ++m)
        EXPECT_LT(slit.intensityAt(screenAt(m * defaultWavelength * 0.001 / width) * 0.999) / centre, 2e-4) << m;
}

TEST(SingleSlit, NarrowSlitLightsTheScreenAlmostEvenly)
{
    const SingleSlit slit(0.2, defaultWavelength, 100000.0);
    const double drop = slit.intensityAt(100000.0) / slit.intensityAt(0.0);
    EXPECT_NEAR(drop, farField(0.2, defaultWavelength, 100000.0), 0.001);
    EXPECT_GT(drop, 0.97);
    EXPECT_LT(drop, 0.985);
}

TEST(SingleSlit, WidestSlitHasNoFalsePeakAcrossTheZoomRange)
{
    // 1000 µm at the shortest wavelength: 2619 wavelengths wide. Sampled every
    // d / 500 = 2 µm the samples would form a grating with orders at
    // sinθ = m λ / 2 µm (x = 155 mm, 333 mm, ...), as bright as the centre.
    // Close to the slit's Fresnel zone, its central maximum falls to a first
    // minimum at about 0.6 mm, the first side lobe follows.
    const SingleSlit slit(1000.0, shortestWavelength, 1e7);
    const double centre = slit.intensityAt(0.0);
    double x = 0.0;
    while (slit.intensityAt(x + 5.0) < slit.intensityAt(x))
        x += 5.0;
    const double firstMinimum = x;
    while (slit.intensityAt(x + 5.0) > slit.intensityAt(x))
        x += 5.0;
    const double sideLobe = slit.intensityAt(x);
    EXPECT_NEAR(firstMinimum, 610.0, 30.0);
    EXPECT_NEAR(sideLobe / centre, 0.07, 0.01);
    while (slit.intensityAt(x + 5.0) < slit.intensityAt(x))
        x += 5.0;
    // From the next minimum to the edge of the widest range.
    EXPECT_LT(largestBeyond(slit, x, 1e7), sideLobe);
}

TEST(SingleSlit, PlottedCurveMatchesTheSlitsIntegralAtEveryZoomAndPointCount)
{
    // Slits whose old sampling (one sample per wavelength and one more) put a
    // grating order just beyond grazing, or right at it where d/λ is whole.
    const struct {
        double width, wavelength;
    } slits[] = {{1000.0, shortestWavelength}, {280.0, 560.0}, {200.8, 400.0}};
    // From the widest range through the default to the narrowest.
    std::vector<double> ranges{1e7};
    for (int notches = 48; notches >= -120; notches -= notches > 0 ? 4 : 12)
        ranges.push_back(100000.0 * std::pow(1.1, notches));
    ranges.push_back(1.0);

    for (const auto& s : slits)
        for (double range : ranges) {
            const SingleSlit slit(s.width, s.wavelength, range);
            const double pitch = s.width / SingleSlit::sampleCount(s.width, s.wavelength, range);
            for (int points : {51, 99, 101, 333, 495, 777}) {
                ScreenScan scan;
                ScreenScan::Band band;
                scan.run(
                    range, points, [&slit](double x, double) { return slit.intensityAt(x); }, band);
                double worst = 0.0, worstAt = 0.0;
                for (std::size_t j = 0; j < scan.keys().size(); ++j) {
                    const double x = scan.keys()[j] * 1000.0;
                    const double exact = std::abs(slitAmplitude(x, 0.0, s.width, s.wavelength * 0.001, L));
                    const double sum = std::sqrt(scan.values()[j]) * s.wavelength * 0.001;
                    // A sum over samples a pitch apart differs from the integral
                    // by its edges: less than 2.5 samples' wavelets.
                    const double error = std::fabs(sum - exact) / (pitch / std::hypot(std::fabs(x) - s.width / 2, L));
                    if (error > worst) {
                        worst = error;
                        worstAt = x;
                    }
                }
                EXPECT_LT(worst, 2.5) << s.width << " µm at " << s.wavelength << " nm, range " << range << " µm, "
                                      << points << " points: worst at " << worstAt << " µm";
            }
        }
}

TEST(SingleSlit, TheSlitsIntegralIsTheFarFieldPatternOfANarrowSlit)
{
    // 20 µm: in the far field at 0.8 m. Near the axis the integral takes
    // panels, far out the edge waves.
    const double width = 20.0, wavelength = defaultWavelength * 0.001;
    for (double x : {0.0, 3000.0, 19000.0, 30000.0, 99000.0, 1e6, -5e6}) {
        const double r = std::hypot(x, L);
        const double expected = width / r * std::sqrt(farField(width, defaultWavelength, x)) * r / L;
        EXPECT_NEAR(std::abs(slitAmplitude(x, 0.0, width, wavelength, L)) / (width / L), expected / (width / L), 2e-3)
            << x;
    }
}

TEST(SingleSlit, ScanAtTheMostPointsEqualsTheSumOneSampleAfterAnother)
{
    // The default slit and the widest at the shortest wavelength, the
    // heaviest, at 2000 points over the default and the widest range.
    const struct {
        double width, wavelength, halfWidth;
    } cases[] = {
        {20.0, defaultWavelength, 100000.0}, {1000.0, shortestWavelength, 100000.0}, {1000.0, shortestWavelength, 1e7}};
    for (const auto& c : cases) {
        const SingleSlit slit(c.width, c.wavelength, c.halfWidth);
        ScreenScan scan;
        ScreenScan::Band band;
        scan.run(
            c.halfWidth, 2000, [&slit](double x, double) { return slit.intensityAt(x); }, band);
        const double k = 6.28318524 / (c.wavelength * 0.001);
        const double pitch = c.width / SingleSlit::sampleCount(c.width, c.wavelength, c.halfWidth);
        std::vector<double> expected;
        for (std::size_t j = 0; j < scan.keys().size(); ++j) {
            const ScalarSum sum = scalarSlitSum(scan.keys()[j] * 1000.0, 0.0, c.width, pitch, L * L, k);
            expected.push_back((sum.cosine * sum.cosine + sum.sine * sum.sine) / (c.wavelength * c.wavelength / 1e6));
        }
        const double peak = std::max(*std::max_element(expected.begin(), expected.end()), slit.intensityAt(0.0));
        for (std::size_t j = 0; j < expected.size(); ++j)
            ASSERT_NEAR(scan.values()[j] / peak, expected[j] / peak, 1e-9) << c.width << " " << j;
    }
}
