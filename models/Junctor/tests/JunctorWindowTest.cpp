// The transistor model's window through the real Junctor.mdl: texts, the
// curve and the marker following the sliders, the right-press read-out, the
// lamp's glow read from the shown picture, keys and a missing picture.
#include "ModelInspection.h"
#include "ModelWindowTest.h"
#include "PixelColours.h"
#include "plot/PlotInput.h"

#include <QTemporaryDir>
#include <qcustomplot.h>

#include <cmath>

namespace {

// The glow over white at the given opacity, as the bulb's inside shows it.
QColor glowOverWhite(int alpha)
{
    // Blends (250, 150, 0) over white by alpha/255: alpha 166 gives a ≈ 0.651 and so about (252,
    // 187, 89), and alpha 0 gives white.
    const double a = alpha / 255.0;
    return QColor(qRound(255 * (1 - a) + 250 * a), qRound(255 * (1 - a) + 150 * a), qRound(255 * (1 - a)));
}

bool near(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) <= 1 && std::abs(a.green() - b.green()) <= 1 &&
           std::abs(a.blue() - b.blue()) <= 1;
}

}  // namespace

class JunctorWindow : public ModelWindowTest {
protected:
    QCustomPlot& plot() { return control<QCustomPlot>("plot"); }

    // The marker's red around the plot point, after the next replot.
    int redAround(double key, double value)
    {
        // The marker is painted in paintEvent, so ticks run first to let the latest setMarker or
        // press reach the plot before it is grabbed.
        tick(2);
        const QPoint centre = plotPixel(plot(), key, value);
        // The 33 by 33 square reaches 16 pixels each way from the point, so only a cross drawn
        // there is counted.
        return countPixels(grabbedImage(plot()), isMarkerRed, QRect(centre - QPoint(16, 16), QSize(33, 33)));
    }

    // The colour inside the bulb, clear of its diagonals.
    QColor bulbInside()
    {
        const QPixmap picture = label("pictureLabel").pixmap(Qt::ReturnByValue);
        // With no pixmap this returns an invalid QColor, which the missing-picture test checks
        // for.
        if (picture.isNull())
            return QColor();
        return picture.toImage().pixelColor(318, 33);
    }

    void set(int collectorVoltage, int baseCurrent)
    {
        moveSlider(slider("collectorVoltageSlider"), collectorVoltage);
        moveSlider(slider("baseCurrentSlider"), baseCurrent);
        // Asserting the values stops the test if a slider clamped the request, so later checks
        // never run on other settings.
        ASSERT_EQ(slider("collectorVoltageSlider").value(), collectorVoltage);
        ASSERT_EQ(slider("baseCurrentSlider").value(), baseCurrent);
    }
};

TEST_F(JunctorWindow, StartsWithTheLabelsCurveAndMarkerOfTheDefaults)
{
    EXPECT_EQ(window->windowTitle(), "Квантикон - Транзистор");
    EXPECT_EQ(ownSlotSignatures(*window), QStringList({"replot()", "getSliders()", "setText1(QString)"}));
    EXPECT_EQ(label("collectorVoltageLabel").text(), "Напряжение Uкэ = 10.00 В");
    EXPECT_EQ(label("baseCurrentLabel").text(), "Ток Iб = 0.00 мкА");
    EXPECT_EQ(label("infoLabel").text(), "Кликните ПКМ по графику для получения координат точки");
    EXPECT_EQ(slider("collectorVoltageSlider").maximum(), 20000);
    EXPECT_EQ(slider("baseCurrentSlider").maximum(), 450);
    EXPECT_EQ(plot().xAxis->label(), "Напряжение Uкэ, В");
    EXPECT_EQ(plot().yAxis->label(), "Ток Iк, мА");
    EXPECT_EQ(plot().xAxis->range(), QCPRange(-0.1, 20.5));
    EXPECT_EQ(plot().yAxis->range(), QCPRange(-1.15, 31.05));
    EXPECT_EQ(plot().graph(0)->pen(), QPen(QColor(180, 0, 40), 2, Qt::SolidLine));
    EXPECT_FALSE(plot().legend->visible());

    const auto points = graphPoints(*plot().graph(0));
    ASSERT_EQ(points.size(), 500u);
    EXPECT_NEAR(points[1].value, 0.2407, 1e-4);
    EXPECT_NEAR(points.back().key, 19.96, 1e-9);
    // At 10 V and base 0 the operating point is (10 - 0.045) · 0.005 · 0.04 + 0.3 ≈ 0.302 mA.
    EXPECT_GT(redAround(10, 0.302), 20);
    // Zero base current leaves the lamp's alpha at 0, so the bulb shows plain white.
    EXPECT_TRUE(near(bulbInside(), glowOverWhite(0)));
    saveScreenshot(QStringLiteral("junctor-defaults"));
}

