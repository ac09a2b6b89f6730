// One recalculation of the screen with both slits open, at the default range.
#include "DoubleSlit.h"
#include "ScreenScan.h"

#include <benchmark/benchmark.h>

namespace {

void recalculate(benchmark::State& state, double spacing)
{
    const int points = static_cast<int>(state.range(0));
    const DoubleSlit slits({800000.0, spacing, 20.0, 840000.0 / 1700.0, true, true});
    ScreenScan scan;
    ScreenScan::Band band;
    for (auto _ : state) {
        scan.run(
            100000.0, points, [&slits](double x, double step) { return slits.plottedIntensity(x, step); }, band);
        benchmark::DoNotOptimize(band.data());
    }
}

// Fringes resolved: the point values.
void BM_RecalculationResolvedFringes(benchmark::State& state)
{
    recalculate(state, 80.0);
}
// 120 mm apart: fringes unresolved, the means over each step.
void BM_RecalculationUnresolvedFringes(benchmark::State& state)
{
    recalculate(state, 120000.0);
}

}  // namespace

BENCHMARK(BM_RecalculationResolvedFringes)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecalculationUnresolvedFringes)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
