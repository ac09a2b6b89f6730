// One replot of the model's plot at 1900 x 750, drawn by the real plug-in
// (offscreen): the live 5 s window of a running record, and a stopped record
// of one hour (180000 ticks) zoomed out to its full length.
//
// The record is the coil circuit, whose three graphs all carry a transient,
// with the supply switched every `period` ticks (the argument: 40 ticks,
// 0.8 s, a dense worst case; 250 ticks, 5 s). It is integrated at 250 steps a
// tick, so that transients span many ticks as at the slow time scales, and
// plotted at the tick spacing of 0.02 s of a real-time run.
#include "CircuitModel.h"
#include "ModelUnderTest.h"
#include "PluginHarness.h"
#include "SharedFixture.h"

#include <benchmark/benchmark.h>
#include <qcustomplot.h>

namespace {

constexpr int ticksInAnHour = 60 * 60 * 50;
constexpr double tickSeconds = 0.02;
constexpr double recordSeconds = ticksInAnHour * tickSeconds;

class PlotFixture {
public:
    PlotFixture() : plugin(modelPluginPath())
    {
        plugin.init();
        QWidget* window = findModelWindow(plugin);
        window->show();
        plot = findControl<QCustomPlot>(*window, "plot");
        plot->setFixedSize(1900, 750);
        pumpEvents(100);
    }

    void record(int period)
    {
        if (period == recordedPeriod)
            return;
        CircuitModel model;
        model.reset();
        model.setStepsPerTick(250);
        model.setElements(7.0, 50.0, 9.0, 5e-3);
        for (int g = 0; g < 3; ++g)
            plot->graph(g)->data()->clear();
        for (int tick = 0; tick < ticksInAnHour; ++tick) {
            if (tick % period == 0)
                model.setSupplyFactor((tick / period) % 2 == 0 ? 1.0f : 0.0f);
            const CircuitModel::Sample s = *model.advance(CircuitModel::Coil);
            const double t = (tick + 1) * tickSeconds;
            plot->graph(0)->addData(t, s.voltage);
            plot->graph(1)->addData(t, s.current);
            plot->graph(2)->addData(t, s.resistorVoltage);
        }
        recordedPeriod = period;
    }

    void replotEach(benchmark::State& state, double from, double to)
    {
        record(static_cast<int>(state.range(0)));
        plot->xAxis->setRange(from, to);
        for (auto _ : state)
            plot->replot(QCustomPlot::rpImmediateRefresh);
    }

private:
    PluginLibrary plugin;
    QCustomPlot* plot = nullptr;
    int recordedPeriod = 0;
};

PlotFixture& fixture()
{
    return SharedFixture::get<PlotFixture>();
}

void liveWindow(benchmark::State& state)
{
    fixture().replotEach(state, recordSeconds - 4.5, recordSeconds + 0.5);
}

void stoppedRecordZoomedOut(benchmark::State& state)
{
    fixture().replotEach(state, 0, recordSeconds);
}

}  // namespace

BENCHMARK(liveWindow)->Arg(40)->Arg(250)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(stoppedRecordZoomedOut)
    ->Arg(40)
    ->Arg(250)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
