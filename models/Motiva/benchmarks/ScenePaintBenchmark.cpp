// One paint of the real plug-in's scene (offscreen) after an hour of
// oscillations at 16 ms ticks (225000 trajectory points): the paint of a
// tick, which adds the tick's point to the kept drawing, and, for
// comparison, a drawing of the whole trajectory anew (after a size change).
#include "ModelUnderTest.h"
#include "MotionModel.h"
#include "PluginHarness.h"
#include "SharedFixture.h"

#include <QComboBox>
#include <QWindow>
#include <QMetaObject>

#include <benchmark/benchmark.h>

namespace {

constexpr int ticksInAnHour = 60 * 60 * 1000 / 16;

class SceneFixture {
public:
    SceneFixture() : plugin(modelPluginPath())
    {
        plugin.init();
        QWidget* window = findModelWindow(plugin);
        window->show();
        pumpUntil([&] { return window->windowHandle() && window->windowHandle()->isExposed(); });
        chooseItem(*findControl<QComboBox>(*window, "systemBox"), MotionModel::Oscillations);
        scene = findControl<QWidget>(*window, "scene");
        model.reset(MotionModel::Oscillations, parameters);
        for (int tick = 0; tick < ticksInAnHour; ++tick)
            addPoint();
        scene->repaint();
    }

    void addPoint()
    {
        const auto r = *model.advance(MotionModel::Oscillations, parameters, false);
        QMetaObject::invokeMethod(scene, "addPointToTrajectory", Qt::DirectConnection, Q_ARG(double, r.sceneX),
                                  Q_ARG(double, r.sceneY));
    }

    PluginLibrary plugin;
    QWidget* scene = nullptr;
    MotionModel model;
    // The default sliders: amplitudes and frequencies 0.5, no phase shift.
    const MotionModel::Parameters parameters{0.5f, 0.5f, 0.0f, 0.5f, 0.7f};
};

SceneFixture& fixture()
{
    return SharedFixture::get<SceneFixture>();
}

void tickPaintAfterAnHour(benchmark::State& state)
{
    SceneFixture& f = fixture();
    for (auto _ : state) {
        f.addPoint();
        f.scene->repaint();
    }
}

void wholeDrawingAfterAnHour(benchmark::State& state)
{
    SceneFixture& f = fixture();
    const QSize size = f.scene->size();
    int turn = 0;
    for (auto _ : state) {
        f.scene->setFixedSize(size + QSize(0, ++turn % 2));
        f.scene->repaint();
    }
    f.scene->setFixedSize(size);
}

}  // namespace

BENCHMARK(tickPaintAfterAnHour)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(wholeDrawingAfterAnHour)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
