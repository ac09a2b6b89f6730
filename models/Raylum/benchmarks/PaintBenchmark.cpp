// One paint of the bench by the real plug-in (offscreen), at the end of a run
// with both layers shown, in a maximised window of 1920 x 1080.
#include "ModelUnderTest.h"
#include "PluginHarness.h"
#include "SharedFixture.h"

#include <QCheckBox>
#include <QPushButton>

#include <benchmark/benchmark.h>

namespace {

class FinishedRun {
public:
    FinishedRun() : plugin(modelPluginPath())
    {
        plugin.init();
        window = findModelWindow(plugin);
        window->show();
        // The offscreen screen is smaller than a maximised window would be.
        window->setWindowState(Qt::WindowNoState);
        window->setFixedSize(1920, 1080);
        pumpEvents(100);
        scene = findControl<QWidget>(*window, "scene");
        auto* run = findControl<QPushButton>(*window, "runButton");
        click(*findControl<QCheckBox>(*window, "normalsBox"));
        click(*findControl<QCheckBox>(*window, "reverseRaysBox"));
        click(*run);
        // About 2600 ticks of 16 ms.
        pumpUntil([run] { return run->text() == QStringLiteral("Запустить"); }, 300000);
    }

    PluginLibrary plugin;
    QWidget* window = nullptr;
    QWidget* scene = nullptr;
};

FinishedRun& finishedRun()
{
    return SharedFixture::get<FinishedRun>();
}

void paintFinishedRun(benchmark::State& state)
{
    QWidget& scene = *finishedRun().scene;
    for (auto _ : state)
        scene.repaint();
    state.counters["width"] = scene.width();
    state.counters["height"] = scene.height();
}

}  // namespace

BENCHMARK(paintFinishedRun)->Unit(benchmark::kMillisecond);
