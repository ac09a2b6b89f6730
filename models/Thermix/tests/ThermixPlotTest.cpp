// The plots under the mouse: cursors and their read-out, isotherms under the
// pointer and at a right press, the wheel and the scrolling time axis.
#include "PixelColours.h"
#include "ThermixTestWindow.h"

#include <QWheelEvent>

namespace {

class ThermixPlot : public ThermixTestWindow {
protected:
    void SetUp() override
    {
        ThermixTestWindow::SetUp();
        pumpUntil([&] { return pvPlot().axisRect()->width() > 100; });
        pvPlot().replot();
    }

    // The volume and pressure a pixel of the pressure-volume plot stands for.
    QPointF pvAt(QPoint pixel)
    {
        return {pvPlot().xAxis->pixelToCoord(pixel.x()), pvPlot().yAxis->pixelToCoord(pixel.y())};
    }

    // The isotherm's pressure at a volume, between its neighbouring points.
    static double pressureAt(const std::vector<QCPGraphData>& curve, double volume)
    {
        for (std::size_t i = 1; i < curve.size(); ++i) {
            if (curve[i].key >= volume) {
                const double f = (volume - curve[i - 1].key) / (curve[i].key - curve[i - 1].key);
                return curve[i - 1].value + f * (curve[i].value - curve[i - 1].value);
            }
        }
        return NAN;
    }

