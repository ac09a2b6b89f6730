// The vectorised wavelet sum against the sum one sample after another, on
// each instruction set the processor has, and the split of a scan over the
// cores.
#include "CoreSplit.h"
#include "ProcessorFeatures.h"
#include "ScalarWavelets.h"
#include "ScreenScan.h"
#include "SlitWavelets.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <dirent.h>
#include <vector>

namespace {

constexpr double distanceSquared = 6.4e11;  // 0.8 m

// Counts this process's threads as the entries of /proc/self/task, skipping "." and "..".
int threadsOfThisProcess()
{
    int count = 0;
    DIR* tasks = opendir("/proc/self/task");
    while (const dirent* entry = readdir(tasks))
        count += entry->d_name[0] != '.';
    closedir(tasks);
    return count;
}

// The squared magnitude of the summed amplitude, the intensity the curve plots.
double intensity(double cosine, double sine)
{
    return cosine * cosine + sine * sine;
}

}  // namespace

TEST(SlitWavelets, VectorSumsEqualTheScalarSumAcrossSlitsAndTheScreen)
{
    const struct {
        double centre, width, samples, wavelength;
    } slits[] = {
        {-40.0, 20.0, 500, 494.1},    // the double slit's defaults
        {60000.0, 40.0, 500, 381.8},  // 120 mm apart, the widest slits
        {-0.1, 0.2, 500, 699.4},      // the narrowest
        {0.0, 1000.0, 5231, 381.8},   // the widest single slit at the widest range
        {0.0, 280.0, 501, 560.0},
    };
    for (const auto& s : slits) {
        // The spacing between samples. For the double slit's defaults it is 20 / 500 = 0.04 µm.
        const double pitch = s.width / s.samples;
        const double k = waveNumber(s.wavelength);
        const SlitSamples samples(s.centre, s.width, pitch);
        // The sum at the slit's own centre gives the peak that the intensities below are scaled
        // by, so the tolerance is relative to that peak.
        const ScalarSum centre = scalarSlitSum(s.centre, s.centre, s.width, pitch, distanceSquared, k);
        // The vector samples must hold exactly as many points as the scalar loop visits.
        EXPECT_EQ(samples.count(), static_cast<std::size_t>(centre.samples)) << s.width;
        const double peak = intensity(centre.cosine, centre.sine);
        // Screen positions out to the largest zoom half width of 1e7 µm, along with points near
        // and on the slits.
        for (double x : {-1e7, -3.3e6, -99999.0, -1234.5, -0.3, 0.0, 17.0, 40.0, 5000.0, 250000.0, 9.9e6}) {
            const ScalarSum expected = scalarSlitSum(x, s.centre, s.width, pitch, distanceSquared, k);
            WaveletSum baseline, dispatched;
            sumWaveletsBaseline(samples.lanes(), x, distanceSquared, k, baseline);
            samples.addWavelets(dispatched, x, distanceSquared, k);
            const double exact = intensity(expected.cosine, expected.sine);
            EXPECT_NEAR(intensity(baseline.cosine, baseline.sine) / peak, exact / peak, 1e-9) << s.width << " " << x;
            EXPECT_NEAR(intensity(dispatched.cosine, dispatched.sine) / peak, exact / peak, 1e-9)
                << s.width << " " << x;
            // Intensity is blind to a common phase, so the components themselves are also
            // compared, within 1e-9 of the peak amplitude sqrt(peak).
            EXPECT_NEAR(baseline.cosine, expected.cosine, 1e-9 * std::sqrt(peak)) << s.width << " " << x;
            EXPECT_NEAR(baseline.sine, expected.sine, 1e-9 * std::sqrt(peak)) << s.width << " " << x;
            // The wider instruction sets are tested only where the processor reports them.
            if (hasAvx2()) {
                WaveletSum wide;
                sumWaveletsAvx2(samples.lanes(), x, distanceSquared, k, wide);
                EXPECT_NEAR(intensity(wide.cosine, wide.sine) / peak, exact / peak, 1e-9) << s.width << " " << x;
            }
            if (hasAvx512()) {
                WaveletSum widest;
                sumWaveletsAvx512(samples.lanes(), x, distanceSquared, k, widest);
                EXPECT_NEAR(intensity(widest.cosine, widest.sine) / peak, exact / peak, 1e-9) << s.width << " " << x;
            }
        }
    }
}

TEST(SlitWavelets, ScanSplitOverTheCoresCoversEveryPointOnceAndLeavesNoThread)
{
    const int threadsBefore = threadsOfThisProcess();
    // Counts from empty through one and an odd 63 up to more points than the scan ever uses.
    for (std::size_t count : {0u, 1u, 63u, 500u, 2001u}) {
        // The counters are atomic because the ranges run on different threads. An index visited
        // twice or never shows up as a value other than 1.
        std::vector<std::atomic<int>> visits(count);
        splitAcrossCores(count, [&visits](std::size_t begin, std::size_t end) {
            for (std::size_t i = begin; i < end; ++i)
                ++visits[i];
        });
        for (std::size_t i = 0; i < count; ++i)
            ASSERT_EQ(visits[i].load(), 1) << count << " " << i;
        // No worker thread may outlive a split.
        EXPECT_EQ(threadsOfThisProcess(), threadsBefore) << count;
    }
    ScreenScan scan;
    ScreenScan::Band band;
    // The same split through a whole scan: 2000 points at half width 100000 µm.
    scan.run(
        100000.0, 2000, [](double x, double) { return 1e-9 * (1.0 + std::cos(x)); }, band);
    EXPECT_EQ(threadsOfThisProcess(), threadsBefore);
    for (std::size_t j = 0; j < scan.keys().size(); ++j)
        ASSERT_NEAR(scan.values()[j], 1e-9 * (1.0 + std::cos(scan.keys()[j] * 1000.0)), 1e-18) << j;
}
