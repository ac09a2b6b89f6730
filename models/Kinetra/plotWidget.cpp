/*
 * Sets up the run's plot with time below, coordinate left and force right; a press of any button
 * stores the point on all three axes before QCustomPlot handles it, and each repaint draws the
 * cross over the finished plot.
 */
#include "plotWidget.h"

#include "FittedTicker.h"
#include "MarkerCross.h"

plotWidget::plotWidget()
{
    useFittedTickers(*this);
    xAxis->setLabel(QStringLiteral("Время, с"));
    yAxis->setLabel(QStringLiteral("Координата, м"));
    yAxis2->setLabel(QStringLiteral("Сила, Н"));
    xAxis->setRange(0, 50);
    yAxis->setRange(-0.125, 2.325);
    yAxis2->setRange(-41.3, 61.3);

    setInteractions(QCP::iRangeDrag | QCP::iRangeZoom);
    // The wheel zooms only the two value axes, while a drag moves the time axis too.
    axisRect()->setRangeZoomAxes({yAxis, yAxis2});
    axisRect()->setRangeDragAxes({yAxis, yAxis2, xAxis});
    axisRect()->insetLayout()->setInsetAlignment(0, Qt::AlignLeft | Qt::AlignTop);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
}

void plotWidget::mousePressEvent(QMouseEvent* event)
{
    const QPoint pixel = event->localPos().toPoint();
    markerX = static_cast<float>(xAxis->pixelToCoord(pixel.x()));
    markerY = static_cast<float>(yAxis->pixelToCoord(pixel.y()));
    markerY2 = static_cast<float>(yAxis2->pixelToCoord(pixel.y()));
    QCustomPlot::mousePressEvent(event);
}

void plotWidget::paintEvent(QPaintEvent* event)
{
    QCustomPlot::paintEvent(event);
    paintMarkerCross(*this, markerX, markerY);
}
