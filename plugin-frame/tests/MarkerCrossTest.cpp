// The marker cross on a plot: where its lines fall, and nothing at all for a
// point far off the widget or NaN.
#include "MarkerCross.h"
#include "PixelColours.h"
#include "TestApplication.h"

#include <QApplication>
#include <QPainter>
#include <qcustomplot.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

class MarkerCrossTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testApplication(); }

    void SetUp() override
    {
        plot.show();
        plot.resize(400, 300);
        plot.xAxis->setRange(0, 10);
        plot.yAxis->setRange(-1, 1);
        plot.replot();  // lays out the axis rect
    }

    // The cross alone on white, the plot's size.
    QImage cross(double key, double value)
    {
        QImage image(plot.size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        drawMarkerCross(painter, plot, key, value);
        return image;
    }

    QCustomPlot plot;
};

TEST_F(MarkerCrossTest, ThirtyPixelLinesThroughThePoint)
{
    const double xp = plot.xAxis->coordToPixel(2.5), yp = plot.yAxis->coordToPixel(0.3);
    const QImage image = cross(2.5, 0.3);
    const int x = static_cast<int>(xp), y = static_cast<int>(yp);
    // Along the horizontal line, from trunc(xp - 15) to trunc(xp + 15), 2 px wide.
    EXPECT_EQ(countPixels(image, isMarkerRed, QRect(x - 14, y - 1, 29, 1)) +
                  countPixels(image, isMarkerRed, QRect(x - 14, y, 29, 1)),
              2 * 29);
    EXPECT_EQ(countPixels(image, isMarkerRed, QRect(x - 20, y - 2, 3, 4)), 0);  // ends past the 15 px
    EXPECT_EQ(countPixels(image, isMarkerRed, QRect(x + 18, y - 2, 3, 4)), 0);
    EXPECT_GE(countPixels(image, isMarkerRed, QRect(x - 1, y - 14, 2, 29)), 2 * 29 - 4);
    // Nothing beyond the two lines.
    EXPECT_LE(countPixels(image, isMarkerRed), 4 * 31);
    EXPECT_EQ(countPixels(image, isMarkerRed, QRect(x - 16, y - 16, 32, 32)), countPixels(image, isMarkerRed));
}

TEST_F(MarkerCrossTest, AtTheWidgetEdgeTheCrossIsCutNotMoved)
{
    // The point of the lower left corner of the widget: a quarter cross shows.
    const double key = plot.xAxis->pixelToCoord(0), value = plot.yAxis->pixelToCoord(plot.height() - 1);
    const QImage image = cross(key, value);
    EXPECT_GT(countPixels(image, isMarkerRed, QRect(0, plot.height() - 16, 16, 16)), 20);
    EXPECT_EQ(countPixels(image, isMarkerRed, QRect(18, 0, plot.width() - 18, plot.height())), 0);
    EXPECT_EQ(countPixels(image, isMarkerRed, QRect(0, 0, plot.width(), plot.height() - 18)), 0);
}

TEST_F(MarkerCrossTest, FarOffOrNaNPointsDrawNothing)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double key, value;
    } points[] = {{nan, 0},  {0, nan},   {nan, nan},  {1e300, 0},        {-1e300, 0},
                  {0, 1e12}, {0, -1e12}, {inf, -inf}, {5, 2.147483647e9}};
    for (const auto& p : points) {
        SCOPED_TRACE(testing::Message() << p.key << ", " << p.value);
        EXPECT_EQ(countPixels(cross(p.key, p.value), isMarkerRed), 0);
        const QPointF centre = markerCrossCentre(plot, p.key, p.value);
        EXPECT_TRUE(std::isfinite(centre.x()) && std::isfinite(centre.y()));
        EXPECT_LE(std::abs(centre.x()), plot.width() + 60.0);
        EXPECT_LE(std::abs(centre.y()), plot.height() + 60.0);
    }
}

}  // namespace
