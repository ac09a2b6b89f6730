/*
 * Adds cursor and isotherm handling to the plot. A press stores the cursor in the coordinates of
 * three axes, and pointer moves and right presses refill graphs 0 and 1 with points from
 * `isothermThrough`. Each paint draws the marker cross over the finished plot. The base handlers
 * still run afterwards, so dragging and zooming keep working.
 */
#include "plotWidget.h"

#include "Isotherm.h"
#include "plot/FittedTicker.h"
#include "plot/MarkerCross.h"

plotWidget::plotWidget(QWidget* parent) : QCustomPlot(parent)
{
    useFittedTickers(*this);
    setInteractions(QCP::iRangeDrag | QCP::iRangeZoom);
    // The wheel zooms only the two vertical axes, while dragging also moves the bottom axis.
    axisRect()->setRangeZoomAxes({yAxis, yAxis2});
    axisRect()->setRangeDragAxes({xAxis, yAxis, yAxis2});
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    // Wide pens drawn as one polyline: a replot of full curves stays quick.
    setPlottingHint(QCP::phFastPolylines, true);
}

void plotWidget::mousePressEvent(QMouseEvent* event)
{
    const QPoint pixel = event->pos();
    if (event->buttons() & Qt::LeftButton) {
        cursorX = static_cast<float>(xAxis->pixelToCoord(pixel.x()));
        cursorY = static_cast<float>(yAxis->pixelToCoord(pixel.y()));
        cursorY2 = static_cast<float>(yAxis2->pixelToCoord(pixel.y()));
    }
    // Checking `graphCount` keeps a plot with fewer graphs from touching graph 1.
    if (isothermOn && (event->buttons() & Qt::RightButton) && graphCount() > 1)
        drawIsotherm(graph(1), pixel);
    QCustomPlot::mousePressEvent(event);
}

void plotWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (isothermOn && graphCount() > 0)
        drawIsotherm(graph(0), event->pos());
    QCustomPlot::mouseMoveEvent(event);
}

void plotWidget::paintEvent(QPaintEvent* event)
{
    QCustomPlot::paintEvent(event);
    // Drawn after the base paint, so the cross lies on top of the curves.
    paintMarkerCross(*this, cursorX, cursorY);
}

void plotWidget::drawIsotherm(QCPGraph* graph, QPoint pixel)
{
    // Cleared first, so when no points come back (non-positive volume or pressure) the graph is
    // left empty.
    graph->data()->clear();
    const QCPRange range = xAxis->range();
    const auto points = isothermThrough(static_cast<float>(xAxis->pixelToCoord(pixel.x())),
                                        static_cast<float>(yAxis->pixelToCoord(pixel.y())),
                                        static_cast<float>(range.lower), static_cast<float>(range.upper));
    QVector<QCPGraphData> data;
    data.reserve(static_cast<int>(points.size()));
    for (const IsothermPoint& p : points)
        data.append(QCPGraphData(p.volume, p.pressure));
    // Passing true marks the data as already sorted, which holds because the grid volumes ascend.
    graph->data()->set(data, true);
}
