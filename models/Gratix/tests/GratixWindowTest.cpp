// The single-slit window in the real plug-in: its defaults, the width label
// that shows the model's two-piece width, and the curve of the slit.
#include "SlitWindowTest.h"

#include <QLocale>

#include <cmath>

class GratixWindow : public SlitWindowTest {};

TEST_F(GratixWindow, StartsWithTheSlitOpenAndItsLabelsInAnyLocale)
{
    ASSERT_EQ(QLocale().decimalPoint(), QChar(',')) << "the test runs in a Russian locale";
    EXPECT_EQ(plugin.title(), u"Дифракция на одной щели");
    EXPECT_EQ(window->windowTitle(), "Квантикон - Дифракционная решетка");
    EXPECT_EQ(label("distanceLabel").text(), "Расстояние до экрана L = 800 мм");
    EXPECT_EQ(label("widthLabel").text(), "Ширина щели d = 20.000 мкм : ");
    EXPECT_EQ(label("colorLabel").text(), "Длина волны падающего света (494 нм) : ");
    EXPECT_EQ(label("precisionLabel").text(), "Точек на графике (500 шт.) : ");

    // d = 20 µm at 494 nm: the centre's amplitude d / L, the first minima at
    // λL / d = 19.8 mm on both sides.
    const double wavelength = 840000.0 / 1700.0;
    const double centre = std::pow(20.0 / 800000.0, 2) / (wavelength * wavelength / 1e6);
    EXPECT_NEAR(curveAt(0.0) / centre, 1.0, 0.006);
    EXPECT_LT(curveAt(19.8) / centre, 0.002);
    EXPECT_LT(curveAt(-19.8) / centre, 0.002);
    EXPECT_GT(bandAt(0.0).green(), 150);
    EXPECT_LT(bandAt(19.8).green(), bandAt(0.0).green());
    moveOnPlot(*plot, plotPixel(*plot, -30.0, curveAt(-30.0)));
    saveScreenshot("gratix-defaults");
}

TEST_F(GratixWindow, WidthLabelFollowsTheModelsWidth)
{
    QSlider& width = slider("widthSlider");
    const struct {
        int value;
        const char* text;
    } cases[] = {{39999, "39.999"},  {40000, "40.000"},   {40001, "40.096"},
                 {45000, "520.000"}, {50000, "1000.000"}, {200, "0.200"}};
    for (const auto& c : cases) {
        width.setValue(c.value);
        tick(2);
        EXPECT_EQ(label("widthLabel").text(), QStringLiteral("Ширина щели d = %1 мкм : ").arg(c.text)) << c.value;
    }
    // The widest slit: a spike at the default range, resolved after zooming in.
    width.setValue(50000);
    ASSERT_TRUE(waitRecalculation());
    // (Near the slit's Fresnel zone: a fifth of the centre at 0.4 mm, then dark.)
    const double spike = curveAt(0.0);
    EXPECT_NEAR(curveAt(0.4) / spike, 0.19, 0.02);
    EXPECT_LT(curveAt(0.8) / spike, 0.03);
    for (int i = 0; i < 40; ++i)
        wheelOnPlot(*plot, plot->rect().center(), 120);
    ASSERT_TRUE(waitRecalculation());
    EXPECT_NEAR(plot->xAxis->range().upper, 100.0 / std::pow(1.1, 40), 1e-9);
    EXPECT_GT(curve().size(), 400u);
    EXPECT_GT(curveAt(0.2) / curveAt(0.0), 0.1);  // the central maximum spans many points
    saveScreenshot("gratix-widest-zoomed");
}
