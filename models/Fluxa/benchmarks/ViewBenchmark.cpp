// The real plug-in (offscreen) at the heaviest settings, its cut view
// maximised to 1900 x 800: one paint of the cut view with a new pressed
// point, and one tick of the profiles (six field evaluations and the table).
// Then the tick as the host runs it: the window at 1920 x 1080 with the plots
// dialog open and the profiles complete, its timer stopped and each tick's
// slot called and its events (the repaint of the whole window) delivered.
#include "ModelUnderTest.h"
#include "PluginHarness.h"
#include "SharedFixture.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace {

class ViewFixture {
public:
    ViewFixture() : plugin(modelPluginPath())
    {
        plugin.init();
        window = findModelWindow(plugin);
        window->show();
        for (const char* name : {"lengthSlider", "densitySlider", "currentSlider", "radiusSlider"}) {
            QSlider* slider = findControl<QSlider>(*window, QLatin1String(name));
            slider->setValue(slider->maximum());
        }
        view = findControl<QWidget>(*window, QStringLiteral("view"));
        view->setFixedSize(1900, 800);
        pumpEvents(100);
    }

    PluginLibrary plugin;
    QWidget* window = nullptr;
    QWidget* view = nullptr;
};

ViewFixture& fixture()
{
    return SharedFixture::get<ViewFixture>();
}

void BM_PaintCutViewHeaviest(benchmark::State& state)
{
    QWidget& view = *fixture().view;
    int step = 0;
    for (auto _ : state) {
        step = (step + 7) % 400;
        QTest::mousePress(&view, Qt::LeftButton, Qt::NoModifier,
                          QPoint(view.width() / 2 - 200 + step, view.height() / 3));
        view.repaint();
    }
    state.counters["width"] = view.width();
    state.counters["height"] = view.height();
}

void BM_ProfileTickHeaviest(benchmark::State& state)
{
    QWidget& view = *fixture().view;
    int tick = 0;
    for (auto _ : state) {
        // A complete profile (118 ticks) starts again.
        if (++tick % 118 == 0)
            QMetaObject::invokeMethod(&view, "setNotActual");
        QMetaObject::invokeMethod(&view, "buildPlot");
    }
}

void BM_HostTickHeaviest(benchmark::State& state)
{
    QWidget& window = *fixture().window;
    QWidget& view = *fixture().view;
    view.setMinimumSize(0, 0);
    view.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    window.resize(1920, 1080);
    click(*findControl<QPushButton>(window, "showPlotsButton"));
    QTest::mousePress(&view, Qt::LeftButton, Qt::NoModifier, QPoint(view.width() / 2 + 40, view.height() / 3));
    for (QTimer* timer : window.findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly))
        timer->stop();
    // The profiles complete: 118 ticks from their start.
    for (int tick = 0; tick < 130; ++tick)
        QMetaObject::invokeMethod(&window, "updatePlots");
    QCoreApplication::processEvents();
    for (auto _ : state) {
        QMetaObject::invokeMethod(&window, "updatePlots");
        QCoreApplication::processEvents();
    }
    state.counters["width"] = window.width();
    state.counters["height"] = window.height();
}

}  // namespace

BENCHMARK(BM_PaintCutViewHeaviest)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProfileTickHeaviest)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HostTickHeaviest)->Unit(benchmark::kMillisecond);
