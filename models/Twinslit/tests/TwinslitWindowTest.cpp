// The double-slit window in the real plug-in: its defaults and labels, the
// width limit, the debounced recalculation, the curve of the open slits, the
// band, the marker that follows the pointer and the wheel's zoom.
#include "SlitWindowTest.h"

#include "PixelColours.h"

#include <QApplication>
#include <QLocale>
#include <QWheelEvent>

#include <cmath>

namespace {

constexpr double L = 800000.0;

// The centre of one slit of width d at 494 nm: amplitude d / L.
double slitCentre(double width, double wavelength)
{
    return (width / L) * (width / L) / (wavelength * wavelength / 1e6);
}

}  // namespace

class TwinslitWindow : public SlitWindowTest {};

TEST_F(TwinslitWindow, StartsInItsDefaultStateWithDecimalPointsInARussianLocale)
{
    ASSERT_EQ(QLocale().decimalPoint(), QChar(',')) << "the test runs in a Russian locale";
    EXPECT_EQ(plugin.title(), u"Интерференция в схеме Юнга");
    EXPECT_EQ(window->windowTitle(), "Квантикон - Схема Юнга");
    EXPECT_FALSE(checkBox("leftHoleBox").isChecked());
    EXPECT_FALSE(checkBox("rightHoleBox").isChecked());
    EXPECT_EQ(box("scaleBox").currentText(), "1x");
    EXPECT_EQ(label("distanceLabel").text(), "Расстояние до экрана L = 800 мм");
    EXPECT_EQ(label("periodLabel").text(), "Расст. между центрами щелей D = 80.00 мкм : ");
    EXPECT_EQ(label("widthLabel").text(), "Ширина щели d = 20.000 мкм : ");
    EXPECT_EQ(label("colorLabel").text(), "Длина волны падающего света (494 нм) : ");
    EXPECT_EQ(label("precisionLabel").text(), "Точек на графике (500 шт.) : ");

    // Both slits closed: a flat zero curve of 500 points, a black band.
    const auto points = curve();
    ASSERT_EQ(points.size(), 500u);
    for (const QCPGraphData& point : points)
        ASSERT_EQ(point.value, 0.0);
    EXPECT_EQ(bandAt(0.0), QColor(Qt::black));
    EXPECT_DOUBLE_EQ(plot->xAxis->range().lower, -100.0);
    saveScreenshot("twinslit-defaults");

    moveSlider(slider("precisionSlider"), 50);
    tick(3);
    EXPECT_EQ(label("precisionLabel").text(), "Точек на графике ( 50 шт.) : ");

    // The tick labels keep the decimal point too, at a range of fractions of a millimetre.
    for (int i = 0; i < 30; ++i)
        wheelOnPlot(*plot, plot->rect().center(), 120);
    ASSERT_TRUE(waitRecalculation());
    plot->replot();
    const QVector<QString> ticks = plot->xAxis->tickVectorLabels();
    ASSERT_FALSE(ticks.isEmpty());
    EXPECT_TRUE(std::any_of(ticks.begin(), ticks.end(), [](const QString& t) { return t.contains('.'); }));
    for (const QString& tick : ticks)
        EXPECT_FALSE(tick.contains(',')) << tick.toStdString();
}

TEST_F(TwinslitWindow, OpenSlitsGiveTheirPatternsAfterTheDebounce)
{
    const double wavelength = 840000.0 / 1700.0;
    toggle(checkBox("rightHoleBox"));
    ASSERT_TRUE(waitRecalculation());
    // One slit: its pattern centred at +D/2 = +0.04 mm, the band bright there.
    EXPECT_NEAR(curveAt(0.04) / slitCentre(20.0, wavelength), 1.0, 0.02);
    const QColor bright = bandAt(0.04);
    EXPECT_EQ(bright.red(), 0);
    EXPECT_GT(bright.green(), 150);
    EXPECT_GT(bright.blue(), 50);

    toggle(checkBox("leftHoleBox"));
    ASSERT_TRUE(waitRecalculation());
    EXPECT_NEAR(curveAt(0.0) / slitCentre(20.0, wavelength), 4.0, 0.08);
    // The first dark fringe at λL / 2D = 2.47 mm: the nearest point, 0.1 mm off, is dark.
    EXPECT_LT(curveAt(2.47) / curveAt(0.0), 0.01);
    EXPECT_DOUBLE_EQ(plot->yAxis->range().upper, 1.2 * curveAt(0.0));
    moveOnPlot(*plot, plotPixel(*plot, 2.47, curveAt(2.4)));
    saveScreenshot("twinslit-two-slits");

    // Violet light: the bright band turns blue.
    moveSlider(slider("colorSlider"), 1000);
    ASSERT_TRUE(waitRecalculation());
    EXPECT_EQ(label("colorLabel").text(), "Длина волны падающего света (382 нм) : ");
    const QColor violet = bandAt(0.0);
    EXPECT_EQ(violet.red(), 0);
    EXPECT_LT(violet.green(), 5);
    EXPECT_GT(violet.blue(), 230);
}

