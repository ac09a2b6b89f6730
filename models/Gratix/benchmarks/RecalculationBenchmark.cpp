// One recalculation of the screen at the default range: the default slit,
// and the widest one at the shortest wavelength with its finer sampling.
#include "ScreenScan.h"
#include "SingleSlit.h"

#include <benchmark/benchmark.h>

namespace {

void recalculate(benchmark::State &state, double width, double wavelength)
{
    const int points = static_cast<int>(state.range(0));
    const SingleSlit slit(width, wavelength, 100000.0);
    ScreenScan scan;
    ScreenScan::Band band;
    for (auto _ : state) {
        scan.run(100000.0, points, [&slit](double x, double) { return slit.intensityAt(x); }, band);
        benchmark::DoNotOptimize(band.data());
    }
    state.counters["samples"] = SingleSlit::sampleCount(width, wavelength, 100000.0);
}

void BM_RecalculationDefaultSlit(benchmark::State &state)
{
    recalculate(state, 20.0, 840000.0 / 1700.0);
}
void BM_RecalculationWidestSlit(benchmark::State &state)
{
    recalculate(state, 1000.0, 840000.0 / 2200.0);
}

} // namespace

BENCHMARK(BM_RecalculationDefaultSlit)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecalculationWidestSlit)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
