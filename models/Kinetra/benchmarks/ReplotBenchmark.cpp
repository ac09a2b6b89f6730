// One replot of the plot and one repaint of the drawing of the real plug-in,
// its window at 1920 x 1040, showing the live 5 s window of a run: at the
// start of the run, and after one hour of it (the record of the hour
// computed by the model and handed to the plot's graphs as the run would).
#include "PresetModel.h"
#include "ModelUnderTest.h"
#include "PluginHarness.h"
#include "SharedFixture.h"

#include <benchmark/benchmark.h>

#include <QComboBox>
#include <qcustomplot.h>

#include <utility>

namespace {

constexpr double hour = 3600.0;

class RunFixture {
public:
    RunFixture() : plugin(modelPluginPath())
    {
        plugin.init();
        window = findModelWindow(plugin);
        window->resize(1920, 1040);
        window->show();
        plot = findControl<QCustomPlot>(*window, "plot");
        scene = findControl<QWidget>(*window, "scene");
        systemBox = findControl<QComboBox>(*window, "systemBox");
        pumpEvents(100);
    }

    // The record of a run of the system up to the given model time.
    void record(int system, double until)
    {
        const auto key = std::make_pair(system, until);
        if (key == recorded)
            return;
        systemBox->setCurrentIndex(system);
        pumpEvents(50);
        DynamicsModel model = presetModel(system);
        for (int g = 0; g < 3; ++g)
            plot->graph(g)->data()->clear();
        DynamicsModel::Record added;
        model.writeHistory(system, added);
        do {
            for (const auto& sample : added.samples) {
                plot->graph(0)->addData(sample.time, sample.values[0]);
                if (system == DynamicsModel::Pulley)
                    plot->graph(1)->addData(sample.time, sample.values[1]);
                plot->graph(2)->addData(sample.time, sample.values[2]);
            }
            model.advance(system, added);
        } while (model.state().time < until);
        plot->xAxis->setRange(until - 4.5, until + 0.5);
        recorded = key;
    }

    void replotEach(benchmark::State& state, double until)
    {
        const int system = static_cast<int>(state.range(0));
        record(system, until);
        for (auto _ : state) {
            plot->replot(QCustomPlot::rpImmediateRefresh);
            scene->repaint();
        }
        state.SetLabel(system == DynamicsModel::Pendulum ? "pendulum" : "pulley");
    }

private:
    PluginLibrary plugin;
    QWidget* window = nullptr;
    QCustomPlot* plot = nullptr;
    QWidget* scene = nullptr;
    QComboBox* systemBox = nullptr;
    std::pair<int, double> recorded{-1, 0.0};
};

RunFixture& fixture()
{
    return SharedFixture::get<RunFixture>();
}

void startOfTheRun(benchmark::State& state)
{
    fixture().replotEach(state, 5.0);
}

void afterAnHour(benchmark::State& state)
{
    fixture().replotEach(state, hour);
}

}  // namespace

BENCHMARK(startOfTheRun)
    ->Arg(DynamicsModel::Pendulum)
    ->Arg(DynamicsModel::Pulley)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(afterAnHour)
    ->Arg(DynamicsModel::Pendulum)
    ->Arg(DynamicsModel::Pulley)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
