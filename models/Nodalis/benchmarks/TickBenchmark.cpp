// One tick of the wave model in the real main form: the cell steps, the
// histories, the wave series and the three oscillograms' refresh.
// Run under a display (tests/support/with-xvfb.sh).

#include "TickFixture.h"

#include <benchmark/benchmark.h>
#include <gtk/gtk.h>

namespace nodalis::bench {
namespace {

void tick(benchmark::State& state, const TickSettings& settings) {
    TfmMain& form = startedForm(settings);
    for (int n = 0; n < 100; ++n) form.tmModelingTimer();  // histories full, both reflections on
    const std::int64_t before = form.cellsAdvanced;
    for (auto _ : state) form.tmModelingTimer();
    state.counters["cells/tick"] =
        static_cast<double>(form.cellsAdvanced - before) / static_cast<double>(state.iterations());
}

// Defaults: 1 Hz, 1 m/s, amplitude 100, 2 m, divisor 1, no attenuation.
void DefaultTick(benchmark::State& state) { tick(state, {1, 1, 100, 2, 1, 0}); }
// The most cell steps a tick can take: the fastest wave on the shortest
// string at full speed, with attenuation.
void HeaviestTick(benchmark::State& state) { tick(state, {5000, 400, 100, 0.2, 1, 1}); }

BENCHMARK(DefaultTick)->Unit(benchmark::kMillisecond);
BENCHMARK(HeaviestTick)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nodalis::bench

int main(int argc, char** argv) {
    gtk_init(&argc, &argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
