// One replot of both plots at 1900 x 750 each, drawn by the real plug-in
// (offscreen) after an hour of run (72000 ticks through the window's timer
// slot) with the drive switched on again at the end of every cycle: the
// time graphs hold the hour, the stroke graphs the last cycle, the pointer
// and user isotherms are drawn.
#include "ModelUnderTest.h"
#include "PluginHarness.h"
#include "SharedFixture.h"
#include "PlotInput.h"

#include <QMetaObject>
#include <QPushButton>
#include <benchmark/benchmark.h>
#include <qcustomplot.h>

namespace {

constexpr int ticksInAnHour = 60 * 60 * 20;

class RecordedRun {
public:
    explicit RecordedRun(int ticks) : plugin(modelPluginPath())
    {
        plugin.init();
        window = findModelWindow(plugin);
        window->show();
        timePlot = findControl<QCustomPlot>(*window, "timePlot");
        pvPlot = findControl<QCustomPlot>(*window, "pvPlot");
        auto* drive = findControl<QPushButton>(*window, "driveButton");
        click(*findControl<QPushButton>(*window, "runButton"));
        // Small plots while the hour runs: each tick replots both.
        for (QCustomPlot* plot : {timePlot, pvPlot})
            plot->setFixedSize(200, 100);
        pumpEvents(50);
        for (int tick = 0; tick < ticks; ++tick) {
            if (drive->text() == QStringLiteral("Включить"))
                click(*drive);
            QMetaObject::invokeMethod(window, "replot", Qt::DirectConnection);
        }
        for (QCustomPlot* plot : {timePlot, pvPlot})
            plot->setFixedSize(1900, 750);
        pumpEvents(100);
        moveOnPlot(*pvPlot, plotPixel(*pvPlot, 5.0, 200000));
        pressOnPlot(*pvPlot, plotPixel(*pvPlot, 3.0, 300000), Qt::RightButton);
    }

    void replotBoth()
    {
        timePlot->replot();
        pvPlot->replot();
    }

    int timePoints() const { return timePlot->graph(0)->dataCount(); }

private:
    PluginLibrary plugin;
    QWidget* window = nullptr;
    QCustomPlot* timePlot = nullptr;
    QCustomPlot* pvPlot = nullptr;
};

void replotBoth(benchmark::State& state)
{
    RecordedRun& run = SharedFixture::get<RecordedRun>(static_cast<int>(state.range(0)));
    for (auto _ : state)
        run.replotBoth();
    state.counters["time points"] = run.timePoints();
}

}  // namespace

// After a few seconds of run (the cost of the plots themselves) and after an hour.
BENCHMARK(replotBoth)
    ->Arg(100)
    ->Arg(ticksInAnHour)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
