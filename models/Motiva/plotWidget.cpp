/*
 * Sets up the time plot with fitted tickers, a 0 to 25 by -1 to 1 view, dragging on both axes and
 * zooming on the horizontal one only. A right press stores the pressed point in axis coordinates
 * as the marker, and each paint draws the marker cross over the finished plot.
 */
#include "plotWidget.h"

#include "FittedTicker.h"
#include "MarkerCross.h"

plotWidget::plotWidget()
{
    useFittedTickers(*this);
    xAxis->setRange(0, 25);
    yAxis->setRange(-1, 1);
    setInteractions(QCP::iRangeDrag | QCP::iRangeZoom);
    axisRect()->setRangeZoom(Qt::Horizontal);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
}

void plotWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::RightButton) {
        const QPoint pixel = event->localPos().toPoint();
        markerX = static_cast<float>(xAxis->pixelToCoord(pixel.x()));
        markerY = static_cast<float>(yAxis->pixelToCoord(pixel.y()));
    }
    // Every press is passed on, whatever the button, so the plot's own drag handling still sees
    // it.
    QCustomPlot::mousePressEvent(event);
}

void plotWidget::paintEvent(QPaintEvent* event)
{
    QCustomPlot::paintEvent(event);
    paintMarkerCross(*this, markerX, markerY);
}
