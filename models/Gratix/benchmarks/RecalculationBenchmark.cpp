// One recalculation of the screen: the default slit at the default range,
// the widest one at the shortest wavelength with its finer sampling at the
// default range and at the widest, where it takes the most samples.
#include "ScreenScan.h"
#include "SingleSlit.h"

#include <benchmark/benchmark.h>

namespace {

void recalculate(benchmark::State& state, double width, double wavelength, double halfWidth = 100000.0)
{
    const int points = static_cast<int>(state.range(0));
    const SingleSlit slit(width, wavelength, halfWidth);
    ScreenScan scan;
    ScreenScan::Band band;
    for (auto _ : state) {
        scan.run(
            halfWidth, points, [&slit](double x, double) { return slit.intensityAt(x); }, band);
        benchmark::DoNotOptimize(band.data());
    }
    state.counters["samples"] = SingleSlit::sampleCount(width, wavelength, halfWidth);
}

void BM_RecalculationDefaultSlit(benchmark::State& state)
{
    recalculate(state, 20.0, 840000.0 / 1700.0);
}
void BM_RecalculationWidestSlit(benchmark::State& state)
{
    recalculate(state, 1000.0, 840000.0 / 2200.0);
}
void BM_RecalculationWidestSlitWidestRange(benchmark::State& state)
{
    recalculate(state, 1000.0, 840000.0 / 2200.0, 1e7);
}

}  // namespace

BENCHMARK(BM_RecalculationDefaultSlit)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecalculationWidestSlit)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecalculationWidestSlitWidestRange)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
