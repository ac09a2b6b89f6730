// One tick at the real-time scale (200000 integration steps) of each circuit:
// charging with the supply on, and long after the supply went off, when the
// circuit has decayed to rest.
#include "CircuitModel.h"
#include "TimeScale.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void realTimeTick(benchmark::State& state)
{
    const int circuit = static_cast<int>(state.range(0));
    const bool decayed = state.range(1) != 0;
    CircuitModel model;
    model.reset();
    model.setStepsPerTick(TimeScale::at(0)->stepsPerTick);
    // Default sliders; R2 = 9 ohms in the coil circuit.
    model.setElements(7.0, 50.0, circuit == CircuitModel::Coil ? 9.0 : 9e-6, 5e-3);
    model.setSupplyFactor(1.0f);
    model.advance(circuit);
    if (decayed) {
        model.setSupplyFactor(0.0f);
        for (int tick = 0; tick < 50; ++tick)
            model.advance(circuit);
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(model.advance(circuit));
    state.SetLabel(std::string(circuit == CircuitModel::Capacitor ? "capacitor"
                               : circuit == CircuitModel::Coil    ? "coil"
                                                                  : "oscillating") +
                   (decayed ? ", decayed" : ", charging"));
}

}  // namespace

BENCHMARK(realTimeTick)
    ->ArgsProduct({{CircuitModel::Capacitor, CircuitModel::Coil, CircuitModel::Oscillating}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
