// One tick of the tracer with the widest beam (8 rays of 50000 substeps).
#include "LensBench.h"

#include <benchmark/benchmark.h>

static void traceWidestBeam(benchmark::State& state)
{
    LensParameters parameters;
    LensBench bench(parameters);
    bench.setUpBeam(0.8f);
    for (auto _ : state) {
        bench.traceRays(5e-7);
        benchmark::DoNotOptimize(bench.rays().front().position.x);
    }
}
BENCHMARK(traceWidestBeam)->Unit(benchmark::kMillisecond);
