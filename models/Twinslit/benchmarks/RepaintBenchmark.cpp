// One repaint of the model window, drawn by the real plug-in (offscreen),
// with its plot at 1900 x 750: the curve of both slits at 2000 points, the
// cross, the read-out and the colour band of one line per pixel column.
#include "ModelUnderTest.h"
#include "PlotInput.h"
#include "PluginHarness.h"

#include <QCheckBox>

#include <benchmark/benchmark.h>
#include <qcustomplot.h>

namespace {

void BM_WindowRepaint(benchmark::State &state)
{
    PluginLibrary plugin(modelPluginPath());
    plugin.init();
    QWidget *window = findModelWindow(plugin);
    window->show();
    auto *plot = findControl<QCustomPlot>(*window, "plot");
    plot->setFixedSize(1900, 750);
    window->adjustSize();
    findControl<QCheckBox>(*window, "leftHoleBox")->setChecked(true);
    findControl<QCheckBox>(*window, "rightHoleBox")->setChecked(true);
    moveSlider(*findControl<QSlider>(*window, "precisionSlider"), 2000);
    int replots = 0;
    QObject::connect(plot, &QCustomPlot::afterReplot, plot, [&] { ++replots; });
    pumpUntil([&] { return replots > 0 && plot->graph(0)->dataCount() >= 2000; }, 20000);
    moveOnPlot(*plot, QPoint(900, 300));

    for (auto _ : state)
        window->repaint();
    state.counters["plotWidth"] = plot->width();
    state.counters["plotHeight"] = plot->height();
}

} // namespace

BENCHMARK(BM_WindowRepaint)->Unit(benchmark::kMillisecond);
