// One replot of the real plug-in's time plot (offscreen, 1900 x 600) over an
// hour's record of oscillations (225000 points per graph), zoomed out to its
// whole length and in the live window of its last 5 s; the plot's record
// graphs against plain graphs of the same data and pens.
#include "ModelUnderTest.h"
#include "MotionModel.h"
#include "PluginHarness.h"
#include "SharedFixture.h"

#include <QComboBox>
#include <QWindow>

#include <benchmark/benchmark.h>
#include <qcustomplot.h>

namespace {

// 225000 ticks of 16 ms. At 0.01 s of model time per tick this records about 2250 s of
// oscillations.
constexpr int ticksInAnHour = 60 * 60 * 1000 / 16;

class PlotFixture {
public:
    PlotFixture() : plugin(modelPluginPath())
    {
        plugin.init();
        QWidget* window = findModelWindow(plugin);
        window->show();
        // Waits until the window is exposed, so the plot has a surface to draw on offscreen.
        pumpUntil([&] { return window->windowHandle() && window->windowHandle()->isExposed(); });
        // Selecting the oscillations runs the window's setNewCircuit, which clears the record
        // graphs before the fill below.
        chooseItem(*findControl<QComboBox>(*window, "systemBox"), MotionModel::Oscillations);
        plot = findControl<QCustomPlot>(*window, "plot");
        plot->setFixedSize(1900, 600);

        const MotionModel::Parameters parameters{0.5f, 0.5f, 0.0f, 0.5f, 0.7f};
        MotionModel model;
        model.reset(MotionModel::Oscillations, parameters);
        for (int g = 0; g < 2; ++g)
            plain[g] = plot->addGraph();
        for (int tick = 0; tick < ticksInAnHour; ++tick) {
            // Dereferenced without a check, since advance returns a record for the oscillations.
            const auto r = *model.advance(MotionModel::Oscillations, parameters, false);
            plot->graph(0)->addData(r.time, r.x);
            plot->graph(1)->addData(r.time, r.y);
        }
        for (int g = 0; g < 2; ++g) {
            // Each plain graph gets its record graph's data and pen, with adaptive sampling on, so
            // both pairs draw the same points.
            plain[g]->setData(plot->graph(g)->data());
            plain[g]->setPen(plot->graph(g)->pen());
            plain[g]->setAdaptiveSampling(true);
        }
        end = model.time();
    }

    void replotEach(benchmark::State& state, double from, double to)
    {
        // Argument 1 shows only the record graphs, and 0 only the plain ones.
        const bool record = state.range(0) != 0;
        for (int g = 0; g < 2; ++g) {
            plot->graph(g)->setVisible(record);
            plain[g]->setVisible(!record);
        }
        plot->xAxis->setRange(from, to);
        for (auto _ : state)
            plot->replot(QCustomPlot::rpImmediateRefresh);
        state.SetLabel(record ? "record graphs" : "plain graphs");
    }

    PluginLibrary plugin;
    QCustomPlot* plot = nullptr;
    QCPGraph* plain[2] = {};
    double end = 0;
};

PlotFixture& fixture()
{
    return SharedFixture::get<PlotFixture>();
}

void zoomedOutOverAnHour(benchmark::State& state)
{
    fixture().replotEach(state, 0, fixture().end);
}

void liveWindowAfterAnHour(benchmark::State& state)
{
    // The same 5 s window, 4.5 s back and 0.5 s ahead, that the window follows while the
    // oscillations run.
    fixture().replotEach(state, fixture().end - 4.5, fixture().end + 0.5);
}

}  // namespace

BENCHMARK(zoomedOutOverAnHour)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(liveWindowAfterAnHour)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
