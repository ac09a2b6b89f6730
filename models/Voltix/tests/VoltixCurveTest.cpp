// The curves as the X server shows them: 2 px wide in the live view at every
// time scale, read from a screenshot of the model window at the host's
// default panel size.
#include "VoltixTestWindow.h"

#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace {

// The share of the voltage pen (0, 180, 40) in a pixel over white or grey.
double voltagePenCoverage(QColor pixel)
{
    return std::max(0, pixel.green() - pixel.red()) / 180.0;
}

class VoltixCurve : public VoltixTestWindow {
protected:
    void SetUp() override
    {
        VoltixTestWindow::SetUp();
        window->setWindowState(Qt::WindowNoState);
        window->resize(796, 596);
        ASSERT_TRUE(pumpUntil([&] { return window->windowHandle()->isExposed() && window->width() == 796; }));
    }

    // The capacitor charged within the first steps (R 1 Ohm, C 0.2 uF), so
    // the voltage curve lies flat at 7 V.
    void runFlatCurve(int timeScale)
    {
        chooseItem(box("timeScaleBox"), timeScale);
        chooseItem(box("circuitBox"), 1);
        moveSlider(slider("resistanceSlider"), 100);
        moveSlider(slider("capacitanceSlider"), 20);
        click(button("supplyButton"));
        click(button("runButton"));
    }

    // The median over the columns of the recorded curve of the pen's summed
    // coverage across the 7 V line: its width in pixels.
    double voltageStrokeWidth(const QImage& screenshot)
    {
        const auto p = points(0);
        const QPoint origin = plot->mapTo(window, QPoint(0, 0));
        const int first = origin.x() + qRound(plot->xAxis->coordToPixel(p[p.size() / 4].key));
        const int last = origin.x() + qRound(plot->xAxis->coordToPixel(p.back().key)) - 3;
        const int row = origin.y() + qRound(plot->yAxis->coordToPixel(7.0));
        std::vector<double> widths;
        for (int x = first; x <= last; ++x) {
            double sum = 0;
            for (int y = row - 6; y <= row + 6; ++y)
                sum += voltagePenCoverage(screenshot.pixelColor(x, y));
            widths.push_back(sum);
        }
        EXPECT_GE(widths.size(), 20u);
        if (widths.empty())
            return 0;
        std::nth_element(widths.begin(), widths.begin() + widths.size() / 2, widths.end());
        return widths[widths.size() / 2];
    }
};

TEST_F(VoltixCurve, LiveCurvesAreTwoPixelsWideAtEveryTimeScale)
{
    const char* scales[] = {"real-time", "1-200", "1-1000", "1-10000"};
    for (int scale = 0; scale < 4; ++scale) {
        SCOPED_TRACE(scales[scale]);
        runFlatCurve(scale);
        tick(80);
        ASSERT_GE(points(0).size(), 80u);
        ASSERT_NEAR(points(0).back().value, 7.0, 1e-6);
        tick();  // replotted with the last point
        const QImage screenshot = window->screen()->grabWindow(window->winId()).toImage();
        saveScreenshot(QStringLiteral("live-") + scales[scale]);
        // A 1 px stroke measures 1.6 at most with its antialiased edge.
        EXPECT_NEAR(voltageStrokeWidth(screenshot), 2.0, 0.3);
        click(button("runButton"));
    }
}

}  // namespace
