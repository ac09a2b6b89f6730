// One tick at the real-time scale (200000 integration steps) of each circuit.
#include "CircuitModel.h"
#include "TimeScale.h"

#include <benchmark/benchmark.h>

namespace {

void realTimeTick(benchmark::State &state)
{
    const int circuit = static_cast<int>(state.range(0));
    CircuitModel model;
    model.reset();
    model.setStepsPerTick(TimeScale::at(0)->stepsPerTick);
    // Default sliders; R2 = 9 ohms in the coil circuit.
    model.setElements(7.0, 50.0, circuit == CircuitModel::Coil ? 9.0 : 9e-6, 5e-3);
    model.setSupplyFactor(1.0f);
    for (auto _ : state)
        benchmark::DoNotOptimize(model.advance(circuit));
    state.SetLabel(circuit == CircuitModel::Capacitor ? "capacitor"
                   : circuit == CircuitModel::Coil    ? "coil"
                                                      : "oscillating");
}

} // namespace

BENCHMARK(realTimeTick)->Arg(CircuitModel::Capacitor)->Arg(CircuitModel::Coil)->Arg(CircuitModel::Oscillating)
    ->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
