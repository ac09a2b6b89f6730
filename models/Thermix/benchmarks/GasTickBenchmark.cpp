// One tick of the gas model (10000 Euler steps) with the drive going through
// its cycles, and with the piston at rest.
#include "GasModel.h"

#include <benchmark/benchmark.h>

namespace {

GasModel defaultModel()
{
    GasModel model;
    model.setParameters(GasParameters::fromSliders(500, 500, 1000, 50));
    model.reset();
    return model;
}

void tickDriveCycling(benchmark::State& state)
{
    GasModel model = defaultModel();
    for (auto _ : state) {
        if (!model.driveOn())
            model.setDrive(true);
        benchmark::DoNotOptimize(model.advance(GasModel::Diatomic, false));
    }
}

void tickAtRest(benchmark::State& state)
{
    GasModel model = defaultModel();
    for (auto _ : state)
        benchmark::DoNotOptimize(model.advance(GasModel::Diatomic, false));
}

}  // namespace

BENCHMARK(tickDriveCycling)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(tickAtRest)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
