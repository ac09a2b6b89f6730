// One running tick (16667 substeps) of each system at its preset sliders,
// and the first tick after a reset: the starting history (for the pulley
// after its 100000 relaxation steps) and the first running tick.
#include "DynamicsModel.h"

#include <benchmark/benchmark.h>

namespace {

DynamicsModel presetModel(int system)
{
    DynamicsModel model;
    model.reset();
    if (system == DynamicsModel::Pendulum) {
        model.setParams({0.95, 1.25, 0.25, 0.25});
        model.setPendulumBody(0.019, 0.075, 1950);
    } else {
        model.setParams({0.25, 20.0, 0.75, 0.5});
        model.setPulleyMasses(0.75, 0.5);
    }
    model.placeWeights();
    return model;
}

void runningTick(benchmark::State &state)
{
    const int system = static_cast<int>(state.range(0));
    DynamicsModel model = presetModel(system);
    DynamicsModel::Record record;
    model.writeHistory(system, record);
    for (auto _ : state) {
        model.advance(system, record);
        benchmark::DoNotOptimize(record.samples.data());
    }
    state.SetLabel(system == DynamicsModel::Pendulum ? "pendulum" : "pulley");
}

void firstTickAfterReset(benchmark::State &state)
{
    const int system = static_cast<int>(state.range(0));
    DynamicsModel::Record record;
    for (auto _ : state) {
        state.PauseTiming();
        DynamicsModel model = presetModel(system);
        state.ResumeTiming();
        model.writeHistory(system, record);
        model.advance(system, record);
        benchmark::DoNotOptimize(record.samples.data());
    }
    state.SetLabel(system == DynamicsModel::Pendulum ? "pendulum" : "pulley, relaxed first");
}

} // namespace

BENCHMARK(runningTick)->Arg(DynamicsModel::Pendulum)->Arg(DynamicsModel::Pulley)->Unit(benchmark::kMillisecond)
    ->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(firstTickAfterReset)->Arg(DynamicsModel::Pendulum)->Arg(DynamicsModel::Pulley)
    ->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
