/*
 * Sets up the fixture for a slit window and its helpers: it counts replots and the recalculations
 * that the model's timer fires, clicks check boxes, and reads the curve and the band back from the
 * plot.
 */
#include "SlitWindowTest.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <cmath>

void SlitWindowTest::SetUp()
{
    ModelWindowTest::SetUp();
    plot = findControl<QCustomPlot>(*window, QStringLiteral("plot"));
    ASSERT_NE(plot, nullptr);
    clock.start();
    QObject::connect(plot, &QCustomPlot::afterReplot, plot, [this] { ++replots; });
    // The model is a widget of its own, never shown, that owns the timer.
    QTimer* recalcTimer = nullptr;
    // Each application widget is searched for a direct child timer named recalcTimer, and the
    // first one found is used.
    for (QWidget* widget : QApplication::allWidgets())
        if (!recalcTimer)
            recalcTimer = widget->findChild<QTimer*>(QStringLiteral("recalcTimer"), Qt::FindDirectChildrenOnly);
    ASSERT_NE(recalcTimer, nullptr);
    // The plot is the context object, so this connection goes away with the plot. Each timeout
    // counts one recalculation and stamps it on the clock.
    QObject::connect(recalcTimer, &QTimer::timeout, plot, [this] {
        ++recalculations;
        lastRecalculation = clock.elapsed();
    });
    // The first curve, 200 ms after the window was built.
    ASSERT_TRUE(waitRecalculation());
}

bool SlitWindowTest::waitRecalculation(int timeoutMilliseconds)
{
    const int before = recalculations;
    return pumpUntil([&] { return recalculations > before; }, timeoutMilliseconds);
}

void SlitWindowTest::toggle(QCheckBox& box)
{
    QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, QPoint(10, box.height() / 2));
}

double SlitWindowTest::curveAt(double key) const
{
    // A linear search for the nearest key; an empty curve gives 0.
    double best = 0.0, distance = INFINITY;
    for (const QCPGraphData& point : curve())
        if (std::fabs(point.key - key) < distance) {
            distance = std::fabs(point.key - key);
            best = point.value;
        }
    return best;
}

QColor SlitWindowTest::bandAt(double key)
{
    const QImage image = plot->grab().toImage();
    // Row 25 is the middle of the 50 px band that plotWidget draws along the top.
    return image.pixelColor(qRound(plot->xAxis->coordToPixel(key)), 25);
}