TEST_F(JunctorWindow, SlidersMoveTheCurveTheMarkerAndTheLamp)
{
    const struct {
        int collectorVoltage;
        int baseCurrent;
        std::size_t points;
        double markerCurrent;
        int alpha;
    } cases[] = {
        {10000, 450, 273, 27.407, 166},
        // Beyond the end of the drawn curve, on the flat line.
        {20000, 450, 273, 27.589, 169},
        {10000, 300, 306, 18.388, 75},
        // Uкэ = 0: the marker at the origin, the lamp dark, the curve in full.
        {0, 450, 273, 0, 0},
    };
    for (const auto& c : cases) {
        set(c.collectorVoltage, c.baseCurrent);
        EXPECT_EQ(graphPoints(*plot().graph(0)).size(), c.points) << c.baseCurrent;
        EXPECT_GT(redAround(c.collectorVoltage / 1000.0, c.markerCurrent), 20) << c.collectorVoltage;
        EXPECT_TRUE(near(bulbInside(), glowOverWhite(c.alpha)))
            << c.alpha << " shows " << bulbInside().name().toStdString();
    }
    // The last case leaves the sliders at 0 V and 450, which the label shows as 800 µA.
    EXPECT_EQ(label("baseCurrentLabel").text(), "Ток Iб = 800.00 мкА");
    EXPECT_EQ(label("collectorVoltageLabel").text(), "Напряжение Uкэ = 0.00 В");
    set(10000, 450);
    tick(2);
    saveScreenshot(QStringLiteral("junctor-lamp-glowing"));
}

TEST_F(JunctorWindow, RightPressReadsOutThePointAndSlidersBringTheMarkerBack)
{
    tick(2);
    // The point is taken back through pixelToCoord because the pixel grid rounds it; the expected
    // text is built from these values in plotWidget's format.
    const QPoint pixel = plotPixel(plot(), 5, 12.3);
    pressOnPlot(plot(), pixel, Qt::RightButton, Qt::RightButton);
    const float u = static_cast<float>(plot().xAxis->pixelToCoord(pixel.x()));
    const float i = static_cast<float>(plot().yAxis->pixelToCoord(pixel.y()));
    ASSERT_NEAR(u, 5, 0.05);
    ASSERT_NEAR(i, 12.3, 0.1);
    const QString text = "U = " + QString::number(u, 'f', 2) + " В\tI = " + QString::number(i, 'f', 2) + " мА\t";
    EXPECT_EQ(label("infoLabel").text(), text);
    EXPECT_GT(redAround(u, i), 20);

    // A slider move returns the marker to the operating point while the read-out keeps the pressed
    // point.
    moveSlider(slider("collectorVoltageSlider"), 15000);
    EXPECT_EQ(label("infoLabel").text(), text) << "a slider change keeps the read-out";
    EXPECT_EQ(redAround(u, i), 0);
    // At 15 V with base 0 the marker sits at (15 - 0.045) · 0.005 · 0.04 + 0.3 ≈ 0.303 mA.
    EXPECT_GT(redAround(15, (15 - 0.045) * 0.005 * 0.04 + 0.3), 20);
}

TEST_F(JunctorWindow, LeftPressSendsNothingAndDragsTheAxes)
{
    tick(2);
    const QCPRange before = plot().xAxis->range();
    const QPoint from = plotPixel(plot(), 10, 15);
    // The pointer moves there first, then presses, moves 60 px right and 40 px up with the left
    // button held, and releases, as a real drag would.
    moveOnPlot(plot(), from);
    QMouseEvent press(QEvent::MouseButtonPress, from, plot().mapToGlobal(from), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&plot(), &press);
    moveOnPlot(plot(), from + QPoint(60, -40), Qt::LeftButton);
    QMouseEvent release(QEvent::MouseButtonRelease, from + QPoint(60, -40), plot().mapToGlobal(from + QPoint(60, -40)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&plot(), &release);
    EXPECT_EQ(label("infoLabel").text(), "Кликните ПКМ по графику для получения координат точки");
    // A drag to the right shifts the x range down by more than 0.5 V, and the hint stays because
    // only a right press sends a read-out.
    EXPECT_LT(plot().xAxis->range().lower, before.lower - 0.5);
    EXPECT_NE(plot().yAxis->range(), QCPRange(-1.15, 31.05));
}

TEST_F(JunctorWindow, KeysReachOnlyTheFocusedSlider)
{
    QSlider& voltage = slider("collectorVoltageSlider");
    voltage.setFocus();
    pressKey(voltage, Qt::Key_Right);
    // Right arrow on the focused slider steps it by one, from 10000 to 10001.
    EXPECT_EQ(voltage.value(), 10001);
    // Escape and A sent to the window neither close it nor move the slider.
    pressKey(*window, Qt::Key_Escape);
    pressKey(*window, Qt::Key_A);
    tick();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(voltage.value(), 10001);
}

TEST_F(JunctorWindow, MissingPictureLeavesThePictureEmpty)
{
    // The running plug-in is stopped and started again with an empty directory's path, so the
    // window comes up with no picture to load.
    plugin.done();
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    start(empty.path());
    EXPECT_FALSE(bulbInside().isValid());
    moveSlider(slider("baseCurrentSlider"), 300);
    EXPECT_FALSE(bulbInside().isValid());
    // The label still follows the slider: 300 of 450 gives 800 · 300 / 450 = 533.33 µA.
    EXPECT_EQ(label("baseCurrentLabel").text(), "Ток Iб = 533.33 мкА");
}