    // Checks the curve is the isotherm through the point: P V the same
    // everywhere, passing 8.314 / 8.3 above the point.
    static void expectIsothermThrough(const std::vector<QCPGraphData>& curve, QPointF point)
    {
        ASSERT_GT(curve.size(), 10u);
        const double pv = point.x() * point.y() * 8.314 / 8.3;
        for (const QCPGraphData& p : curve) {
            EXPECT_GT(p.key, 0.0);
            EXPECT_NEAR(p.key * p.value, pv, pv * 1e-5) << p.key;
        }
        // Linear between points of a convex curve: a little above it.
        EXPECT_NEAR(pressureAt(curve, point.x()) / point.y(), 8.314 / 8.3, 2e-3);
    }
};

TEST_F(ThermixPlot, ThePointerDrawsTheIsothermThroughItOverTheVisibleVolumes)
{
    const QPoint pixel = plotPixel(pvPlot(), 5.0, 200000);
    moveOnPlot(pvPlot(), pixel);
    const auto curve = graphPoints(*pvPlot().graph(0));
    ASSERT_EQ(curve.size(), 99u);
    EXPECT_NEAR(curve.front().key, 0.1, 1e-5);
    EXPECT_NEAR(curve.back().key, 9.9, 1e-4);
    expectIsothermThrough(curve, pvAt(pixel));
    EXPECT_TRUE(pvPlot().graph(1)->data()->isEmpty());

    // Below the volume axis (negative pressure): no isotherm.
    moveOnPlot(pvPlot(), plotPixel(pvPlot(), 5.0, -20000));
    EXPECT_TRUE(pvPlot().graph(0)->data()->isEmpty());

    // The time plot draws none.
    moveOnPlot(timePlot(), plotPixel(timePlot(), 2.0, 350));
    EXPECT_TRUE(timePlot().graph(0)->data()->isEmpty());
}

TEST_F(ThermixPlot, ARightPressPutsTheUserIsothermThereUntilTheDriveIsSwitchedOn)
{
    const QPoint pixel = plotPixel(pvPlot(), 3.0, 300000);
    pressOnPlot(pvPlot(), pixel, Qt::RightButton);
    const auto user = graphPoints(*pvPlot().graph(1));
    expectIsothermThrough(user, pvAt(pixel));

    moveOnPlot(pvPlot(), plotPixel(pvPlot(), 7.0, 100000));
    EXPECT_EQ(graphPoints(*pvPlot().graph(1)).size(), user.size());
    EXPECT_EQ(graphPoints(*pvPlot().graph(1)).front().value, user.front().value);

    click(button("driveButton"));
    EXPECT_TRUE(pvPlot().graph(1)->data()->isEmpty());
    EXPECT_FALSE(pvPlot().graph(0)->data()->isEmpty());
    click(button("resetButton"));
    EXPECT_TRUE(pvPlot().graph(0)->data()->isEmpty());
}

TEST_F(ThermixPlot, OnAVolumeAxisDraggedBelowZeroTheIsothermKeepsToPositiveVolumes)
{
    // A drag to the right by 4 ml of the axis: [-4, 6].
    const QPoint from = plotPixel(pvPlot(), 2.0, 300000);
    dragOnPlot(pvPlot(), from, plotPixel(pvPlot(), 6.0, 300000));
    const QCPRange range = pvPlot().xAxis->range();
    ASSERT_LT(range.lower, -3.5);
    EXPECT_NEAR(range.size(), 10.0, 1e-9);  // dragged, not zoomed

    const QPoint pixel = plotPixel(pvPlot(), 2.0, 250000);
    moveOnPlot(pvPlot(), pixel);
    const auto curve = graphPoints(*pvPlot().graph(0));
    // The grid from 1.1 times the lower end in tenths of the range, above zero.
    const float start = 1.1f * static_cast<float>(range.lower), step = static_cast<float>(range.size()) / 100.0f;
    EXPECT_NEAR(curve.front().key, start + std::ceil(-start / step) * step, 1e-4);
    EXPECT_LT(curve.front().key, step + 1e-4);
    EXPECT_LT(curve.back().key, range.upper);
    EXPECT_GT(curve.back().key, range.upper - step - 1e-4);
    expectIsothermThrough(curve, pvAt(pixel));
}

TEST_F(ThermixPlot, LeftPressesSetTheCursorsOfTheReadoutAndTheirCrosses)
{
    const QPoint timePixel = plotPixel(timePlot(), 1.5, 320);
    pressOnPlot(timePlot(), timePixel);
    const QPoint pvPixel = plotPixel(pvPlot(), 4.0, 150000);
    pressOnPlot(pvPlot(), pvPixel);
    tick();

    auto fixed = [](double value, int decimals) { return QString::number(value, 'f', decimals); };
    const double t = timePlot().xAxis->pixelToCoord(timePixel.x());
    const double T = timePlot().yAxis->pixelToCoord(timePixel.y());
    const double P = timePlot().yAxis2->pixelToCoord(timePixel.y());
    const QPointF pv = pvAt(pvPixel);
    EXPECT_NEAR(t, 1.5, 0.05);
    EXPECT_NEAR(T, 320, 1);
    EXPECT_NEAR(P, 50000 + (320 - 280) / 170.0 * 500000, 3000);  // the right axis at that height
    EXPECT_EQ(label("infoLabel").text(),
              "Левый курсор:\tT = " + fixed(T, 2) + " градусов К,\tP = " + fixed(P, 0) + " Па,\tt = " + fixed(t, 2) +
                  " сек\t\tПравый курсор:\tP = " + fixed(pv.y(), 0) + " Па,\tV = " + fixed(pv.x(), 4) + " мл\t");

    // A red cross of 30 px centred on each cursor.
    for (auto [plot, pixel] : {std::pair{&timePlot(), timePixel}, {&pvPlot(), pvPixel}}) {
        const QImage image = grabbedImage(*plot);
        EXPECT_GE(countPixels(image, isMarkerRed, QRect(pixel.x() - 16, pixel.y() - 2, 33, 5)), 50);
        EXPECT_GE(countPixels(image, isMarkerRed, QRect(pixel.x() - 2, pixel.y() - 16, 5, 33)), 50);
        EXPECT_EQ(countPixels(image, isMarkerRed, QRect(pixel.x() + 20, pixel.y() - 40, 40, 30)), 0);
    }

    // The cursors survive a reset.
    click(button("resetButton"));
    tick();
    EXPECT_TRUE(label("infoLabel").text().contains("\tV = " + fixed(pv.x(), 4) + " мл"));
    saveScreenshot("cursors");
}

TEST_F(ThermixPlot, TheWheelZoomsTheVerticalAxesOnly)
{
    for (QCustomPlot* plot : {&timePlot(), &pvPlot()}) {
        const QCPRange bottom = plot->xAxis->range(), left = plot->yAxis->range(), right = plot->yAxis2->range();
        wheelOnPlot(*plot, plotPixel(*plot, plot->xAxis->range().center(), plot->yAxis->range().center()), 240);
        EXPECT_EQ(plot->xAxis->range(), bottom);
        EXPECT_LT(plot->yAxis->range().size(), left.size() * 0.95);
        EXPECT_LT(plot->yAxis2->range().size(), right.size() * 0.95);
    }
}

TEST_F(ThermixPlot, TheTimeAxisFollowsTheRunningModel)
{
    click(button("runButton"));
    advance(400);
    EXPECT_EQ(timePlot().xAxis->range(), QCPRange(0, 5));
    advance(100);
    const double t = rows(copiedTable()).back().time;
    EXPECT_NEAR(timePlot().xAxis->range().lower, t - 4.5, 1e-9);
    EXPECT_NEAR(timePlot().xAxis->range().upper, t + 0.5, 1e-9);

    // A reset keeps the range until the next running tick.
    click(button("resetButton"));
    advance(1);
    EXPECT_NEAR(timePlot().xAxis->range().lower, t - 4.5, 1e-9);
    click(button("runButton"));
    advance(1);
    EXPECT_EQ(timePlot().xAxis->range(), QCPRange(0, 5));
}

}  // namespace
