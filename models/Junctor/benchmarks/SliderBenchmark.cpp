// One slider change in the real plug-in (offscreen): the curve, the marker,
// and the lamp painted on the schematic decoded afresh from its file.
#include "ModelUnderTest.h"
#include "PluginHarness.h"

#include <QDir>
#include <QSlider>

#include <benchmark/benchmark.h>

namespace {

void changeBaseCurrent(benchmark::State& state)
{
    QDir::setCurrent(QString::fromLocal8Bit(modelProgramDir()));
    PluginLibrary plugin(modelPluginPath());
    plugin.init();
    QWidget* window = findModelWindow(plugin);
    window->show();
    QSlider* slider = findControl<QSlider>(*window, "baseCurrentSlider");
    int value = 0;
    for (auto _ : state) {
        value = (value + 7) % 451;
        slider->setValue(value);
    }
}

}  // namespace

BENCHMARK(changeBaseCurrent)->Unit(benchmark::kMillisecond);
