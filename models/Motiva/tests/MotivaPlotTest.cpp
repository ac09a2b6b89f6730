// The time plot: the marker follows a right press only and is read out on
// the next tick; the wheel zooms the time axis only; a left drag moves both.
#include "MotivaWindow.h"

#include "PixelColours.h"

#include <QApplication>
#include <QMouseEvent>

namespace {

TEST_F(MotivaWindow, RightPressSetsTheMarkerThatTheNextTickReadsOut)
{
    choose(Boat);
    QCustomPlot& p = plot();
    // The pixel of t = 12.5 s, y = 20 m in the plot's current axes.
    const QPoint at = plotPixel(p, 12.5, 20.0);
    pressOnPlot(p, at, Qt::RightButton);
    const QString before = label("infoLabel").text();
    step();
    const QString text = label("infoLabel").text();
    EXPECT_NE(text, before);
    // t is the text between "t = " and " с". The next line takes the first number, between "x, y =
    // " and " м".
    const double t = text.section("t = ", 1).section(" с", 0, 0).toDouble();
    const double y = text.section("x, y = ", 1).section(" м", 0, 0).toDouble();
    // The tolerance is one pixel's worth of axis range, since the press lands on a whole pixel.
    EXPECT_NEAR(t, 12.5, p.xAxis->range().size() / p.axisRect()->width());
    EXPECT_NEAR(y, 20.0, p.yAxis->range().size() / p.axisRect()->height());
    EXPECT_TRUE(text.startsWith("Координаты курсора:\tx, y = ")) << text.toStdString();
    EXPECT_TRUE(text.endsWith(" с"));

    // The red cross stands there.
    const QImage image = grabbedImage(p);
    // Expects more than 40 marker-red pixels in the 33 by 33 square centred on the press.
    EXPECT_GT(countPixels(image, isMarkerRed, QRect(at - QPoint(16, 16), QSize(33, 33))), 40);

    // Left and middle presses leave it.
    pressOnPlot(p, plotPixel(p, 3.0, 5.0), Qt::LeftButton);
    pressOnPlot(p, plotPixel(p, 3.0, 5.0), Qt::MiddleButton);
    step();
    // The text is unchanged because only a right press moves the marker.
    EXPECT_EQ(label("infoLabel").text(), text);

    // The oscillations' read-out has no units.
    choose(Oscillations);
    step();
    const QString bare = label("infoLabel").text();
    EXPECT_TRUE(bare.startsWith("Координаты курсора:\tx, y = ")) << bare.toStdString();
    EXPECT_FALSE(bare.contains(" м")) << bare.toStdString();
    EXPECT_FALSE(bare.contains(" с")) << bare.toStdString();
    // The time after ",\tt = " equals the number read before, now without " с".
    EXPECT_EQ(bare.section(",\tt = ", 1), text.section("t = ", 1).section(" с", 0, 0));
}

TEST_F(MotivaWindow, WheelZoomsTheTimeAxisOnlyAndADragMovesBoth)
{
    choose(Boat);
    QCustomPlot& p = plot();
    const QPoint centre = plotPixel(p, 12.5, 25.0);
    // One wheel notch of 120 at the centre of the plot.
    wheelOnPlot(p, centre, 120);
    EXPECT_LT(p.xAxis->range().size(), 25.0);
    // The boat's y range stays at -5 to 55, since the wheel zooms only the time axis.
    EXPECT_EQ(p.yAxis->range(), QCPRange(-5, 55));

    const QCPRange x = p.xAxis->range(), y = p.yAxis->range();
    QMouseEvent press(QEvent::MouseButtonPress, centre, p.mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&p, &press);
    moveOnPlot(p, centre + QPoint(40, 30), Qt::LeftButton);
    QMouseEvent release(QEvent::MouseButtonRelease, centre + QPoint(40, 30), p.mapToGlobal(centre + QPoint(40, 30)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&p, &release);
    // Dragging right and down shifts x toward lower values and y toward higher ones, keeping both
    // range sizes.
    EXPECT_LT(p.xAxis->range().lower, x.lower);
    EXPECT_GT(p.yAxis->range().lower, y.lower);
    EXPECT_NEAR(p.xAxis->range().size(), x.size(), 1e-9);
    EXPECT_NEAR(p.yAxis->range().size(), y.size(), 1e-9);
}

}  // namespace