TEST_F(TwinslitWindow, BurstOfChangesGivesOneRecalculationTwoHundredMillisecondsAfterTheLast)
{
    QSlider& width = slider("widthSlider");
    const int before = recalculations;
    qint64 lastChange = 0;
    for (int value : {21000, 22000, 23000, 24000, 25000}) {
        width.setValue(value);
        lastChange = clock.elapsed();
    }
    ASSERT_TRUE(waitRecalculation());
    EXPECT_GE(lastRecalculationAt() - lastChange, 200);
    pumpEvents(600);
    EXPECT_EQ(recalculations - before, 1);
}

TEST_F(TwinslitWindow, WidthStaysWithinTheSpacing)
{
    toggle(checkBox("leftHoleBox"));
    toggle(checkBox("rightHoleBox"));
    QSlider& width = slider("widthSlider");
    moveSlider(width, 40000);
    qint64 limitedAt = -1;
    QObject::connect(&width, &QSlider::valueChanged, plot, [&](int value) {
        if (value == 30000)
            limitedAt = clock.elapsed();
    });
    moveSlider(slider("periodSlider"), 30000);
    tick(3);
    EXPECT_EQ(width.value(), 30000);
    EXPECT_EQ(label("widthLabel").text(), "Ширина щели d = 30.000 мкм : ");
    EXPECT_EQ(label("periodLabel").text(), "Расст. между центрами щелей D = 30.00 мкм : ");
    // The limited width is the model's at the recalculation it asked for:
    // two touching slits, one of 60 µm.
    ASSERT_GE(limitedAt, 0);
    ASSERT_TRUE(pumpUntil([&] { return lastRecalculationAt() > limitedAt; }, 20000));
    const double r = std::hypot(800000.0, 15.0);
    EXPECT_NEAR(curveAt(0.0) / slitCentre(60.0, 840000.0 / 1700.0), std::pow(800000.0 / r, 2), 0.02);

    // The scale widens the spacing: the width is free again.
    chooseItem(box("scaleBox"), 3);
    tick(3);
    EXPECT_EQ(label("periodLabel").text(), "Расст. между центрами щелей D = 30000.00 мкм : ");
    moveSlider(width, 40000);
    tick(3);
    EXPECT_EQ(width.value(), 40000);
}

TEST_F(TwinslitWindow, MarkerFollowsThePointerWithoutThePlotsPressHandling)
{
    int presses = 0;
    QObject::connect(plot, &QCustomPlot::mousePress, plot, [&] { ++presses; });
    const QRect rect = plot->axisRect()->rect();
    const QPoint pixel = rect.topLeft() + QPoint(rect.width() / 4, rect.height() / 2);
    const int before = replots;
    moveOnPlot(*plot, pixel);
    EXPECT_EQ(presses, 0);
    // The curve is not drawn again for the cross: its kept pixels are shown.
    pumpEvents(50);
    EXPECT_EQ(replots, before);

    // The cross sits on the point under the pointer, the read-out beside it.
    const QImage image = plot->grab().toImage();
    const auto red = [](QColor c) { return c.red() > 200 && c.green() < 80 && c.blue() < 80; };
    EXPECT_GT(countPixels(image, red, QRect(pixel - QPoint(16, 16), QSize(33, 33))), 40);
    EXPECT_GT(countPixels(image, red, QRect(pixel + QPoint(20, 5), QSize(200, 20))), 40);

    pressOnPlot(*plot, pixel + QPoint(30, 0));
    EXPECT_EQ(presses, 1);
}

