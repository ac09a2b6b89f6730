// The field computation of one timer tick and of a complete profile, at the
// defaults and at the heaviest settings (the longest, densest coil).
#include "CoilWinding.h"
#include "FieldProfiles.h"
#include "WindingSum.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

CoilWinding coil(float radius, float length, float density)
{
    CoilWinding w;
    w.setRadius(radius);
    w.setLength(length);
    w.setDensity(density);
    w.termCount();
    return w;
}

CoilWinding heaviest()
{
    return coil(1.5f, 4.0f, 20.0f);
}
CoilWinding defaults()
{
    return coil(0.5f, 0.5f, 5.0f);
}

const double scale = 5.0 * double(CoilWinding::fieldFactor);

// One tick while the profiles build: a profile step (six evaluations) and the
// cut view's evaluation at a point it has not seen.
void tick(benchmark::State& state, const CoilWinding& w)
{
    FieldProfiles profiles;
    double pointer = 0.0;
    for (auto _ : state) {
        if (profiles.isComplete())
            profiles.setStale();
        benchmark::DoNotOptimize(profiles.step(w, scale, 0.3f, 0.1f));
        pointer = pointer > 1.0 ? -1.0 : pointer + 0.001;
        benchmark::DoNotOptimize(w.fieldAt(FieldVector(0.0, 0.2 + pointer, pointer)));
    }
    state.counters["terms"] = double(w.termCount());
}

void BM_TickHeaviest(benchmark::State& state)
{
    tick(state, heaviest());
}
void BM_TickDefaults(benchmark::State& state)
{
    tick(state, defaults());
}

void BM_CompleteProfileHeaviest(benchmark::State& state)
{
    const CoilWinding w = heaviest();
    for (auto _ : state) {
        FieldProfiles profiles;
        while (!profiles.isComplete())
            benchmark::DoNotOptimize(profiles.step(w, scale, 0.3f, 0.1f));
    }
}

// One evaluation at the heaviest settings on each instruction set.
void evaluation(benchmark::State& state, void (*sum)(const WindingSource&, const float[3], double[3]))
{
    const std::size_t count = (251328 + windingLanes - 1) / windingLanes * windingLanes;
    std::vector<float> x(count), y(count), z(count);
    for (std::size_t k = 0; k < count; ++k) {
        x[k] = float(1.5 * std::cos(0.2 * double(k)));
        y[k] = float(1.5 * std::sin(0.2 * double(k)));
        z[k] = float(-2.0 + 1.59e-5 * double(k));
    }
    const WindingSource source{x.data(), y.data(), z.data(), count, 8e-5f, 0.2f};
    const float point[3] = {0.3f, 0.0f, 0.1f};
    double field[3];
    for (auto _ : state) {
        sum(source, point, field);
        benchmark::DoNotOptimize(field);
    }
}

void BM_EvaluationHeaviestBaseline(benchmark::State& state)
{
    evaluation(state, sumWindingFieldBaseline);
}
void BM_EvaluationHeaviestAvx2(benchmark::State& state)
{
    if (!hasAvx2()) {
        state.SkipWithError("no 256-bit vectors on this processor");
        return;
    }
    evaluation(state, sumWindingFieldAvx2);
}

// A slider moved: the winding's source points are computed anew.
void BM_NewGeometryHeaviest(benchmark::State& state)
{
    CoilWinding w = heaviest();
    float radius = 1.5f;
    for (auto _ : state) {
        radius = radius == 1.5f ? 1.499f : 1.5f;
        w.setRadius(radius);
        benchmark::DoNotOptimize(w.termCount());
    }
}

}  // namespace

BENCHMARK(BM_TickHeaviest)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TickDefaults)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompleteProfileHeaviest)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EvaluationHeaviestBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EvaluationHeaviestAvx2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NewGeometryHeaviest)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
