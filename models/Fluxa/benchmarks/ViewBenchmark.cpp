// The real plug-in (offscreen) at the heaviest settings, its cut view
// maximised to 1900 x 800: one paint of the cut view with a new pressed
// point, and one tick of the profiles (six field evaluations and the table).
#include "ModelUnderTest.h"
#include "PluginHarness.h"
#include "SharedFixture.h"

#include <QSlider>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {

class ViewFixture
{
public:
    ViewFixture() : plugin(modelPluginPath())
    {
        plugin.init();
        window = findModelWindow(plugin);
        window->show();
        for (const char *name : {"lengthSlider", "densitySlider", "currentSlider", "radiusSlider"}) {
            QSlider *slider = findControl<QSlider>(*window, QLatin1String(name));
            slider->setValue(slider->maximum());
        }
        view = findControl<QWidget>(*window, QStringLiteral("view"));
        view->setFixedSize(1900, 800);
        pumpEvents(100);
    }

    PluginLibrary plugin;
    QWidget *window = nullptr;
    QWidget *view = nullptr;
};

ViewFixture &fixture()
{
    return SharedFixture::get<ViewFixture>();
}

void BM_PaintCutViewHeaviest(benchmark::State &state)
{
    QWidget &view = *fixture().view;
    int step = 0;
    for (auto _ : state) {
        step = (step + 7) % 400;
        QTest::mousePress(&view, Qt::LeftButton, Qt::NoModifier, QPoint(view.width() / 2 - 200 + step, view.height() / 3));
        view.repaint();
    }
    state.counters["width"] = view.width();
    state.counters["height"] = view.height();
}

void BM_ProfileTickHeaviest(benchmark::State &state)
{
    QWidget &view = *fixture().view;
    int tick = 0;
    for (auto _ : state) {
        // A complete profile (118 ticks) starts again.
        if (++tick % 118 == 0)
            QMetaObject::invokeMethod(&view, "setNotActual");
        QMetaObject::invokeMethod(&view, "buildPlot");
    }
}

} // namespace

BENCHMARK(BM_PaintCutViewHeaviest)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProfileTickHeaviest)->Unit(benchmark::kMillisecond);
