// The plot drawn by the real plug-in (offscreen) at 1900 x 750: a repaint
// of the window (curve of both slits at 2000 points, cross, read-out, colour
// band), a replot of a curve of 2000 points that zig-zags over its full
// height at every point (both slits, 1000x, D = 29.99 mm, d = 29.99 µm), and
// the repaint that follows a pointer move over that curve.
#include "ModelUnderTest.h"
#include "PlotInput.h"
#include "PluginHarness.h"

#include <QCheckBox>
#include <QComboBox>

#include <benchmark/benchmark.h>
#include <qcustomplot.h>

#include <memory>

namespace {

class SlitsAtTwoThousandPoints {
public:
    explicit SlitsAtTwoThousandPoints(bool zigZag) : plugin(modelPluginPath())
    {
        plugin.init();
        window = findModelWindow(plugin);
        window->show();
        plot = findControl<QCustomPlot>(*window, "plot");
        plot->setFixedSize(1900, 750);
        window->adjustSize();
        findControl<QCheckBox>(*window, "leftHoleBox")->setChecked(true);
        findControl<QCheckBox>(*window, "rightHoleBox")->setChecked(true);
        moveSlider(*findControl<QSlider>(*window, "precisionSlider"), 2000);
        if (zigZag) {
            findControl<QComboBox>(*window, "scaleBox")->setCurrentIndex(3);
            moveSlider(*findControl<QSlider>(*window, "periodSlider"), 29990);
            moveSlider(*findControl<QSlider>(*window, "widthSlider"), 29990);
        }
        int replots = 0;
        const QMetaObject::Connection counting =
            QObject::connect(plot, &QCustomPlot::afterReplot, plot, [&] { ++replots; });
        pumpUntil([&] { return replots > 0 && plot->graph(0)->dataCount() >= 2000; }, 20000);
        QObject::disconnect(counting);
        pumpEvents(300);
        moveOnPlot(*plot, QPoint(900, 300));
        if (zigZag)
            zigZagOverFullHeight();
    }

    // The worst a curve of these points can be to draw: every point at the
    // other end of the value range from its neighbours.
    void zigZagOverFullHeight()
    {
        QCPGraph* curve = plot->graph(0);
        QVector<double> keys, values;
        for (const QCPGraphData& point : *curve->data()) {
            keys.append(point.key);
            values.append(keys.size() % 2 ? plot->yAxis->range().upper * 0.99 : 0.0);
        }
        curve->setData(keys, values, true);
        plot->replot();
    }

    PluginLibrary plugin;
    QWidget* window = nullptr;
    QCustomPlot* plot = nullptr;
};

// One plug-in at a time: its application object is the process's.
SlitsAtTwoThousandPoints& slits(bool zigZag)
{
    static std::unique_ptr<SlitsAtTwoThousandPoints> instance;
    static int made = -1;
    if (made != int(zigZag)) {
        instance.reset();
        instance = std::make_unique<SlitsAtTwoThousandPoints>(zigZag);
        made = int(zigZag);
    }
    return *instance;
}

void BM_WindowRepaint(benchmark::State& state)
{
    SlitsAtTwoThousandPoints& model = slits(false);
    for (auto _ : state)
        model.window->repaint();
    state.counters["plotWidth"] = model.plot->width();
    state.counters["plotHeight"] = model.plot->height();
}

void BM_ZigZagReplot(benchmark::State& state)
{
    SlitsAtTwoThousandPoints& model = slits(true);
    for (auto _ : state)
        model.plot->replot();
}

// A pointer move and the repaint it asks for.
void BM_ZigZagPointerMove(benchmark::State& state)
{
    SlitsAtTwoThousandPoints& model = slits(true);
    int x = 100;
    for (auto _ : state) {
        x = x < 1800 ? x + 7 : 100;
        moveOnPlot(*model.plot, QPoint(x, 300));
        model.plot->repaint();
    }
}

}  // namespace

BENCHMARK(BM_WindowRepaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZigZagReplot)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZigZagPointerMove)->Unit(benchmark::kMillisecond);
