// The plot's right-press read-out and its red marker cross.
#include "VoltixTestWindow.h"

#include "PixelColours.h"

#include <climits>

namespace {

// The read-out of a press at the pixel: the three axis coordinates in single
// precision, fixed with 6 decimals.
QString expectedReadout(const QCustomPlot& plot, QPoint pixel)
{
    const float t = static_cast<float>(plot.xAxis->pixelToCoord(pixel.x()));
    const float v = static_cast<float>(plot.yAxis->pixelToCoord(pixel.y()));
    const float i = static_cast<float>(plot.yAxis2->pixelToCoord(pixel.y()));
    return QStringLiteral("t = %1 с\tV = %2 В\tI = %3 А")
        .arg(double(t), 0, 'f', 6)
        .arg(double(v), 0, 'f', 6)
        .arg(double(i), 0, 'f', 6);
}

// Pixels of the marker's red within the square around the point, or in the
// whole plot without a point.
int redPixels(QCustomPlot& plot, QPoint around = QPoint(-1, -1), int radius = 18)
{
    const QRect area = around.x() < 0 ? QRect() : QRect(around - QPoint(radius, radius), QSize(2 * radius, 2 * radius));
    return countPixels(grabbedImage(plot), isMarkerRed, area);
}

// The number in a cell of the read-out ("t = 1.000000 с").
double value(const QString& readout, int cell)
{
    return readout.section('\t', cell, cell).section(' ', 2, 2).toDouble();
}

class VoltixMarker : public VoltixTestWindow {
protected:
    void SetUp() override
    {
        VoltixTestWindow::SetUp();
        chooseItem(box("circuitBox"), 1);
        tick(3);  // laid out in the shown window
    }
    QString readout() { return label("infoLabel").text(); }
};

TEST_F(VoltixMarker, BeforeAnyPressTheHintShowsAndTheCrossSitsAtZero)
{
    EXPECT_EQ(readout(), "Кликните по графику для получения координат точки");
    const QPoint origin(qRound(plot->xAxis->coordToPixel(0)), qRound(plot->yAxis->coordToPixel(0)));
    EXPECT_GT(redPixels(*plot, origin), 40);
}

TEST_F(VoltixMarker, RightPressReadsOutThePointAndTheCrossMovesThereAtTheNextTick)
{
    const QRect rect = plot->axisRect()->rect();
    const QPoint pixel = rect.topLeft() + QPoint(rect.width() / 3, rect.height() / 4);
    pressOnPlot(*plot, pixel, Qt::RightButton, Qt::RightButton);
    EXPECT_EQ(readout(), expectedReadout(*plot, pixel));
    EXPECT_TRUE(readout().startsWith("t = 1.")) << readout().toStdString();  // 1/3 of 0 to 5 s
    // The longer text may widen the window; the cross stays on the point.
    const double t = value(readout(), 0), v = value(readout(), 1);
    tick();
    const QPoint marked(qRound(plot->xAxis->coordToPixel(t)), qRound(plot->yAxis->coordToPixel(v)));
    EXPECT_GT(redPixels(*plot, marked), 40);
    const QPoint origin(qRound(plot->xAxis->coordToPixel(0)), qRound(plot->yAxis->coordToPixel(0)));
    EXPECT_EQ(redPixels(*plot, origin, 10), 0);

    // Outside the axis rect, in the left margin: a time before the axis start.
    const QPoint margin(rect.left() / 2, pixel.y());
    pressOnPlot(*plot, margin, Qt::RightButton, Qt::RightButton);
    EXPECT_EQ(readout(), expectedReadout(*plot, margin));
    EXPECT_TRUE(readout().startsWith("t = -")) << readout().toStdString();
}

TEST_F(VoltixMarker, OnlyAPressThatHoldsTheRightButtonReadsOut)
{
    const QPoint pixel = plot->axisRect()->rect().center();
    pressOnPlot(*plot, pixel, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(readout(), "Кликните по графику для получения координат точки");
    pressOnPlot(*plot, pixel, Qt::RightButton, Qt::LeftButton | Qt::RightButton);
    EXPECT_EQ(readout(), expectedReadout(*plot, pixel));
}

TEST_F(VoltixMarker, CurrentIsReadOnTheRightAxisFromTheSameRow)
{
    const QRect rect = plot->axisRect()->rect();
    const QPoint pixel = rect.topLeft() + QPoint(rect.width() / 2, rect.height() / 4);
    pressOnPlot(*plot, pixel, Qt::RightButton, Qt::RightButton);
    const QString narrow = readout();
    // A quarter down from the top: about half of each axis's upper bound.
    EXPECT_NEAR(value(narrow, 1), 6.05, 0.2) << narrow.toStdString();
    EXPECT_NEAR(value(narrow, 2), 0.125, 0.005) << narrow.toStdString();

    chooseItem(box("currentRangeBox"), 2);  // -1.25 to 1.25 A
    tick();
    pressOnPlot(*plot, pixel, Qt::RightButton, Qt::RightButton);
    EXPECT_EQ(readout(), expectedReadout(*plot, pixel));
    EXPECT_NEAR(value(readout(), 2), 0.625, 0.025) << readout().toStdString();
    EXPECT_EQ(readout().section('\t', 1, 1), narrow.section('\t', 1, 1));
}

// The model window fits the host's default panel (800 x 600 inside it),
// also with a read-out, and a new read-out does not move the plot.
TEST_F(VoltixMarker, TheReadOutNeitherWidensTheWindowNorMovesThePlot)
{
    const QSize panel(800, 600);
    EXPECT_LE(window->minimumSizeHint().width(), panel.width());
    EXPECT_LE(window->minimumSizeHint().height(), panel.height());
    const QRect before = plot->geometry();
    pressOnPlot(*plot, plot->axisRect()->rect().center(), Qt::RightButton, Qt::RightButton);
    tick(2);
    EXPECT_LE(window->minimumSizeHint().width(), panel.width());
    EXPECT_EQ(plot->geometry(), before);
}

// A marker whose pixel lies beyond the range of an integer draws nothing,
// instead of a line across the plot from a wrapped-around coordinate.
TEST_F(VoltixMarker, AFarOffMarkerDrawsNothing)
{
    const double targets[] = {INT_MAX - 5.0, INT_MIN + 5.0, 1e12};
    for (double target : targets) {
        SCOPED_TRACE(target);
        // Place voltage 0 (the marker's) at the target pixel row.
        const QRect rect = plot->axisRect()->rect();
        const double size = 1e-3;
        const double lower = (target - rect.bottom()) * size / rect.height();
        plot->yAxis->setRange(lower, lower + size);
        ASSERT_NEAR(plot->yAxis->coordToPixel(0), target, std::abs(target) * 1e-6);
        plot->replot();
        EXPECT_EQ(redPixels(*plot), 0);
    }
}

}  // namespace
