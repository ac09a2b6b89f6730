// The axes' tick labels and the legend's corner on a real plot.
#include "FittedTicker.h"
#include "LegendPlacement.h"
#include "PixelColours.h"
#include "TestApplication.h"

#include <QLocale>
#include <QRegularExpression>
#include <qcustomplot.h>

#include <gtest/gtest.h>

#include <cmath>

namespace {

class PlotLabellingTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testApplication(); }

    // Each test gets a shown 600 x 400 plot with Russian number formatting, so decimals are
    // written with a comma, and with the fitted tickers.
    void SetUp() override
    {
        QLocale numbers(QLocale::Russian);
        // Without this option 500000 would carry a group separator and the check for "500000"
        // below would fail.
        numbers.setNumberOptions(QLocale::OmitGroupSeparator);
        plot.setLocale(numbers);
        useFittedTickers(plot);
        plot.resize(600, 400);
        plot.show();
    }

    // Replots because the tick vector and its labels are recomputed only when the plot is drawn.
    QVector<QString> labels(QCPAxis* axis, double lower, double upper)
    {
        axis->setRange(lower, upper);
        plot.replot();
        return axis->tickVectorLabels();
    }

    QCustomPlot plot;
};

// Counts the digits after the decimal comma: "17,2200" gives 4, "-0,5" gives 1 and "500000" gives
// 0.
int decimals(const QString& label)
{
    const int comma = label.indexOf(QLatin1Char(','));
    return comma < 0 ? 0 : label.size() - comma - 1;
}

TEST_F(PlotLabellingTest, OneNumberOfDecimalsPerAxisFittedToItsStep)
{
    const struct {
        double lower, upper;
    } ranges[] = {{17.21975, 17.22025}, {0, 5},      {-11, 11}, {-0.25, 0.25}, {50000, 550000},
                  {-0.125, 2.325},      {-0.3, 0.3}, {0, 5e6},  {0, 2e-5}};
    // Matches a negative zero such as "-0" or "-0,00", which no label may show.
    const QRegularExpression minusZero(QStringLiteral("^-0(,0*)?$"));
    for (const auto& range : ranges) {
        for (QCPAxis* axis : {plot.xAxis, plot.yAxis}) {
            const QVector<QString> shown = labels(axis, range.lower, range.upper);
            const QVector<double> ticks = axis->tickVector();
            ASSERT_GE(ticks.size(), 2) << range.lower;
            // The expected precision comes from the spacing of the first two ticks, and every
            // label on the axis must share it.
            const int expected = FittedTicker::decimalsFor(ticks[1] - ticks[0]);
            for (const QString& label : shown) {
                EXPECT_EQ(decimals(label), expected)
                    << range.lower << " .. " << range.upper << ": " << label.toStdString();
                EXPECT_FALSE(label.contains(QLatin1Char('e'))) << label.toStdString();
                EXPECT_FALSE(minusZero.match(label).hasMatch()) << label.toStdString();
            }
        }
    }
    // A slow time scale: 17,2198 / 17,2200 / 17,2202, never 17,22 among them.
    const QVector<QString> slow = labels(plot.xAxis, 17.21975, 17.22025);
    EXPECT_FALSE(slow.contains(QStringLiteral("17,22")));
    EXPECT_TRUE(slow.contains(QStringLiteral("17,2200")));
    EXPECT_TRUE(labels(plot.yAxis, 50000, 550000).contains(QStringLiteral("500000")));
    // Intensities of a hundred-millionth keep the library's exponent form.
    for (const QString& label : labels(plot.yAxis, 0, 1.1e-8))
        EXPECT_LT(label.size(), 8) << label.toStdString();
}

TEST(FittedTickerDecimals, FewestThatShowTheStep)
{
    const struct {
        double step;
        int decimals;
    } cases[] = {{2000, 0}, {1, 0}, {2.5, 1}, {0.5, 1}, {0.25, 2}, {0.1, 1}, {0.0001, 4}, {2e-7, 7}, {0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(FittedTicker::decimalsFor(c.step), c.decimals) << c.step;
}

// A curve through the top right corner: the legend goes where no curve is,
// and nothing of the curve lies under it.
TEST_F(PlotLabellingTest, LegendLeavesTheCurvesVisible)
{
    const QColor curveColour(0, 180, 40);
    QCPGraph* graph = plot.addGraph();
    graph->setPen(QPen(curveColour, 2));
    // The legend lists other graphs, so that its own green icon is not counted.
    graph->removeFromLegend();
    for (const char* name : {"Ток", "Напряжение на R2"}) {
        QCPGraph* other = plot.addGraph();
        other->setPen(QPen(QColor(180, 0, 40), 2));
        other->setName(QString::fromUtf8(name));
    }
    for (int i = 0; i <= 200; ++i)
        graph->addData(i * 0.05, 1.0 - std::exp(-i * 0.05));  // rises to the top right
    plot.xAxis->setRange(0, 10);
    plot.yAxis->setRange(0, 1.05);
    plot.legend->setVisible(true);
    const auto green = [&](QColor c) { return c == curveColour; };

    plot.replot();
    // The default rectangle is read after a replot, because the layout places the legend only when
    // the plot is drawn.
    const QRect defaultCorner = plot.legend->outerRect();
    plot.legend->setVisible(false);
    plot.replot();
    // Precondition: with the legend hidden the curve shows inside its default rectangle, without
    // which the later checks would prove nothing.
    ASSERT_GT(countPixels(plot.toPixmap().toImage(), green, defaultCorner), 0) << "the curve runs under the legend";
    plot.legend->setVisible(true);

    // The new rectangle is read only after the following replot has laid it out.
    keepLegendClearOfCurves(plot);
    plot.replot();
    const QImage image = plot.toPixmap().toImage();
    const QRect legend = plot.legend->outerRect();
    EXPECT_NE(legend, defaultCorner);
    // No pixel of the exact curve colour inside the new rectangle: the curve does not pass beneath
    // the legend.
    EXPECT_EQ(countPixels(image, green, legend), 0);
    EXPECT_GT(countPixels(image, green, defaultCorner), 0) << "the curve shows in the corner the legend left";
}

}  // namespace
