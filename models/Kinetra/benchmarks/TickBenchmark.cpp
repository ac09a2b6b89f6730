// One running tick (16667 substeps) of each system at its preset sliders,
// and the first tick after a reset: the starting history (for the pulley
// after its 100000 relaxation steps) and the first running tick.
#include "PresetModel.h"

#include <benchmark/benchmark.h>

namespace {

void runningTick(benchmark::State& state)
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

void firstTickAfterReset(benchmark::State& state)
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

}  // namespace

BENCHMARK(runningTick)
    ->Arg(DynamicsModel::Pendulum)
    ->Arg(DynamicsModel::Pulley)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(firstTickAfterReset)
    ->Arg(DynamicsModel::Pendulum)
    ->Arg(DynamicsModel::Pulley)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
