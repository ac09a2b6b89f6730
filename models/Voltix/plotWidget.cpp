/*
 * Sets up a QCustomPlot with fitted tickers, voltage on the left axis and current on the right. A
 * right press turns the pointer's pixel into one time and two values, one for each y axis, stores
 * them and emits them as one text line. Every later paint draws the cross at the stored time and
 * voltage over the finished plot. The stored current appears only in the text.
 */
#include "plotWidget.h"

#include "FittedTicker.h"
#include "MarkerCross.h"

plotWidget::plotWidget()
{
    useFittedTickers(*this);
    xAxis->setLabel(QStringLiteral("Время, с"));
    xAxis->setRange(0, 5);
    yAxis->setLabel(QStringLiteral("Напряжение, В"));
    yAxis->setRange(-11, 11);
    yAxis2->setLabel(QStringLiteral("Ток, А"));
    yAxis2->setRange(-0.25, 0.25);

    setInteractions(QCP::iRangeDrag | QCP::iRangeZoom);
    // Only the two value axes take drag and zoom, so the mouse never moves the time range; only
    // code changes it.
    axisRect()->setRangeDragAxes({yAxis, yAxis2});
    axisRect()->setRangeZoomAxes({yAxis, yAxis2});
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    axisRect()->insetLayout()->setInsetAlignment(0, Qt::AlignTop | Qt::AlignLeft);

    // Long records stay quick to redraw with wide pens.
    setPlottingHint(QCP::phFastPolylines, true);
}

void plotWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::RightButton) {
        const QPoint pixel = event->localPos().toPoint();
        markerTime = static_cast<float>(xAxis->pixelToCoord(pixel.x()));
        markerVoltage = static_cast<float>(yAxis->pixelToCoord(pixel.y()));
        markerCurrent = static_cast<float>(yAxis2->pixelToCoord(pixel.y()));
        emit newMarkerQString(QStringLiteral("t = ") + QString::number(markerTime, 'f', 6) + QStringLiteral(" с\t") +
                              QStringLiteral("V = ") + QString::number(markerVoltage, 'f', 6) + QStringLiteral(" В\t") +
                              QStringLiteral("I = ") + QString::number(markerCurrent, 'f', 6) + QStringLiteral(" А"));
    }
    QCustomPlot::mousePressEvent(event);
}

void plotWidget::paintEvent(QPaintEvent* event)
{
    QCustomPlot::paintEvent(event);
    paintMarkerCross(*this, markerTime, markerVoltage);
}
