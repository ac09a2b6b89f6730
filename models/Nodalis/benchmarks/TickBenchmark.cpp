// One tick of the wave model in the real main form: the cell steps, the
// histories, the wave series and the three oscillograms' refresh; and the
// same tick as the program runs it, with the form shown and the main loop
// run until the four charts the tick changed are drawn again (CPU time of
// this process; the X server's is not in it).
// Run under a display (tests/support/with-xvfb.sh).

#include "TickFixture.h"

#include <benchmark/benchmark.h>
#include <gtk/gtk.h>

#include <vector>

namespace nodalis::bench {
namespace {

void tick(benchmark::State& state, const TickSettings& settings)
{
    TfmMain& form = startedForm(settings);
    for (int n = 0; n < 100; ++n)
        form.tmModelingTimer();  // histories full, both reflections on
    const std::int64_t before = form.cellsAdvanced;
    for (auto _ : state)
        form.tmModelingTimer();
    state.counters["cells/tick"] =
        static_cast<double>(form.cellsAdvanced - before) / static_cast<double>(state.iterations());
}

// Counts the draws of the charts. The charts' own handlers end each draw's
// emission, so the count is taken by an emission hook, which runs first.
class ChartDraws {
public:
    explicit ChartDraws(std::vector<LineChart*> charts)
        : charts_(std::move(charts)),
          counts_(charts_.size()),
          signal_(g_signal_lookup("draw", GTK_TYPE_WIDGET)),
          hook_(g_signal_add_emission_hook(signal_, 0, &ChartDraws::drawn, this, nullptr))
    {
    }
    ~ChartDraws() { g_signal_remove_emission_hook(signal_, hook_); }
    // Runs the main loop until every chart has been drawn since the last call.
    void awaitAll()
    {
        auto allDrawn = [&] {
            for (int count : counts_)
                if (count == 0)
                    return false;
            return true;
        };
        while (!allDrawn())
            g_main_context_iteration(nullptr, TRUE);
        for (int& count : counts_)
            count = 0;
    }

private:
    static gboolean drawn(GSignalInvocationHint*, guint, const GValue* parameters, gpointer self)
    {
        auto* draws = static_cast<ChartDraws*>(self);
        const gpointer widget = g_value_get_object(&parameters[0]);
        for (std::size_t n = 0; n < draws->charts_.size(); ++n)
            if (draws->charts_[n]->widget() == widget)
                ++draws->counts_[n];
        return TRUE;
    }

    std::vector<LineChart*> charts_;
    std::vector<int> counts_;
    guint signal_;
    gulong hook_;
};

void drawnTick(benchmark::State& state, const TickSettings& settings)
{
    TfmMain& form = startedForm(settings);
    ChartDraws draws({form.XYChart, form.chPos0, form.chPos1, form.chPos2});
    showAtHostSize(form);
    for (int n = 0; n < 100; ++n)
        form.tmModelingTimer();
    form.tmModelingTimer();
    draws.awaitAll();
    for (auto _ : state) {
        form.tmModelingTimer();
        draws.awaitAll();
    }
}

// Defaults: 1 Hz, 1 m/s, amplitude 100, 2 m, divisor 1, no attenuation.
void DefaultTick(benchmark::State& state)
{
    tick(state, {1, 1, 100, 2, 1, 0});
}
// The most cell steps a tick can take: the fastest wave on the shortest
// string at full speed, with attenuation.
void HeaviestTick(benchmark::State& state)
{
    tick(state, {5000, 400, 100, 0.2, 1, 1});
}

void DefaultTickDrawn(benchmark::State& state)
{
    drawnTick(state, {1, 1, 100, 2, 1, 0});
}
void HeaviestTickDrawn(benchmark::State& state)
{
    drawnTick(state, {5000, 400, 100, 0.2, 1, 1});
}

BENCHMARK(DefaultTick)->Unit(benchmark::kMillisecond);
BENCHMARK(HeaviestTick)->Unit(benchmark::kMillisecond);
BENCHMARK(DefaultTickDrawn)->Unit(benchmark::kMillisecond);
BENCHMARK(HeaviestTickDrawn)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nodalis::bench

int main(int argc, char** argv)
{
    gtk_init(&argc, &argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