// The bounds of the read-out's red pixels: those outside the cross's square.
QRect readoutBounds(const QImage& image, QPoint cross)
{
    QRect bounds;
    const QRect crossSquare(cross - QPoint(17, 17), QSize(35, 35));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (isMarkerRed(image.pixelColor(x, y)) && !crossSquare.contains(x, y))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

TEST_F(TwinslitWindow, ReadOutStaysInsideThePlotBesideItsCrossAndOverTheBand)
{
    toggle(checkBox("leftHoleBox"));
    ASSERT_TRUE(waitRecalculation());
    const QRect rect = plot->axisRect()->rect();
    struct Place {
        const char* name;
        QPoint pixel;
        bool left, above;
    };
    const Place places[] = {
        {"left half", QPoint(rect.left() + rect.width() / 4, rect.center().y()), false, false},
        {"right edge", QPoint(rect.right() - 5, rect.center().y()), true, false},
        {"bottom edge", QPoint(rect.left() + rect.width() / 4, rect.bottom() - 5), false, true},
        {"bottom right corner", QPoint(rect.right() - 5, rect.bottom() - 5), true, true},
        {"in the band", QPoint(rect.left() + rect.width() / 4, 10), false, false},
    };
    for (const Place& place : places) {
        SCOPED_TRACE(place.name);
        moveOnPlot(*plot, place.pixel);
        const QRect text = readoutBounds(plot->grab().toImage(), place.pixel);
        ASSERT_GT(text.width(), 100);
        EXPECT_TRUE(rect.contains(text)) << text.x() << " " << text.y() << " " << text.width();
        if (place.left)
            EXPECT_LT(text.right(), place.pixel.x() - 15);
        else
            EXPECT_GT(text.left(), place.pixel.x() + 15);
        if (place.above)
            EXPECT_LT(text.bottom(), place.pixel.y());
        else
            EXPECT_GT(text.top(), place.pixel.y());
        EXPECT_LT(std::abs(text.center().y() - place.pixel.y()), 30);
    }
    saveScreenshot("twinslit-readout-in-the-band");

    // A resize moves the cross with its point; the read-out goes with it.
    const QPoint pixel = rect.topLeft() + QPoint(rect.width() / 3, rect.height() / 3);
    moveOnPlot(*plot, pixel);
    const double key = plot->xAxis->pixelToCoord(pixel.x()), value = plot->yAxis->pixelToCoord(pixel.y());
    window->resize(window->width() + 300, window->height() + 200);
    ASSERT_TRUE(pumpUntil([&] { return plotPixel(*plot, key, value) != pixel; }, 20000));
    const QPoint moved = plotPixel(*plot, key, value);
    const QRect text = readoutBounds(plot->grab().toImage(), moved);
    EXPECT_GT(text.left(), moved.x() + 15);
    EXPECT_LT(text.left(), moved.x() + 30);
    EXPECT_LT(std::abs(text.center().y() - moved.y() - 20), 10);
}

// Where the read-out lies over the fringes, its text stays on a light
// backing: the curve does not run through it.
TEST_F(TwinslitWindow, ReadOutStaysReadableOverTheCurve)
{
    toggle(checkBox("leftHoleBox"));
    toggle(checkBox("rightHoleBox"));
    ASSERT_TRUE(waitRecalculation());
    const QRect rect = plot->axisRect()->rect();
    // Left of the central fringes, so that the read-out reaches over them.
    const QPoint cross(rect.center().x() - rect.width() / 8, rect.bottom() - rect.height() / 3);
    const auto curve = [](QColor c) { return c.green() - c.red() > 50 && c.blue() < c.green(); };

    moveOnPlot(*plot, cross);
    const QImage image = plot->grab().toImage();
    const QRect text = readoutBounds(image, cross);
    ASSERT_GT(text.width(), 100);
    EXPECT_EQ(countPixels(image, curve, text), 0);

    moveOnPlot(*plot, QPoint(rect.left() + 30, rect.top() + 30));
    EXPECT_GT(countPixels(plot->grab().toImage(), curve, text), 0) << "the curve runs where the read-out was";
}

TEST_F(TwinslitWindow, WheelZoomsWithinItsBoundsAndSidewaysSwipesDoNot)
{
    const QPoint centre = plot->rect().center();
    wheelOnPlot(*plot, centre, 120);
    ASSERT_TRUE(waitRecalculation());
    EXPECT_NEAR(plot->xAxis->range().upper, 100.0 / 1.1, 1e-9);
    wheelOnPlot(*plot, centre, -120);
    wheelOnPlot(*plot, centre, -120);
    ASSERT_TRUE(waitRecalculation());
    EXPECT_NEAR(plot->xAxis->range().upper, 110.0, 1e-9);

    QWheelEvent sideways(QPointF(centre), QPointF(plot->mapToGlobal(centre)), QPoint(), QPoint(120, 0), Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(plot, &sideways);
    EXPECT_FALSE(waitRecalculation(600));
    EXPECT_NEAR(plot->xAxis->range().upper, 110.0, 1e-9);

    // Out to 10 m and in to 1 µm, with both slits open and the finest curve.
    toggle(checkBox("leftHoleBox"));
    toggle(checkBox("rightHoleBox"));
    moveSlider(slider("precisionSlider"), 2000);
    for (const auto& [delta, bound] : {std::pair{-120, 1e4}, std::pair{120, 1e-3}}) {
        for (int i = 0; i < 300; ++i)
            wheelOnPlot(*plot, centre, delta);
        ASSERT_TRUE(waitRecalculation());
        EXPECT_NEAR(plot->xAxis->range().upper, bound, bound * 1e-9);
        const auto points = curve();
        EXPECT_GE(points.size(), 2000u);
        EXPECT_LE(points.size(), 2001u);
        for (const QCPGraphData& point : points)
            ASSERT_TRUE(std::isfinite(point.value)) << point.key;
    }
}

TEST_F(TwinslitWindow, ModelIsNoChildOfTheWindowItsPlotGoesOnceAndCloseIsRefused)
{
    // Escape asks for a close, which is refused like every other.
    pressKey(*window, Qt::Key_Escape);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->close());

    QCheckBox& left = checkBox("leftHoleBox");
    EXPECT_EQ(window->childAt(left.mapTo(window, left.rect().center())), &left);
    int destroyed = 0;
    QObject::connect(plot, &QObject::destroyed, [&] { ++destroyed; });
    plugin.done();
    EXPECT_EQ(destroyed, 1);

    // Started again: the default state.
    start(programDir);
    EXPECT_FALSE(checkBox("leftHoleBox").isChecked());
    EXPECT_EQ(label("widthLabel").text(), "Ширина щели d = 20.000 мкм : ");
}
