// One tick (10000 substeps) of each system at its default sliders, the throw
// with air drag on.
#include "MotionModel.h"

#include <benchmark/benchmark.h>

namespace {

void tick(benchmark::State& state)
{
    const int system = static_cast<int>(state.range(0));
    const MotionModel::Parameters p{0.5f, 0.5f, 0.0f, 0.5f, 0.5f};
    MotionModel model;
    model.reset(system, p);
    for (auto _ : state) {
        benchmark::DoNotOptimize(model.advance(system, p, true));
        // A ball on the ground starts again, so that every tick is a flight.
        if (model.finished())
            model.reset(system, p);
    }
    state.SetLabel(system == MotionModel::Boat ? "boat" : system == MotionModel::Throw ? "throw" : "oscillations");
}

}  // namespace

BENCHMARK(tick)
    ->Arg(MotionModel::Boat)
    ->Arg(MotionModel::Throw)
    ->Arg(MotionModel::Oscillations)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
