/*
 * Shows the plot with a red cross at markerX, markerY, which setMarker or a right press sets.
 * paintEvent draws the cross after the base plot, so a new marker appears on the next repaint.
 */
#include "plotWidget.h"

#include "FittedTicker.h"
#include "MarkerCross.h"

plotWidget::plotWidget()
{
    useFittedTickers(*this);
    setInteractions(QCP::iRangeDrag | QCP::iRangeZoom);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
}

void plotWidget::setMarker(float x, float y)
{
    markerX = x;
    markerY = y;
}

void plotWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::RightButton) {
        const QPoint pixel = event->localPos().toPoint();
        markerX = static_cast<float>(xAxis->pixelToCoord(pixel.x()));
        markerY = static_cast<float>(yAxis->pixelToCoord(pixel.y()));
        emit newMarkerQString(QStringLiteral("U = ") + QString::number(markerX, 'f', 2) + QStringLiteral(" В\t") +
                              QStringLiteral("I = ") + QString::number(markerY, 'f', 2) + QStringLiteral(" мА\t"));
    }
    // Every press still reaches QCustomPlot, so a left press starts the range drag set up in the
    // constructor.
    QCustomPlot::mousePressEvent(event);
}

void plotWidget::wheelEvent(QWheelEvent* event)
{
    QCustomPlot::wheelEvent(event);
}

void plotWidget::paintEvent(QPaintEvent* event)
{
    QCustomPlot::paintEvent(event);
    paintMarkerCross(*this, markerX, markerY);
}
